/*
 * Edits a device name in place, copying the cell's edit text into a line edit and back on commit,
 * while the placeholder carries the zero-based row that was opened.
 */
#include "CItemDeviceNameDelegate.h"

#include <QLineEdit>

QWidget *CItemDeviceNameDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                               const QModelIndex &index) const
{
    auto *edit = new QLineEdit(parent);
    edit->setPlaceholderText(QStringLiteral("%1").arg(index.row()));
    // The limit counts UTF-16 units, not bytes: 63 Chinese characters fit here and take 189 bytes
    // in UTF-8.
    edit->setMaxLength(63);
    return edit;
}

void CItemDeviceNameDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    static_cast<QLineEdit *>(editor)->setText(index.data(Qt::EditRole).toString());
}

void CItemDeviceNameDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    model->setData(index, static_cast<QLineEdit *>(editor)->text(), Qt::EditRole);
}

void CItemDeviceNameDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                                   const QModelIndex &) const
{
    editor->setGeometry(option.rect);
}
