#pragma once
// Enables or disables every widget that is a direct child of a page; the network pages' answers
// and the forms without a record share it.

#include <QWidget>

namespace DirectChildren {
inline void setEnabled(QWidget *page, bool enabled)
{
    for (QWidget *w : page->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        w->setEnabled(enabled);
}
} // namespace DirectChildren
