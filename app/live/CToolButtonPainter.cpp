/*
 * Fills a style option from a QToolButton's public getters, so that a caller can paint the button
 * without the protected QToolButton::initStyleOption. The base fields and state come first, then
 * the flags for the button's state and menu, and last the layout of icon and text, which depends
 * on the icon and text copied earlier.
 */
#include "CToolButtonPainter.h"

#include <QAction>
#include <QStyle>
#include <QStyleOptionToolButton>
#include <QToolButton>

void CToolButtonPainter::initStyleOption(const QToolButton *button, QStyleOptionToolButton *option)
{
    if (!button || !option)
        return;
    // initFrom assigns the state, with the enabled, focus and hover flags, so it must run before
    // the flags below are added with |=.
    option->initFrom(button);
    option->iconSize = button->iconSize();
    option->text = button->text();
    option->icon = button->icon();
    option->arrowType = button->arrowType();
    if (button->isDown())
        option->state |= QStyle::State_Sunken | QStyle::State_AutoRaise;
    if (button->isChecked())
        option->state |= QStyle::State_On | QStyle::State_Selected;
    if (button->autoRaise())
        option->state |= QStyle::State_AutoRaise;
    if (!button->isChecked() && !button->isDown())
        option->state |= QStyle::State_Raised;
    option->subControls = QStyle::SC_ToolButton;
    option->activeSubControls = QStyle::SC_None;
    option->features = QStyleOptionToolButton::None;
    if (button->popupMode() == QToolButton::MenuButtonPopup) {
        option->subControls |= QStyle::SC_ToolButtonMenu;
        option->features |= QStyleOptionToolButton::MenuButtonPopup;
    }
    if (!button->isDown()) {
        option->state |= QStyle::State_Sunken;
        option->activeSubControls |= QStyle::SC_ToolButton;
    }
    if (button->arrowType() != Qt::NoArrow)
        option->features |= QStyleOptionToolButton::Arrow;
    if (button->popupMode() == QToolButton::DelayedPopup)
        option->features |= QStyleOptionToolButton::PopupDelay;
    Qt::ToolButtonStyle style = button->toolButtonStyle();
    // FollowStyle is no layout of its own; the style's hint replaces it before the tests below
    // compare layouts.
    if (style == Qt::ToolButtonFollowStyle)
        style = Qt::ToolButtonStyle(button->style()->styleHint(QStyle::SH_ToolButtonStyle, option, button));
    // An action of low priority gives up its text beside the icon.
    if (style == Qt::ToolButtonTextBesideIcon && button->defaultAction()
        && button->defaultAction()->priority() < QAction::NormalPriority)
        style = Qt::ToolButtonIconOnly;
    // With only text to show, the layout becomes text only, whatever was asked for; an arrow
    // counts as an icon here.
    if (option->icon.isNull() && button->arrowType() == Qt::NoArrow) {
        if (!option->text.isEmpty())
            style = Qt::ToolButtonTextOnly;
        else if (style != Qt::ToolButtonTextOnly)
            style = Qt::ToolButtonIconOnly;
    }
    option->toolButtonStyle = style;
    option->rect.moveTo(0, 0);
    option->font = button->font();
}
