/*
 * Turns mouse presses, combo box choices and slider moves into numbered signals and carries out
 * none of them itself. A command button reports its code with 1 on press and 0 on release; the pad
 * relays the signal of its sectors, and the panel relays both the pad and the lens buttons as
 * ptzContral. The preset, cruise and speed controls feed the same signal through small slots that
 * put a number in the value. The cruise editor is the exception: its four-part signal passes
 * through the panel unchanged.
 */
#include "CPtzCtrlPanel.h"
#include "PanelCloseButton.h"
#include "widgets/COwnedWindow.h"

#include <cmath>

#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPolygon>
#include <QRegion>
#include <QScreen>
#include <QSlider>
#include <QVBoxLayout>

#include "live/CPointTourDialog.h"
#include "widgets/CSkin.h"

CCommandButton::CCommandButton(QWidget *parent)
    : QToolButton(parent)
{
    setStyleSheet(QStringLiteral("border-radius:0px;"));
}

// The signal goes out at the press, not at the completed click, so a receiver can start a movement
// while the button is held.
void CCommandButton::mousePressEvent(QMouseEvent *event)
{
    QToolButton::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        emit clicked(m_command, 1);
}

void CCommandButton::mouseReleaseEvent(QMouseEvent *event)
{
    // The base class runs first because it flips a checkable button on release; isChecked() below
    // then gives the new state. A plain button sends 0. No test is made of where the pointer is,
    // so a release outside the button still sends the 0 that ends a held movement.
    QToolButton::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton)
        emit clicked(m_command, isCheckable() ? int(isChecked()) : 0);
}

namespace {
// Radii of the pad's two rings in pixels. The outer one also serves as the centre coordinate of
// both rings, which keeps them concentric.
constexpr int kOuter = 46;
constexpr int kInner = 20;

// The 16 points of a ring, clockwise from straight up, rounded once per octant and mirrored so
// the ring is exactly symmetric.
QList<QPoint> ring(int r)
{
    const double rad = M_PI / 180.0;
    // With r = 46 the offsets are s1 = 18, c1 = 42 and s2 = 33, so the second point lies at (46 +
    // 18, 46 - 42) = (64, 4). Y grows downwards, hence the negative y for the upper half.
    const int s1 = int(std::lround(r * std::sin(22.5 * rad))), c1 = int(std::lround(r * std::cos(22.5 * rad)));
    const int s2 = int(std::lround(r * std::sin(45 * rad)));
    const QList<QPoint> offsets = {{0, -r},  {s1, -c1},  {s2, -s2},  {c1, -s1}, {r, 0},    {c1, s1},
                                   {s2, s2}, {s1, c1},   {0, r},     {-s1, c1}, {-s2, s2}, {-c1, s1},
                                   {-r, 0},  {-c1, -s1}, {-s2, -s2}, {-s1, -c1}};
    QList<QPoint> points;
    for (const QPoint &o : offsets)
        points.append(QPoint(kOuter, kOuter) + o);
    return points;
}

QPoint centredOnScreen(const QSize &size)
{
    QScreen *screen = QGuiApplication::primaryScreen();
    // Without a primary screen a 1024 x 768 area is assumed. The qMax calls matter for a panel
    // larger than the area, where half the difference turns negative.
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    return QPoint(qMax(area.left(), (area.width() - size.width()) / 2),
                  qMax(area.top(), (area.height() - size.height()) / 2));
}
} // namespace

CPTZButtons::CPTZButtons(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("PtzButtons"));
    setFixedSize(94, 91);
    // The skin may restyle the sectors through the same names.
    setStyleSheet(QStringLiteral("CCommandButton#PtzButtons{border:0px;background:rgb(78,90,108);}"
                                 "CCommandButton#PtzButtons:hover{background:rgb(96,112,134);}"
                                 "CCommandButton#PtzButtons:pressed{background:rgb(40,120,200);}"
                                 "CCommandButton#PtzCentre{border:0px;background:rgb(52,60,72);}"));
    const QList<QPoint> outer = ring(kOuter), inner = ring(kInner);
    // Directions clockwise from up (ring index 0, 2, 4, ...) with their codes.
    const int codes[8] = {0, 6, 3, 7, 1, 5, 2, 4};
    // Direction d uses ring point 2d as its middle and the odd points beside it as its edges.
    // Right is d = 2, so point 4 with code 3.
    for (int d = 0; d < 8; ++d) {
        const int k = d * 2;
        // Adding 15 modulo 16 steps back by one without going negative: for up, k = 0 gives before
        // = 15 and after = 1. The next sector has before = 1 as well, so neighbours share an edge.
        const int before = (k + 15) % 16, after = (k + 1) % 16;
        const QPolygon sector({outer[before], outer[k], outer[after], inner[after], inner[k], inner[before]});
        auto *button = new CCommandButton(this);
        button->setObjectName(QStringLiteral("PtzButtons"));
        // Each sector is as large as the whole pad and sits at its origin, so ring coordinates are
        // also button coordinates. The mask cuts drawing and mouse hits down to the slice; without
        // it the last button would cover the others.
        button->setFixedSize(94, 91);
        button->setMask(QRegion(sector));
        button->setFocusPolicy(Qt::NoFocus);
        button->setCommand(codes[d]);
        connect(button, qOverload<int, int>(&CCommandButton::clicked), this, &CPTZButtons::clicked);
        m_sectors.append(button);
    }
    // The centre keeps the default command 0, which is also the code of the up sector. It is
    // neither connected nor added to m_sectors, so sector(0) finds the real up button.
    auto *centre = new CCommandButton(this);
    centre->setObjectName(QStringLiteral("PtzCentre"));
    centre->setFixedSize(94, 91);
    centre->setMask(QRegion(QPolygon(inner.toVector())));
    centre->setEnabled(false);
}

