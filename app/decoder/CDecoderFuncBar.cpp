/*
 * Draws a rounded band and places three picture buttons on it, whose clicks are passed on as the
 * bar's own signals. There is no layout: paintEvent() and resizeEvent() use fixed coordinates made
 * for a bar of 300 x 52, so a change of size must be made in both and in minimumSizeHint().
 */
#include "CDecoderFuncBar.h"

#include <QIcon>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>

#include "widgets/CSkin.h"

CDecoderFuncBar::CDecoderFuncBar(QWidget *parent)
    : QFrame(parent)
{
    // The index ties picture, signal and position together, so reordering here also means
    // reordering the connections below.
    const char *icons[3] = {"/icon/PreProgramSave.png", "/icon/PreProgramResave.png", "/icon/AddTourPlan.png"};
    for (int i = 0; i < 3; ++i) {
        m_buttons[i] = new QToolButton(this);
        m_buttons[i]->setFixedSize(42, 42);
        m_buttons[i]->setIconSize(QSize(42, 42));
        m_buttons[i]->setIcon(QIcon(CSkin::picture(QString::fromLatin1(icons[i]))));
        m_buttons[i]->setObjectName(QStringLiteral("NormalFunctionToolButton"));
    }
    connect(m_buttons[0], &QToolButton::clicked, this, &CDecoderFuncBar::savePreProgram);
    connect(m_buttons[1], &QToolButton::clicked, this, &CDecoderFuncBar::saveAsPreProgram);
    connect(m_buttons[2], &QToolButton::clicked, this, &CDecoderFuncBar::addTourPlan);
    resize(300, 52);
}

CDecoderFuncBar::~CDecoderFuncBar() = default;

void CDecoderFuncBar::paintEvent(QPaintEvent *)
{
    // arcTo() joins the current point to the start of its arc by a straight line, which yields the
    // slanted sides: the band runs from x 35 to 265 at the top and from 20 to 280 at the bottom.
    QPainterPath path;
    path.moveTo(265, 25);
    path.arcTo(QRectF(245, 20.5, 20, 10), 0, 90);
    path.lineTo(45, 21);
    path.arcTo(QRectF(35, 20, 20, 10), 90, 90);
    path.lineTo(20, 45);
    path.arcTo(QRectF(20, 40, 10, 10), 180, 90);
    path.lineTo(275, 50);
    path.arcTo(QRectF(270, 40, 10, 10), 270, 90);
    path.closeSubpath();
    QLinearGradient gradient(0, 0, 0, 52);
    gradient.setColorAt(0, QColor(42, 68, 63));
    gradient.setColorAt(1, QColor(25, 25, 25));
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::red, 2));
    p.setBrush(gradient);
    p.drawPath(path);
}

void CDecoderFuncBar::resizeEvent(QResizeEvent *event)
{
    // Buttons 42 wide at steps of 79 leave gaps of 37 and a margin of 50 at both ends.
    const int xs[3] = {50, 129, 208};
    for (int i = 0; i < 3; ++i)
        m_buttons[i]->move(xs[i], 0);
    QFrame::resizeEvent(event);
}
