/*
 * Answers both size questions from the current page alone, where QStackedLayout would take the
 * largest of all pages. Without a page both return an invalid size.
 */
#include "CCurrentPageStack.h"

#include <QWidget>

CCurrentPageStack::CCurrentPageStack()
{
    // The parent's least size follows the page turned to.
    connect(this, &QStackedLayout::currentChanged, this, [this] { invalidate(); });
}

QSize CCurrentPageStack::sizeHint() const
{
    const QWidget *page = currentWidget();
    return page ? page->sizeHint().expandedTo(page->minimumSize()).boundedTo(page->maximumSize()) : QSize();
}

QSize CCurrentPageStack::minimumSize() const
{
    const QWidget *page = currentWidget();
    if (!page)
        return QSize();
    QSize least = page->minimumSizeHint();
    // An explicit minimum replaces the hint, even a larger one: a hint of 300 by 200 with a
    // minimum width of 100 gives 100 by 200. An Ignored policy drops a side to 0 only where no
    // minimum is set.
    if (page->minimumWidth() > 0)
        least.setWidth(page->minimumWidth());
    if (page->minimumHeight() > 0)
        least.setHeight(page->minimumHeight());
    const QSizePolicy policy = page->sizePolicy();
    if (policy.horizontalPolicy() == QSizePolicy::Ignored && page->minimumWidth() == 0)
        least.setWidth(0);
    if (policy.verticalPolicy() == QSizePolicy::Ignored && page->minimumHeight() == 0)
        least.setHeight(0);
    return least.expandedTo(QSize(0, 0)).boundedTo(page->maximumSize());
}
