/*
 * Paints a tool button through the shared picture cache, with its state flags taken either from
 * the skin's painter or from the button itself. The style option filled at the start of a paint
 * serves both as the source of the cache key and as the input for drawing on a miss.
 */
#include "CCellToolButton.h"

#include <QEvent>
#include <QPainter>
#include <QStyleOptionToolButton>

#include "live/CControlPictures.h"
#include "live/CToolButtonPainter.h"

CCellToolButton::CCellToolButton(QWidget *parent, bool skinStates)
    : QToolButton(parent)
    , m_skinStates(skinStates)
{
}

void CCellToolButton::paintEvent(QPaintEvent *)
{
    QStyleOptionToolButton option;
    if (m_skinStates)
        CToolButtonPainter::initStyleOption(this, &option);
    else
        initStyleOption(&option);
    // The state flags are missing here because they are passed to paint() separately and join the
    // key there. Any further option field that alters the drawing has to be added.
    const QString look = QStringLiteral("%1|%2x%3|%4|%5|%6|%7|%8")
                             .arg(option.icon.cacheKey())
                             .arg(option.iconSize.width())
                             .arg(option.iconSize.height())
                             .arg(int(option.toolButtonStyle))
                             .arg(int(option.arrowType))
                             .arg(int(option.features))
                             .arg(int(option.subControls))
                             .arg(int(option.activeSubControls))
                         + QLatin1Char('|') + option.text;
    CControlPictures::paint(this, int(option.state), look, [&](QPainter &painter) {
        style()->drawComplexControl(QStyle::CC_ToolButton, &option, &painter, this);
    });
}

void CCellToolButton::changeEvent(QEvent *event)
{
    // The generation counter is shared by all controls, so one restyled button makes the others
    // redraw too.
    if (event->type() == QEvent::StyleChange)
        CControlPictures::restyled();
    QToolButton::changeEvent(event);
}