CCommandButton *CPTZButtons::sector(int code) const
{
    for (CCommandButton *b : m_sectors)
        if (b->command() == code)
            return b;
    return nullptr;
}

CPtzCtrlPanel::CPtzCtrlPanel(QWidget *parent)
    : QDialog(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("PtzCtrlPanel"));
    // The grid's window owns the panel: it stays in front of it.
    COwnedWindow::attach(this);
    setWindowTitle(tr("PTZ"));
    resize(220, 100);
    auto *main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);
    // The layout dictates the smallest and largest size of the panel, so the resize above is only
    // a starting wish.
    main->setSizeConstraint(QLayout::SetMinAndMaxSize);
    main->setAlignment(Qt::AlignTop);
    PanelCloseButton::attach(this, main, QStringLiteral("PtzPanelClose"));

    auto *padRow = new QHBoxLayout;
    padRow->setContentsMargins(0, 3, 0, 3);
    padRow->setSpacing(2);
    m_pad = new CPTZButtons(this);
    padRow->addWidget(m_pad);
    auto *lens = new QGridLayout;
    lens->setContentsMargins(0, 0, 0, 0);
    lens->setHorizontalSpacing(2);
    lens->setVerticalSpacing(5);
    struct Lens
    {
        int code;
        const char *tip;
        const char *icon;
        int row;
        int column;
    };
    // The strings are only marked for translation here; tr() looks them up when the buttons are
    // built. Column 1 stays free for the captions added below.
    const Lens buttons[] = {{8, QT_TR_NOOP("ZoomReduce"), "/icons/image_narrow.png", 0, 0},
                            {9, QT_TR_NOOP("ZoomAdd"), "/icons/image_enlarg.png", 0, 2},
                            {13, QT_TR_NOOP("IrisReduce"), "/icons/iris_narrow.png", 1, 0},
                            {12, QT_TR_NOOP("IrisAdd"), "/icons/iris_enlarg.png", 1, 2},
                            {10, QT_TR_NOOP("FocusReduce"), "/icons/focus_narrow.png", 2, 0},
                            {11, QT_TR_NOOP("FocusAdd"), "/icons/focus_enlarg.png", 2, 2}};
    for (const Lens &l : buttons) {
        auto *b = new CCommandButton(this);
        b->setCommand(l.code);
        b->setToolTip(tr(l.tip));
        b->setIcon(QIcon(CSkin::picture(QLatin1String(l.icon))));
        b->setIconSize(QSize(16, 16));
        b->setFocusPolicy(Qt::NoFocus);
        b->setFixedSize(l.column == 0 && l.row == 0 ? QSize(24, 24) : QSize(26, 24));
        b->setText(l.column == 0 ? QStringLiteral("-") : QStringLiteral("+"));
        b->setStyleSheet(
            l.column == 0
                ? QStringLiteral(
                    "CCommandButton{border-radius:0px;border-top-left-radius:3px;border-bottom-left-radius:3px;}")
                : QStringLiteral(
                    "CCommandButton{border-radius:0px;border-top-right-radius:3px;border-bottom-right-radius:3px;}"));
        lens->addWidget(b, l.row, l.column);
        // Signal to signal: holding ZoomAdd gives ptzContral(9, 1) and letting go gives
        // ptzContral(9, 0).
        connect(b, qOverload<int, int>(&CCommandButton::clicked), this, &CPtzCtrlPanel::ptzContral);
        m_lens.append(b);
    }
    const char *captions[] = {QT_TR_NOOP("Zoom"), QT_TR_NOOP("Iris"), QT_TR_NOOP("Focus")};
    for (int row = 0; row < 3; ++row) {
        auto *caption = new QLabel(tr(captions[row]), this);
        caption->setAlignment(Qt::AlignCenter);
        caption->setMinimumWidth(60);
        caption->setFixedHeight(24);
        lens->addWidget(caption, row, 1);
    }
    padRow->addLayout(lens);
    main->addLayout(padRow);
    connect(m_pad, &CPTZButtons::clicked, this, &CPtzCtrlPanel::ptzContral);

    auto *speedRow = new QHBoxLayout;
    speedRow->setContentsMargins(6, 0, 6, 4);
    speedRow->setSpacing(3);
    m_speed = new QSlider(Qt::Horizontal, this);
    m_speed->setRange(1, 8);
    m_speed->setPageStep(1);
    // Set before the connections below, so the opening value is not sent as a speed command. The
    // label therefore has to start with the same 5 by itself.
    m_speed->setValue(5);
    auto *speedValue = new QLabel(QStringLiteral("5"), this);
    speedRow->addWidget(new QLabel(tr("Step"), this));
    speedRow->addWidget(m_speed);
    speedRow->addWidget(speedValue);
    main->addLayout(speedRow);
    connect(m_speed, &QSlider::valueChanged, speedValue, qOverload<int>(&QLabel::setNum));
    connect(m_speed, &QSlider::valueChanged, this, &CPtzCtrlPanel::onSpeedValueChange);
    auto *gap = new QFrame(this);
    gap->setFixedHeight(20);
    main->addWidget(gap);

    // box is a reference to the member pointer, so the lambda fills m_presets or m_cruises
    // directly. It is called only inside this constructor, while everything it captures by
    // reference is alive.
    auto addChoiceRow = [&](const QString &caption, int count, QComboBox *&box,
                            const QList<QPair<QString, void (CPtzCtrlPanel::*)()>> &actions) {
        auto *row = new QHBoxLayout;
        // Kept off the panel's edges like the step row above.
        row->setContentsMargins(6, 0, 6, 4);
        row->setSpacing(3);
        row->addWidget(new QLabel(caption, this));
        box = new QComboBox(this);
        // Entries count from 1 and carry no separate data; the slots read the number back from the
        // text, so the text must stay a plain integer.
        for (int i = 1; i <= count; ++i)
            box->addItem(QString::number(i));
        box->setFixedHeight(20);
        row->addWidget(box);
        for (const auto &a : actions) {
            auto *b = new QToolButton(this);
            b->setObjectName(QStringLiteral("CommonToolButton"));
            // The skin draws each picture for the button's face and for its disabled face.
            QIcon icon(CSkin::picture(a.first));
            icon.addFile(CSkin::picture(QString(a.first).replace(QLatin1String(".png"), QLatin1String("_dis.png"))), {},
                         QIcon::Disabled);
            b->setIcon(icon);
            b->setToolButtonStyle(Qt::ToolButtonIconOnly);
            row->addWidget(b);
            connect(b, &QToolButton::clicked, this, a.second);
        }
        main->addLayout(row);
    };
    addChoiceRow(tr("Preset:"), 255, m_presets,
                 {{QStringLiteral("/buttons/preset_jump.png"), &CPtzCtrlPanel::onGotoBtnClicked},
                  {QStringLiteral("/buttons/plus.png"), &CPtzCtrlPanel::onAddBtnClicked},
                  {QStringLiteral("/buttons/reduce.png"), &CPtzCtrlPanel::onDelBtnClicked}});
    addChoiceRow(tr("Cruise:"), 32, m_cruises,
                 {{QStringLiteral("/buttons/ptz_start.png"), &CPtzCtrlPanel::onStartBtnClicked},
                  {QStringLiteral("/buttons/ptz_stop.png"), &CPtzCtrlPanel::onStopBtnClicked},
                  {QStringLiteral("/buttons/config.png"), &CPtzCtrlPanel::onEditBtnClicked}});

    m_editor = new CPointTourDialog(this);
    connect(m_editor, &CPointTourDialog::cruiseControl, this, &CPtzCtrlPanel::cruiseControl);
}

