/*
 * Paints a closed combo box through the shared picture cache, so that the style draws only when no
 * stored picture matches. paintEvent describes the look as a text key and hands over a drawing
 * function for a miss. A style change makes the stored pictures obsolete.
 */
#include "CCellComboBox.h"

#include <QEvent>
#include <QPainter>
#include <QStyleOptionComboBox>

#include "live/CControlPictures.h"

CCellComboBox::CCellComboBox(QWidget *parent)
    : QComboBox(parent)
{
}

void CCellComboBox::paintEvent(QPaintEvent *event)
{
    if (isEditable()) { // the line edit paints the field
        QComboBox::paintEvent(event);
        return;
    }
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const bool placeholder = currentIndex() < 0 && !placeholderText().isEmpty();
    // Everything the drawing function uses must show in this key or in what
    // CControlPictures::paint adds; a missing property would bring back a stale picture. The free
    // text is appended after the arg() calls, so a "%1" in an item is not taken for a placeholder.
    const QString look = QStringLiteral("%1|%2x%3|%4|%5|%6|%7|")
                             .arg(option.currentIcon.cacheKey())
                             .arg(option.iconSize.width())
                             .arg(option.iconSize.height())
                             .arg(int(option.frame))
                             .arg(int(option.subControls))
                             .arg(int(option.activeSubControls))
                             .arg(placeholder ? 1 : 0)
                         + (placeholder ? placeholderText() : option.currentText);
    CControlPictures::paint(this, int(option.state), look, [&](QPainter &painter) {
        painter.setPen(palette().color(QPalette::Text));
        style()->drawComplexControl(QStyle::CC_ComboBox, &option, &painter, this);
        // The option is altered after the frame and arrow are drawn, so the placeholder's colour
        // and text affect the label alone. The key was built earlier and already tells the two
        // cases apart.
        if (placeholder) {
            option.palette.setBrush(QPalette::ButtonText, option.palette.placeholderText());
            option.currentText = placeholderText();
        }
        style()->drawControl(QStyle::CE_ComboBoxLabel, &option, &painter, this);
    });
}

void CCellComboBox::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::StyleChange)
        CControlPictures::restyled();
    QComboBox::changeEvent(event);
}
