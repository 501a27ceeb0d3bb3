/*
 * Builds a frameless modal dialog by hand and turns the pressed button into the result of exec().
 * The static prompts all end in showMessage(), which puts a box on the stack, adds up to three
 * buttons and blocks until one is chosen. Showing the box creates the veil, places the box and
 * queues the prompt hook; hiding it removes the veil. A button press and reject() both hide the
 * box first and then hand their number to done(). For added buttons that number is the place in
 * m_customButtons, so the order of adding is part of the result.
 */
#include "CMessageBox.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>

#include "CSkin.h"
#include "CVeilWidget.h"
#include "WindowShape.h"
#include "core/CMainIni.h"

namespace {
// One hook for the whole process, null when nobody is to be called. showEvent() reads it to queue
// the call, and reads it again when the call runs.
CMessageBox::PromptHook g_promptHook = nullptr;
}

CMessageBox::CMessageBox(int icon, const QString &title, const QString &text,
                         QDialogButtonBox::StandardButtons standardButtons, QWidget *parent, bool centreOnParent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , m_centreOnParent(centreOnParent)
{
    setObjectName(QStringLiteral("CMessageBox"));
    setMinimumWidth(250);
    m_iconLabel = new QLabel(this);
    m_iconLabel->setObjectName(QStringLiteral("msgboxex_icon_label"));
    m_iconLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_textLabel = new QLabel(this);
    m_textLabel->setObjectName(QStringLiteral("qt_msgbox_label"));
    // Set before the first setText(), which derives word wrap from the format.
    m_textLabel->setTextFormat(Qt::PlainText);
    m_textLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_textLabel->setOpenExternalLinks(true);
    m_textLabel->setContentsMargins(2, 0, 30, 0);
    m_textLabel->setIndent(9);
    auto *line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    m_buttonBox = new QDialogButtonBox(this);
    m_buttonBox->setObjectName(QStringLiteral("msgbox_buttonbox"));
    m_buttonBox->setCenterButtons(true);
    connect(m_buttonBox, &QDialogButtonBox::clicked, this, &CMessageBox::_q_buttonClicked);

    auto *grid = new QGridLayout(this);
    // The layout sets no size limits of its own: the minimum width above and adjustSize() in
    // place() decide.
    grid->setSizeConstraint(QLayout::SetNoConstraint);
    grid->setContentsMargins(20, 22, 20, 14);
    grid->setVerticalSpacing(12);
    grid->addWidget(m_iconLabel, 0, 0, Qt::AlignTop);
    grid->addWidget(m_textLabel, 0, 1);
    // The empty row 1 takes spare height, which keeps the line and the buttons at the bottom.
    grid->setRowStretch(1, 100);
    grid->addWidget(line, 2, 0, 1, 2);
    grid->addWidget(m_buttonBox, 3, 0, 1, 2);

    if (!title.isEmpty() || !text.isEmpty()) {
        setWindowTitle(title);
        setText(text);
    }
    setModal(true);
    setIcon(icon);
    m_buttonBox->setStandardButtons(standardButtons);
    if (parent)
        m_veilTarget = parent->window();
}

CMessageBox::~CMessageBox()
{
    // Covers a box destroyed while still shown. After hideEvent() the QPointer is null and the
    // delete does nothing.
    delete m_veil;
}

void CMessageBox::setText(const QString &text)
{
    m_textLabel->setText(text);
    const Qt::TextFormat format = m_textLabel->textFormat();
    // Only text shown as rich text wraps. Plain text keeps its own line breaks, and the box widens
    // to its longest line.
    m_textLabel->setWordWrap(format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(text)));
}

void CMessageBox::setTextFormat(Qt::TextFormat format)
{
    m_textLabel->setTextFormat(format);
    // The same text goes through setText() again so that word wrap follows the new format.
    setText(m_textLabel->text());
}

void CMessageBox::setIcon(int icon)
{
    QStyle::StandardPixmap sp;
    switch (icon) {
    case Information:
        sp = QStyle::SP_MessageBoxInformation;
        break;
    case Warning:
        sp = QStyle::SP_MessageBoxWarning;
        break;
    case Critical:
        sp = QStyle::SP_MessageBoxCritical;
        break;
    case Question:
        sp = QStyle::SP_MessageBoxQuestion;
        break;
    default:
        // NoIcon, like a number outside the enum, clears the picture.
        setIconPixmap(QPixmap());
        return;
    }
    const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    setIconPixmap(style()->standardIcon(sp, nullptr, this).pixmap(size, size));
}

void CMessageBox::setIconPixmap(const QPixmap &pixmap)
{
    m_iconLabel->setPixmap(pixmap);
}

void CMessageBox::addButton(QAbstractButton *button, QDialogButtonBox::ButtonRole role)
{
    if (!button)
        return;
    // A button added twice moves to the end instead of being listed twice, which changes the
    // results: with A, B, C, adding A again makes B 0, C 1 and A 2.
    if (m_customButtons.contains(button))
        removeButton(button);
    m_buttonBox->addButton(button, role);
    m_customButtons.append(button);
}

QPushButton *CMessageBox::addButton(const QString &text, QDialogButtonBox::ButtonRole role)
{
    auto *button = new QPushButton(text);
    button->setObjectName(QStringLiteral("PushButtonMessage"));
    addButton(button, role);
    return button;
}

