/*
 * Keeps the tick state of a list item inside the item itself, as the last field of its user-role
 * string, and mirrors it in the icon. Clicks on the icon strip, in the closed box or in the open
 * list, end in toggleItem. Toggling the all item emits checkedStateChange, which the box handles
 * itself by copying the state to the other items.
 */
#include "widgets/CCheckCombox.h"

#include <QAbstractItemView>
#include <QIcon>
#include <QMouseEvent>

#include "widgets/CSkin.h"

namespace {
QIcon stateIcon(bool checked)
{
    return QIcon(CSkin::picture(checked ? QStringLiteral("/icons/check.png") : QStringLiteral("/icons/uncheck.png")));
}
} // namespace

CCheckCombox::CCheckCombox(QWidget *parent)
    : QComboBox(parent)
{
    connect(this, &CCheckCombox::checkedStateChange, this, &CCheckCombox::onCheckedStateChange);
}

void CCheckCombox::addCheckItem(const QString &text, bool checked, int id, int group)
{
    // A ticked item with id 7 in group 2 stores "7:2:1".
    addItem(stateIcon(checked), text, QStringLiteral("%1:%2:%3").arg(id).arg(group).arg(checked ? 1 : 0));
}

void CCheckCombox::setItemChecked(int index, bool checked)
{
    if (index < 0 || index >= count())
        return;
    // Id and group are carried over and only the state field is rewritten, so string and icon
    // change together.
    const QStringList parts = itemData(index).toString().split(QLatin1Char(':'));
    setItemData(index, QStringLiteral("%1:%2:%3").arg(parts.value(0), parts.value(1)).arg(checked ? 1 : 0));
    setItemIcon(index, stateIcon(checked));
}

bool CCheckCombox::isItemChecked(int index) const
{
    return itemData(index).toString().section(QLatin1Char(':'), 2, 2).toInt() != 0;
}

bool CCheckCombox::isAllItem(int index) const
{
    const QStringList parts = itemData(index).toString().split(QLatin1Char(':'));
    return parts.value(0) == QLatin1String("-100") && parts.value(1) == QLatin1String("-100");
}

void CCheckCombox::toggleItem(int index)
{
    if (index < 0 || index >= count())
        return;
    const bool checked = !isItemChecked(index);
    setItemChecked(index, checked);
    // Only this path emits. setItemChecked stays silent, so the slot can tick the other items
    // without setting off another round.
    if (isAllItem(index))
        emit checkedStateChange(index, checked);
}

void CCheckCombox::onCheckedStateChange(int, bool checked)
{
    for (int i = 0; i < count(); ++i) {
        if (!isAllItem(i))
            setItemChecked(i, checked);
    }
}

void CCheckCombox::mousePressEvent(QMouseEvent *event)
{
    // A press within the icon's width toggles the current item and does not open the list.
    if (event->position().x() >= 0 && event->position().x() <= iconSize().width()) {
        toggleItem(currentIndex());
        return;
    }
    QComboBox::mousePressEvent(event);
}

void CCheckCombox::hidePopup()
{
    // With the mouse over the icon strip the list stays open after the toggle, so several items
    // can be ticked in one go. Elsewhere the pick closes it as usual.
    const int x = mapFromGlobal(QCursor::pos()).x();
    if (x >= 0 && x <= iconSize().width() && view()->isVisible()) {
        toggleItem(view()->currentIndex().row());
        return;
    }
    QComboBox::hidePopup();
}
