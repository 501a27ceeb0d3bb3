#include "CItemModifyIPDelegate.h"

#include <QAbstractItemView>

#include "devicemanager/CModifyIPWidget.h"
#include "devices/DeviceTreeRoles.h"

QRect CItemModifyIPDelegate::editorRect(const QRect &cell)
{
    return QRect(cell.left() - (kEditorWidth - cell.width()) / 2, cell.top(), kEditorWidth, kEditorHeight);
}

QWidget *CItemModifyIPDelegate::createEditor(QWidget *viewParent, const QStyleOptionViewItem &,
                                             const QModelIndex &) const
{
    // A child of the page, so the editor may reach beyond the table's cells.
    auto *owner = qobject_cast<QWidget *>(parent());
    auto *editor = new CModifyIPWidget(owner ? owner : viewParent);
    connect(editor, &CModifyIPWidget::ipSaved, this, &CItemModifyIPDelegate::ipSaved);
    return editor;
}

void CItemModifyIPDelegate::setEditorData(QWidget *widget, const QModelIndex &index) const
{
    auto *editor = static_cast<CModifyIPWidget *>(widget);
    editor->setRow(index.row());
    editor->setSearchKey(QStringLiteral("%1_%2").arg(index.data(SerialRole).toString(),
                                                     index.data(MacRole).toString()));
    editor->setAddress(index.data(AddressRole).toString());
    editor->setPort(index.data(PortRole).toInt());
    editor->setMask(index.data(MaskRole).toString());
    editor->setGateway(index.data(GatewayRole).toString());
}

void CItemModifyIPDelegate::setModelData(QWidget *, QAbstractItemModel *, const QModelIndex &) const
{
    // The page writes the new values into the row when the device has taken them.
}

void CItemModifyIPDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                                 const QModelIndex &) const
{
    QRect r = editorRect(option.rect);
    // The rectangle is in the viewport's coordinates; the editor lives in the page's.
    const auto *view = qobject_cast<const QAbstractItemView *>(option.widget);
    QWidget *owner = editor->parentWidget();
    if (view && owner && owner != view->viewport())
        r.moveTopLeft(owner->mapFromGlobal(view->viewport()->mapToGlobal(r.topLeft())));
    editor->setGeometry(r);
    editor->raise();
}
