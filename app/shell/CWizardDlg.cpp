#include "CWizardDlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QStandardItemModel>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/CGlobalLogic.h"
#include "core/CMainIni.h"
#include "devices/CModelManager.h"
#include "devices/DeviceTreeRoles.h"
#include "widgets/CMessageBox.h"
#include "widgets/CWaitingWidget.h"

CWizardDlg::WaitRunner CWizardDlg::s_runner = nullptr;

void CWizardDlg::setWaitRunner(WaitRunner runner)
{
    s_runner = runner;
}

CWizardDlg::CWizardDlg(QWidget *parent)
    : QDialog(parent, (Qt::Dialog | Qt::FramelessWindowHint) & ~Qt::WindowContextHelpButtonHint)
{
    setObjectName(QStringLiteral("WizardDlg"));
    setWindowTitle(tr("Wizard"));
    setFixedSize(500, 300);
    auto *outer = new QGridLayout(this);
    outer->setSpacing(20);
    outer->setContentsMargins(20, 10, 20, 11);
    auto *tip = new QLabel(tr("Select a way to add some devices."), this);
    tip->setObjectName(QStringLiteral("labelTip"));
    tip->setAlignment(Qt::AlignCenter);
    outer->addWidget(tip, 0, 0);
    auto *inner = new QVBoxLayout;
    inner->setContentsMargins(0, 20, 0, 30);
    inner->setSpacing(6);
    m_auto = new QRadioButton(tr("Add devices automatically"), this);
    m_auto->setObjectName(QStringLiteral("radioButtonAutoAdd"));
    m_auto->setChecked(true);
    m_manual = new QRadioButton(tr("Add devices manually"), this);
    m_manual->setObjectName(QStringLiteral("radioButtonManualAdd"));
    m_dontShow = new QCheckBox(tr("Do not show next time"), this);
    m_dontShow->setObjectName(QStringLiteral("checkBoxDontShow"));
    inner->addWidget(m_auto);
    inner->addWidget(m_manual);
    inner->addStretch();
    inner->addWidget(m_dontShow);
    outer->addLayout(inner, 1, 0);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(15);
    m_next = new QToolButton(this);
    m_next->setText(tr("Ok"));
    m_cancel = new QToolButton(this);
    m_cancel->setText(tr("Cancel"));
    buttons->addStretch();
    for (QToolButton *b : {m_next, m_cancel}) {
        b->setObjectName(QStringLiteral("CommonToolButton"));
        b->setMinimumSize(80, 35);
        buttons->addWidget(b);
    }
    buttons->addStretch();
    outer->addLayout(buttons, 2, 0);

    m_waiting = new CWaitingWidget(CMainIni::getWizardWaitTime(),
                                   tr("Please wait for the program to automatically add nearby devices"), nullptr);
    connect(m_waiting, &CWaitingWidget::sig_timeout, this, &CWizardDlg::onAddAllNearbyDevice);
    connect(m_cancel, &QToolButton::clicked, this, &QDialog::accept);
    connect(m_next, &QToolButton::clicked, this, &CWizardDlg::onNext);
    connect(m_dontShow, &QCheckBox::stateChanged, this, &CWizardDlg::onNextDontShowStateChanged);
    if (QScreen *s = QGuiApplication::primaryScreen()) {
        const QRect r = s->availableGeometry();
        move(r.x() + (r.width() - width()) / 2, r.y() + (r.height() - height()) / 2);
    }
}

CWizardDlg::~CWizardDlg()
{
    delete m_waiting;
}

void CWizardDlg::onNextDontShowStateChanged(int state)
{
    CMainIni::setShowWizard(state != Qt::Checked);
}

void CWizardDlg::onNext()
{
    if (m_auto->isChecked()) {
        const int answer = CMessageBox::warning(
            QApplication::activeWindow(), tr("Prompt"),
            tr("This operation may modify the device's IP address,whether to continue?"), tr("Yes"), tr("No"));
        if (answer == 0) {
            CMainIni::writeIniKeys(CMainIni::userIniPath(), {{QStringLiteral("System/automodifyip"), true}});
            hide();
            m_waiting->start();
            if (s_runner)
                s_runner(m_waiting);
            else
                m_waiting->exec();
        } else {
            accept();
        }
    } else {
        hide();
    }
    emit sig_action(6);
}

void CWizardDlg::onAddAllNearbyDevice()
{
    QStandardItemModel *m = CModelManager::Instance()->model(LanSearch);
    if (!m)
        return;
    const int rows = m->rowCount();
    for (int row = 0; row < rows; ++row) {
        QStandardItem *first = m->item(row, 0);
        if (!first)
            continue;
        const QString serial = first->data(SerialRole).toString();
        QStandardItem *groupCell = m->item(row, 4);
        const int group = groupCell ? groupCell->data(GroupIdRole).toInt() : 0;
        const int result = CGlobalLogic::Instance()->addDevice(
            group, -1, first->data(AddressRole).toString(), first->data(PortRole).toInt(),
            serial + QLatin1Char('_') + first->data(MacRole).toString(), first->data(UserNameRole).toString(),
            first->data(PasswordRole).toString(), serial, first->data(VendorRole).toInt(), 1, 0);
        if (result > 0) {
            m->removeRow(row);
            --row;
        }
    }
}
