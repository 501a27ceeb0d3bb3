#pragma once
// The style under the skin's style sheet: Qt's own, but for the picture of a disabled control.
// Qt greys a disabled icon by the palette's window colour, which a style sheet's transparent
// ground leaves black and which the skin's grounds do not set, so that a disabled picture could
// vanish on its ground; here it is the picture itself in the greys as light as its colours, a
// little way towards middle grey: it reads on the ground the skin drew it for, as the enabled one
// does, and is told from it by its lost colour and strength.

#include <QProxyStyle>

class CSkinStyle : public QProxyStyle
{
    Q_OBJECT
public:
    // How far a disabled picture's grey goes towards middle grey.
    static constexpr qreal kTowardsMiddle = 0.1;

    CSkinStyle();

    QPixmap generatedIconPixmap(QIcon::Mode mode, const QPixmap &pixmap, const QStyleOption *option) const override;

    // Makes it the application's style, once (the skin's loader calls it).
    static void install();
};
