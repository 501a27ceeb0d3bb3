/*
 * Paints the title strip and turns clicks and mouse gestures into the virtual calls doMinimal,
 * doMaxNormal and doClose. Button clicks arrive through the slots, while a double-click and the
 * drag of a maximised window call doMaxNormal directly. Drags are tracked by m_mover, which gets
 * the press, move and release events. m_maximized is only read here, so a subclass that maximises
 * the window has to keep it up to date.
 */
#include "CTitleBar.h"

#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>

#include "core/CMainIni.h"

CTitleBar::CTitleBar(QWidget *window)
    : QFrame(window)
    , m_window(window)
    , m_mover(window)
{
    auto makeButton = [this](const char *name, const QString &tip) {
        auto *b = new QToolButton(this);
        b->setObjectName(QLatin1String(name));
        b->setToolTip(tip);
        b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        // A click on a title button leaves the keyboard focus where it was.
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    m_minButton = makeButton("SysMin", tr("Min"));
    m_maxButton = makeButton("SysMax", tr("Max"));
    m_closeButton = makeButton("SysClose", tr("Close"));
    connect(m_minButton, &QToolButton::clicked, this, &CTitleBar::onMinimal);
    // The overload with the bool receives the button's checked state, which changes with each
    // click once setSkinPath has made the button checkable.
    connect(m_maxButton, &QToolButton::clicked, this, qOverload<bool>(&CTitleBar::onMaxNormal));
    connect(m_closeButton, &QToolButton::clicked, this, &CTitleBar::onClose);
    // The buttons are hidden rather than left out, so the accessors and placeButtons still have
    // valid pointers.
    if (CMainIni::getHasFrame()) {
        m_minButton->hide();
        m_maxButton->hide();
        m_closeButton->hide();
    }
}

void CTitleBar::setSkinPath(const QString &skinPath, const QString &prefix)
{
    setObjectName(QStringLiteral("DlgTitleBar"));
    const struct
    {
        QToolButton *button;
        const char *file;
    } icons[] = {{m_minButton, "_min.png"}, {m_maxButton, "_max.png"}, {m_closeButton, "_cls.png"}};
    for (const auto &i : icons) {
        // The size is applied here, so setButtonSize has to be called before setSkinPath to have
        // an effect.
        i.button->setFixedSize(m_buttonSize);
        i.button->setIconSize(m_buttonSize);
        i.button->setIcon(QIcon(skinPath + QStringLiteral("/buttons/") + prefix + QLatin1String(i.file)));
        // The skin's sheet gives the buttons a hover ground their glyphs read on.
        i.button->setProperty("glyphs", prefix);
    }
    m_maxButton->setCheckable(true);
    placeButtons();
}

void CTitleBar::setColor(const QColor &color)
{
    m_titleColor = color;
    update();
}

void CTitleBar::setTitleAlignment(Qt::Alignment alignment)
{
    m_titleAlignment = alignment;
    update();
}

void CTitleBar::hideMinButton(bool hide)
{
    // Hiding the minimise button also switches off the double-click, and showing it switches the
    // double-click on again.
    m_doubleClickLock = hide;
    m_minButton->setVisible(!hide);
}

void CTitleBar::hideMaxButton()
{
    m_maxButton->hide();
}

void CTitleBar::setTitle(const QString &title)
{
    m_title = title;
    if (m_window)
        m_window->setWindowTitle(title);
    update();
}

void CTitleBar::onMinimal()
{
    doMinimal();
}
void CTitleBar::onMaxNormal(bool maximize)
{
    doMaxNormal(maximize);
}
void CTitleBar::onMaxNormal()
{
    doMaxNormal(false);
}
void CTitleBar::onClose()
{
    doClose();
}

void CTitleBar::mousePressEvent(QMouseEvent *event)
{
    m_mover.press(event);
}

void CTitleBar::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_mover.dragging())
        return;
    if (m_maximized) {
        // A drag of a maximised window restores it first; it then moves by the drag distance
        // from where the maximised window stood.
        doMaxNormal(true);
    }
    if (m_window)
        m_mover.move(event);
}

void CTitleBar::mouseReleaseEvent(QMouseEvent *event)
{
    m_mover.release(event);
    QFrame::mouseReleaseEvent(event);
}

void CTitleBar::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && !m_doubleClickLock)
        doMaxNormal(false);
}

void CTitleBar::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter p(this);
    if (!m_logo.isNull())
        p.drawPixmap(QRect(1, (height() - 23) / 2, 23, 23), m_logo);
    QFont font = p.font();
    font.setPointSize(12);
    font.setBold(true);
    p.setFont(font);
    p.setPen(m_titleColor);
    // The text is aligned within the whole strip, not within the space left beside the logo and
    // the buttons.
    p.drawText(rect(), int(m_titleAlignment), m_title);
}

void CTitleBar::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    placeButtons();
}

void CTitleBar::placeButtons()
{
    // The close button's size stands for all three, which setSkinPath makes equal. In a strip 400
    // wide and 30 high, buttons of 20 by 20 stand at x = 375, 353 and 331, from close to minimise,
    // with y = 5.
    const QSize b = m_closeButton->size();
    const int y = (height() - b.height()) / 2;
    const int closeX = width() - 5 - b.width();
    const int maxX = closeX - b.width() - 2;
    m_closeButton->move(closeX, y);
    m_maxButton->move(maxX, y);
    m_minButton->move(maxX - b.width() - 2, y);
    // Keeps the buttons above other child widgets of the strip that would cover them.
    m_closeButton->raise();
    m_maxButton->raise();
    m_minButton->raise();
}