// Only codes 8 to 13 exist here; others give a null pointer.
CCommandButton *CPtzCtrlPanel::lensButton(int code) const
{
    for (CCommandButton *b : m_lens)
        if (b->command() == code)
            return b;
    return nullptr;
}

// The slider's number travels as the value of code 24, which CRealPlayWidget::onPTZControl stores
// for later commands instead of sending it on.
void CPtzCtrlPanel::onSpeedValueChange(int value)
{
    emit ptzContral(24, value);
}
void CPtzCtrlPanel::onGotoBtnClicked()
{
    emit ptzContral(14, m_presets->currentText().toInt());
}
void CPtzCtrlPanel::onAddBtnClicked()
{
    emit ptzContral(15, m_presets->currentText().toInt());
}
void CPtzCtrlPanel::onDelBtnClicked()
{
    emit ptzContral(16, m_presets->currentText().toInt());
}
void CPtzCtrlPanel::onStartBtnClicked()
{
    emit ptzContral(17, m_cruises->currentText().toInt());
}
void CPtzCtrlPanel::onStopBtnClicked()
{
    emit ptzContral(18, m_cruises->currentText().toInt());
}

void CPtzCtrlPanel::onEditBtnClicked()
{
    // The number must be written before exec(), which blocks until the editor closes; the editor's
    // commands arrive through the connection made in the constructor.
    m_editor->setCruise(m_cruises->currentText().toInt());
    m_editor->exec();
}

void CPtzCtrlPanel::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // Recentres after each size change, also when the layout grows the panel. Moving does not
    // resize, so this cannot call itself again.
    move(centredOnScreen(size()));
}
