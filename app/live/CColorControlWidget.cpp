/*
 * Builds a frameless window of four slider rows and turns slider movements into one signal with
 * all four values. Each slider updates its number label directly and reaches report() through its
 * slot. m_emit decides whether report() sends anything, which lets values be set from code without
 * echoing back as operator changes. Every resize centres the window again.
 */
#include "CColorControlWidget.h"
#include "PanelCloseButton.h"
#include "widgets/COwnedWindow.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// The screen's free area centre for a window of that size, never beyond its top-left corner.
QPoint centredOnScreen(const QSize &size)
{
    QScreen *screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    // A 200 by 100 window in the fallback area of 1024 by 768 lands at (412, 334). For a window
    // larger than the area the half difference is negative, and qMax puts the area's edge in its
    // place.
    return QPoint(qMax(area.left(), (area.width() - size.width()) / 2),
                  qMax(area.top(), (area.height() - size.height()) / 2));
}
} // namespace

CColorControlWidget::CColorControlWidget(QWidget *parent)
    : QFrame(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("ColorControlWidget"));
    // The grid's window owns the control: it stays in front of it.
    COwnedWindow::attach(this);
    resize(200, 100);
    auto *main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);
    main->setAlignment(Qt::AlignTop);
    PanelCloseButton::attach(this, main, QStringLiteral("ColorPanelClose"));
    auto *content = new QWidget(this);
    content->setObjectName(QStringLiteral("CColorControl"));
    auto *grid = new QGridLayout(content);
    grid->setHorizontalSpacing(2);
    grid->setVerticalSpacing(0);
    grid->setContentsMargins(10, 6, 6, 6);
    // The slider comes in as a reference to the member pointer, so each call fills the member it
    // names. Captions are marked with QT_TR_NOOP at the call and translated by tr() here.
    auto addRow = [&](int row, const char *caption, QSlider *&slider, void (CColorControlWidget::*slot)(int)) {
        // As wide as the language's caption: the panel grows with it.
        auto *label = new QLabel(tr(caption), content);
        slider = new QSlider(Qt::Horizontal, content);
        slider->setRange(1, 128);
        // Set before the connections exist, so building the panel emits no colorChanged. For the
        // same reason the number label gets its "64" by hand.
        slider->setValue(64);
        auto *value = new QLabel(QStringLiteral("64"), content);
        value->setFixedWidth(25);
        grid->addWidget(label, row, 0);
        grid->addWidget(slider, row, 1, 1, 2);
        grid->addWidget(value, row, 3);
        connect(slider, &QSlider::valueChanged, value, qOverload<int>(&QLabel::setNum));
        connect(slider, &QSlider::valueChanged, this, slot);
    };
    addRow(0, QT_TR_NOOP("Brightness"), m_brightness, &CColorControlWidget::onBrightnessChanged);
    addRow(1, QT_TR_NOOP("Hue"), m_hue, &CColorControlWidget::onHueChanged);
    addRow(2, QT_TR_NOOP("Contrast"), m_contrast, &CColorControlWidget::onContrastChanged);
    addRow(3, QT_TR_NOOP("Saturation"), m_saturation, &CColorControlWidget::onSaturationChanged);
    auto *buttons = new QHBoxLayout;
    auto *reset = new QToolButton(content);
    reset->setObjectName(QStringLiteral("ColorToolButton"));
    reset->setText(tr("Reset"));
    reset->setFixedSize(70, 21);
    buttons->addStretch(1);
    buttons->addWidget(reset);
    buttons->addStretch(1);
    grid->addLayout(buttons, 4, 0, 1, 4);
    setWindowTitle(tr("VideoColor"));
    main->addWidget(content);
    connect(reset, &QToolButton::clicked, this, &CColorControlWidget::onDefault);
}

// The sliders still emit valueChanged, so the number labels follow while report() keeps quiet.
// Values outside 1 to 128 are clamped by the slider: 0 shows as 1. The argument order differs from
// the order of the rows, and with four ints the compiler won't notice a swap.
void CColorControlWidget::setColors(int brightness, int contrast, int saturation, int hue)
{
    m_emit = false;
    m_brightness->setValue(brightness);
    m_contrast->setValue(contrast);
    m_saturation->setValue(saturation);
    m_hue->setValue(hue);
    m_emit = true;
}

void CColorControlWidget::report()
{
    // All four values are read from the sliders at this moment, so the receiver needs no memory of
    // earlier signals. With the slider's default tracking, a drag reports at each step.
    if (m_emit)
        emit colorChanged(m_brightness->value(), m_contrast->value(), m_saturation->value(), m_hue->value());
}

void CColorControlWidget::onBrightnessChanged(int)
{
    report();
}
void CColorControlWidget::onContrastChanged(int)
{
    report();
}
void CColorControlWidget::onSaturationChanged(int)
{
    report();
}
void CColorControlWidget::onHueChanged(int)
{
    report();
}

void CColorControlWidget::onDefault()
{
    setColors(64, 64, 64, 64);
    // setColors has just switched reporting on again. It goes off for the two signals, so a
    // directly connected slot that moves a slider does not set off another colorChanged.
    m_emit = false;
    // Sent by hand because setColors is silent; this way a reset is reported even when all sliders
    // already stood at 64. Receivers get the values first, then defaultColor.
    emit colorChanged(64, 64, 64, 64);
    emit defaultColor();
    m_emit = true;
}

void CColorControlWidget::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    // The layout can make the panel larger than its initial 200 by 100, for instance for long
    // captions, so the position is worked out from the actual size. Moving does not resize, so
    // this cannot loop.
    move(centredOnScreen(size()));
}
