/*
 * Lays out the form for one remote channel under a title band, using nested layouts so that the
 * fields follow the window size. The constructor does the building, with two small lambdas for
 * labels and line edits, and connects the two buttons. Enter runs the same onOk() as the Ok
 * button, while Escape and Cancel both end in reject().
 */
#include "CRemoteChannelCfgPanel.h"

#include <QComboBox>
#include <QGridLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>

#include "widgets/CComboWidthKeeper.h"
#include "widgets/CDialogTitle.h"
#include "widgets/COwnedWindow.h"
#include "widgets/CSkin.h"

CRemoteChannelCfgPanel::CRemoteChannelCfgPanel(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("CRemoteChannelCfgPanel"));
    auto *outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    // One pixel is left free all round so that the children do not cover the border set in the
    // style sheet below.
    outer->setContentsMargins(1, 1, 1, 1);
    m_titlebar = new CDialogTitle(this);
    m_titlebar->setSkinPath(CSkin::skinPath());
    m_titlebar->setColor(CSkin::color(TitleTextColor));
    m_titlebar->hideMaxButton();
    m_titlebar->setTitle(windowTitle()); // the frameless window's title band shows its title
    m_titlebar->setMinimumHeight(20);
    m_titlebar->setMaximumHeight(22);
    outer->addWidget(m_titlebar);
    auto *body = new QWidget(this);
    outer->addWidget(body);
    auto *grid = new QGridLayout(body);
    grid->setSpacing(6);
    grid->setContentsMargins(11, 11, 11, 11);
    auto label = [&](const QString &text, int row, int column) {
        auto *l = new QLabel(text, body);
        grid->addWidget(l, row, column);
        return l;
    };
    auto edit = [&](int row, int column, int span) {
        auto *e = new QLineEdit(body);
        grid->addWidget(e, row, column, 1, span);
        return e;
    };
    label(tr("CofigureName"), 0, 0);
    m_leCfgName = edit(0, 1, 2);
    label(tr("DeviceType"), 1, 0);
    m_cmbDevType = new QComboBox(body);
    m_cmbDevType->addItems({QStringLiteral("IPC"), QStringLiteral("DVR"), QStringLiteral("HVR")});
    grid->addWidget(m_cmbDevType, 1, 1);
    m_lbProtocal = label(tr("Protocal"), 1, 2);
    m_cmbProtocol = new QComboBox(body);
    m_cmbProtocol->addItems({QStringLiteral("NETIP"), QStringLiteral("ONVIF")});
    grid->addWidget(m_cmbProtocol, 1, 3);
    // Label and box are hidden together, which is why the label is kept in a member. The box still
    // holds its first entry, NETIP.
    m_lbProtocal->hide();
    m_cmbProtocol->hide();
    label(tr("RemoteChannel"), 2, 0);
    m_leChannel = edit(2, 1, 1);
    // 1 to 32 is acceptable input. A number of at most two digits, such as 0 or 99, can still be
    // typed as an unfinished entry, but 100 is refused.
    m_leChannel->setValidator(new QIntValidator(1, 32, m_leChannel));
    label(tr("Stream"), 2, 2);
    m_cmbStreamType = new QComboBox(body);
    m_cmbStreamType->addItems({tr("Main Stream"), tr("Extern Stream")});
    grid->addWidget(m_cmbStreamType, 2, 3);
    label(tr("IP"), 3, 0);
    m_leIp = edit(3, 1, 2);
    label(tr("Port"), 4, 0);
    m_lePort = edit(4, 1, 2);
    // The validator matches the whole text, so a letter cannot be typed; an empty field counts as
    // unfinished, not as acceptable.
    m_lePort->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]+$")), m_lePort));
    label(tr("UserName"), 5, 0);
    m_leUserName = edit(5, 1, 2);
    label(tr("PassWord"), 6, 0);
    m_lePassword = edit(6, 1, 2);
    m_lePassword->setEchoMode(QLineEdit::Password);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    m_btnOk = new QToolButton(body);
    m_btnOk->setText(tr("Ok"));
    m_btnCancel = new QToolButton(body);
    m_btnCancel->setText(tr("Cancel"));
    for (QToolButton *b : {m_btnOk, m_btnCancel}) {
        b->setFixedSize(60, 21);
        b->setObjectName(QStringLiteral("CommonToolButton"));
        buttons->addWidget(b);
    }
    grid->addLayout(buttons, 7, 0, 1, 4);
    // Qt::Window makes the panel a window of its own even though it has a parent.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    // The decoder page's window owns it: it stays in front of it.
    COwnedWindow::attach(this);
    // A type selector also matches subclasses, so QDialog covers this panel but not the controls
    // inside it.
    setStyleSheet(QStringLiteral("QDialog{border:1px solid black;}"));
    resize(300, 280);
    connect(m_btnOk, &QToolButton::clicked, this, &CRemoteChannelCfgPanel::onOk);
    connect(m_btnCancel, &QToolButton::clicked, this, &CRemoteChannelCfgPanel::onCancel);
    CComboWidthKeeper::keepAllUnder(this);
}

CRemoteChannelCfgPanel::~CRemoteChannelCfgPanel() = default;

void CRemoteChannelCfgPanel::onOk()
{
}

void CRemoteChannelCfgPanel::onCancel()
{
    reject();
}

// A line edit passes Enter on to its parent, so the key arrives here from the fields too. QDialog
// then looks for a default QPushButton to click; Ok and Cancel are QToolButtons, so neither is
// pressed that way.
void CRemoteChannelCfgPanel::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        onOk();
    QDialog::keyPressEvent(event); // Escape rejects
}