// The button is not deleted: the button box gives it up without a parent, so the caller owns it.
// Buttons added after it move down by one in the result.
void CMessageBox::removeButton(QAbstractButton *button)
{
    m_customButtons.removeAll(button);
    m_buttonBox->removeButton(button);
}

// A standard button answers with its enum value (Ok is 1024), an added one with its index, so the
// second gives 1. Read the result as a number, not as accepted or rejected: index 0 equals
// QDialog::Rejected and 1 equals QDialog::Accepted.
void CMessageBox::_q_buttonClicked(QAbstractButton *button)
{
    hide();
    const int standard = m_buttonBox->standardButton(button);
    done(standard != QDialogButtonBox::NoButton ? standard : int(m_customButtons.indexOf(button)));
}

int CMessageBox::showMessage(QWidget *parent, int icon, const QString &title, const QString &text,
                             const QString &button0Text, const QString &button1Text, const QString &button2Text,
                             bool centreOnParent)
{
    CMessageBox box(icon, title, text, QDialogButtonBox::NoButton, parent, centreOnParent);
    // An empty first text becomes "OK", so a prompt has at least one button. All share one role
    // because the button box groups buttons by role, and a mix could show them in another order
    // than their indexes.
    box.addButton(button0Text.isEmpty() ? QDialogButtonBox::tr("OK") : button0Text, QDialogButtonBox::ActionRole);
    if (!button1Text.isEmpty())
        box.addButton(button1Text, QDialogButtonBox::ActionRole);
    // Indexes count the buttons really added: with button1Text empty, this one answers 1, not 2.
    if (!button2Text.isEmpty())
        box.addButton(button2Text, QDialogButtonBox::ActionRole);
    return box.exec();
}

int CMessageBox::information(QWidget *parent, const QString &title, const QString &text, const QString &b0,
                             const QString &b1, const QString &b2, bool centreOnParent)
{
    return showMessage(parent, Information, title, text, b0, b1, b2, centreOnParent);
}

int CMessageBox::warning(QWidget *parent, const QString &title, const QString &text, const QString &b0,
                         const QString &b1, const QString &b2, bool centreOnParent)
{
    return showMessage(parent, Warning, title, text, b0, b1, b2, centreOnParent);
}

int CMessageBox::question(QWidget *parent, const QString &title, const QString &text, const QString &b0,
                          const QString &b1, const QString &b2, bool centreOnParent)
{
    return showMessage(parent, Question, title, text, b0, b1, b2, centreOnParent);
}

void CMessageBox::setPromptHook(PromptHook hook)
{
    g_promptHook = hook;
}

void CMessageBox::place()
{
    // The final size has to be known before the box can be centred.
    adjustSize();
    QRect area;
    if (m_veilTarget)
        area = m_veilTarget->frameGeometry();
    else if (QScreen *screen = QGuiApplication::primaryScreen())
        area = screen->virtualGeometry();
    // A parent frame at x 100, 800 wide, puts a 300 wide box at 100 + (800 - 300) / 2 = 350.
    // Without a valid area the box stays where it is.
    if (area.isValid())
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
}

void CMessageBox::paintEvent(QPaintEvent *)
{
    const int r = CMainIni::getBoxDialogTitleArcR();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(CSkin::color(MessageBoxBack));
    // One pixel larger on each side, so that the default pen's line along the straight edges falls
    // outside the widget.
    p.drawRoundedRect(rect().adjusted(-1, -1, 1, 1), r, r, Qt::AbsoluteSize);
    // An outline in the skin's accent keeps the box apart from the veil of the same colour.
    p.setPen(QPen(CSkin::color(BoxDialogTitlePartBack), 1.5));
    p.setBrush(Qt::NoBrush);
    // Inset by 1, the 1.5 wide line covers 0.25 to 1.75 pixels from the edge and is not clipped
    // there; the radius shrinks by the same 1 to stay parallel to the corner.
    p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), r - 1, r - 1, Qt::AbsoluteSize);
}

void CMessageBox::resizeEvent(QResizeEvent *event)
{
    // The mask is cut for one size, so it is renewed at each resize, with the radius that
    // paintEvent() draws.
    WindowShape::applyRoundedMask(this, CMainIni::getBoxDialogTitleArcR());
    QDialog::resizeEvent(event);
}

void CMessageBox::showEvent(QShowEvent *event)
{
    // The veil lies over the parent window (not centred on it: it covers it) while the box is up.
    if (m_veilTarget && !m_veil) {
        m_veil = new CVeilWidget(m_veilTarget, CSkin::color(MessageBoxBack), 0.5);
        m_veil->show();
    }
    // Before QDialog::showEvent(), which would otherwise choose a position itself for a dialog
    // that has not been moved.
    place();
    QDialog::showEvent(event);
    // The zero timer delays the hook until the event loop of exec() runs. By then the box may be
    // closed or the hook cleared, hence the second test; a destroyed box cancels the timer.
    if (g_promptHook)
        QTimer::singleShot(0, this, [this] {
            if (g_promptHook && isVisible())
                g_promptHook(this);
        });
}

void CMessageBox::reject()
{
    // Escape and closing the window answer "no button" (-1): the first button (0) is as a rule
    // "Yes", which a key press must never give.
    hide();
    // QDialog::reject() would give 0, the same as the first added button.
    done(-1);
}

void CMessageBox::hideEvent(QHideEvent *event)
{
    // This also empties the QPointer, so the next showEvent() builds a new veil.
    delete m_veil;
    QDialog::hideEvent(event);
}
