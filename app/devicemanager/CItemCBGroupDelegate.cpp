/*
 * Offers the groups known when the editor opens as combo box entries, each with the group's id as
 * its data. The current entry is found by text alone, so the cell has to hold the same shown form
 * of the name that createEditor builds.
 */
#include "CItemCBGroupDelegate.h"

#include <QComboBox>

#include "core/CGlobalLogic.h"
#include "core/GroupNameText.h"
#include "devices/DeviceInputRules.h"
#include "devices/DeviceTreeRoles.h"

QWidget *CItemCBGroupDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const
{
    auto *box = new QComboBox(parent);
    Zabrel_DeviceGroupInfo groups[128] = {};
    // Goes in as the array's capacity and comes back as the number of groups; the qBound below
    // keeps the loop inside the array whatever comes back.
    int count = 128;
    CGlobalLogic::Instance()->getGroupList(groups, &count);
    for (int i = 0; i < qBound(0, count, 128); ++i)
        box->addItem(GroupNameText::shown(groups[i].ID, DeviceInputRules::fieldText(groups[i].Name)),
                     int(groups[i].ID));
    return box;
}

void CItemCBGroupDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *box = static_cast<QComboBox *>(editor);
    box->setCurrentIndex(box->findText(index.data(Qt::EditRole).toString(), Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void CItemCBGroupDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    auto *box = static_cast<QComboBox *>(editor);
    model->setData(index, box->currentText(), Qt::EditRole);
    // With no entry selected, as when findText returned -1 for the cell's text, the id written is
    // 0.
    model->setData(index, box->currentIndex() >= 0 ? box->currentData().toInt() : 0, GroupIdRole);
}

void CItemCBGroupDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                                const QModelIndex &) const
{
    editor->setGeometry(option.rect);
}
