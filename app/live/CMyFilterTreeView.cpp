/*
 * Shows a model through a filtering proxy that the view owns, and turns mouse presses and releases
 * into signals about items. Typed text becomes a regular expression on the proxy; searchActived
 * also opens the top-level rows that are left. The view works with proxy indexes throughout, and
 * the proxy passes check changes on to the source model.
 */
#include "CMyFilterTreeView.h"

#include <QMouseEvent>
#include <QScrollBar>

#include "live/CMyFilterProxyModel.h"

CMyFilterTreeView::CMyFilterTreeView(QWidget *parent)
    : QTreeView(parent)
    , m_proxy(new CMyFilterProxyModel(this))
{
    setObjectName(QStringLiteral("FileterTreeView"));
    verticalScrollBar()->setObjectName(QStringLiteral("VerticalScrollBar"));
    horizontalScrollBar()->setObjectName(QStringLiteral("HorizontalScrollBar"));
    setHeaderHidden(true);
    setAutoScroll(true);
    setRootIsDecorated(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    QFont f = font();
    f.setPointSize(9);
    setFont(f);
    // The qualified call is needed: this class's own setModel would make the proxy its own source.
    QTreeView::setModel(m_proxy);
    connect(this, &QTreeView::collapsed, this, &CMyFilterTreeView::onexpand_collapse);
    connect(this, &QTreeView::expanded, this, &CMyFilterTreeView::onexpand_collapse);
}

void CMyFilterTreeView::setModel(QAbstractItemModel *model)
{
    m_proxy->setSourceModel(model);
}

QSize CMyFilterTreeView::sizeHint() const
{
    QSize hint = QTreeView::sizeHint();
    hint.setWidth(200);
    return hint;
}

// For example, 10.0 becomes 10\.0, which finds 10.0 but not 1000. An empty text gives an empty
// pattern, which lets every row through.
QRegularExpression CMyFilterTreeView::filterPattern(const QString &text)
{
    QString pattern = text;
    pattern.replace(QLatin1Char('.'), QLatin1String("\\."));
    return QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption);
}

void CMyFilterTreeView::patternChanged(const QString &text)
{
    m_proxy->setFilterRegularExpression(filterPattern(text));
}

void CMyFilterTreeView::searchActived(const QString &text)
{
    // The filter comes first because expand() walks the rows the filter leaves.
    patternChanged(text);
    expand();
}

// Opens the top level only; deeper rows keep their state. The name hides QTreeView::expand(index),
// hence the qualified call.
void CMyFilterTreeView::expand()
{
    for (int row = 0; row < m_proxy->rowCount(); ++row) {
        const QModelIndex index = m_proxy->index(row, 0);
        if (!isExpanded(index))
            QTreeView::expand(index);
    }
}

void CMyFilterTreeView::onexpand_collapse()
{
    resizeColumnToContents(0);
}

void CMyFilterTreeView::mousePressEvent(QMouseEvent *event)
{
    // The base class moves the current item to the pressed one, so it has to run before
    // currentIndex() is read. A press on empty space can leave the old item current, which the
    // rectangle check sorts out.
    QTreeView::mousePressEvent(event);
    const QModelIndex current = currentIndex();
    if (current.isValid() && !visualRect(current).contains(event->position().toPoint()))
        return; // a press beside the current item
    if (!current.isValid())
        return;
    // buttons() holds every button that is down, so a press while another button is held reports
    // nothing.
    if (event->buttons() == Qt::RightButton)
        emit rightClicked(current);
    else if (event->buttons() == Qt::LeftButton)
        emit leftClicked(current);
}

void CMyFilterTreeView::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    const QModelIndex index = indexAt(at);
    const QRect r = visualRect(index);
    const QVariant state = index.data(Qt::CheckStateRole);
    // With the item's left edge at 40, x from 40 to 64 toggles and 65 doesn't. The early return
    // matters: the base class would hand the release to the delegate, which can toggle a check box
    // itself and undo the change.
    if (index.isValid() && state.isValid() && at.x() >= r.left() && at.x() < r.left() + kCheckStrip) {
        model()->setData(index, state.toInt() == Qt::Unchecked ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
        emit checkChanged(index);
        return;
    }
    QTreeView::mouseReleaseEvent(event);
}

void CMyFilterTreeView::mouseDoubleClickEvent(QMouseEvent *event)
{
    QTreeView::mouseDoubleClickEvent(event);
}
