/*
 * Stacks headers and their pages in one column and keeps track of the open pair. A press on a
 * header reaches setCurrentItem, which closes the old page, opens the new one and emits signals
 * before and after.
 */
#include "CDrawerBox.h"

#include <QVBoxLayout>

#include "CDrawerBoxItem.h"

CDrawerBox::CDrawerBox(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("CDrawerBox"));
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_layout->setAlignment(Qt::AlignTop);
}

CDrawerBoxItem *CDrawerBox::addItem(const QString &title, QWidget *page)
{
    auto *item = new CDrawerBoxItem(title, page);
    item->setTextAlignment(m_itemAlignment);
    item->setBuddyWidget(page);
    m_layout->addWidget(item);
    m_items.append(item);
    if (page) {
        // The key is the item's position counted from 1, as the item is already in the list. An
        // item without a page leaves its key out, and the lookup then gives null.
        m_pages.insert(int(m_items.size()), page);
        page->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        m_layout->addWidget(page);
        page->hide();
    }
    connect(item, &CDrawerBoxItem::pressed, this, qOverload<CDrawerBoxItem *>(&CDrawerBox::setCurrentItem));
    return item;
}

void CDrawerBox::setCurrentItem(CDrawerBoxItem *item)
{
    // Sent while the old item is still current; its index is -1 when there was none.
    emit currentItemChanging(m_currentItem);
    emit currentItemChanging(int(m_items.indexOf(m_currentItem)));
    if (m_currentItem)
        m_currentItem->setChecked(false);
    if (m_currentPage)
        m_currentPage->hide();
    m_currentItem = item;
    const int index = int(m_items.indexOf(item));
    // A null item has index -1, so key 0 is looked up, which no page has: the open page closes and
    // none replaces it.
    m_currentPage = m_pages.value(index + 1, nullptr);
    if (item)
        item->setChecked(true);
    if (m_currentPage)
        m_currentPage->show();
    emit currentItemChanged(item);
    emit currentItemChanged(index);
}

void CDrawerBox::setCurrentItem(int index)
{
    // An index past the last item changes nothing.
    if (index >= 0 && index < m_items.size()) {
        setCurrentItem(m_items.at(index));
        return;
    }
    if (index < 0 && m_currentItem) {
        // Unchecks the header only; the page stays open, so keep the buddy link from hiding it.
        QWidget *page = m_currentPage;
        m_currentItem->setChecked(false);
        if (page)
            page->show();
    }
}
