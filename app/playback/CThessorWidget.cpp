#include "playback/CThessorWidget.h"

#include <cstring>

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/CDetachedProcess.h"
#include "core/CGlobalLogic.h"
#include "core/CMainIni.h"
#include "playback/CThessorDeviceSetWidget.h"
#include "playback/CThessorDiskSetWidget.h"
#include "playback/CThessorStatusThread.h"
#include "playback/CThessorTimeSetWidget.h"
#include "playback/CThessorVersionWidget.h"
#include "playback/ThessorRunStatus.h"
#include "widgets/CSkin.h"

namespace {
QString buttonStyle(bool on)
{
    const QString shown = on ? QStringLiteral("Status_On") : QStringLiteral("Status_Off");
    const QString other = on ? QStringLiteral("Status_Off") : QStringLiteral("Status_On");
    return QStringLiteral("QToolButton{border:0px;border-image:url(%1/icons/%2.png)}"
                          "QToolButton:hover{border:0px;border-image:url(%1/icons/%3.png)}"
                          "QToolButton:!checked{border:0px;border-image:url(%1/icons/%2.png)}"
                          "QToolButton:checked{border:0px;border-image:url(%1/icons/%3.png);color:rgb(250,250,250)}")
        .arg(CSkin::skinPath(), shown, other);
}

QWidget *spacerStrip(QWidget *parent)
{
    auto *strip = new QWidget(parent);
    strip->setFixedHeight(20);
    strip->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return strip;
}
} // namespace

CThessorWidget::CThessorWidget(QWidget *parent)
    : QWidget(parent)
    , m_program(QCoreApplication::applicationDirPath() + QStringLiteral("/Thessor"))
{
    setObjectName(QStringLiteral("MainWidget_CThessorWidget"));
    m_tabs = new QTabWidget(this);
    m_tabs->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_deviceSet = new CThessorDeviceSetWidget(this);
    m_tabs->addTab(m_deviceSet, tr("Device Set"));
    m_diskSet = new CThessorDiskSetWidget(this);
    m_tabs->addTab(m_diskSet, tr("Disk Set"));
    m_timeSet = new CThessorTimeSetWidget(this);
    m_tabs->addTab(m_timeSet, tr("Time Set"));
    m_version = new CThessorVersionWidget(this);
    m_tabs->addTab(m_version, tr("Version"));

    auto *group = new QGroupBox(this);
    group->setObjectName(QStringLiteral("ThessorWidgetGroup"));
    group->setFixedHeight(30);
    group->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto *row = new QHBoxLayout(group);
    row->setContentsMargins(20, 0, 20, 0);
    row->setSpacing(10);
    auto *title = new QLabel(tr("Record Plan"), group);
    title->setFixedSize(120, 20);
    m_recordLabel = new QLabel(tr("Recording"), group);
    m_recordLabel->setFixedSize(240, 20);
    m_recordLabel->hide();
    m_runLabel = new QLabel(tr("Running"), group);
    m_runLabel->setFixedSize(480, 20);
    m_runButton = new QToolButton(group);
    m_runButton->setFixedSize(20, 20);
    row->addWidget(title);
    row->addWidget(m_recordLabel);
    row->addWidget(m_runLabel);
    row->addWidget(m_runButton);

    auto *top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(0);
    top->addWidget(spacerStrip(this));
    top->addWidget(group);
    top->addWidget(spacerStrip(this));
    auto *main = new QVBoxLayout(this);
    main->setContentsMargins(10, 10, 10, 10);
    main->setSpacing(10);
    main->addLayout(top);
    main->addWidget(m_tabs);

    connect(this, &CThessorWidget::setRecordText, m_recordLabel, &QLabel::setText);
    connect(this, &CThessorWidget::setRunText, m_runLabel, &QLabel::setText);
    connect(m_runButton, &QToolButton::clicked, this, &CThessorWidget::onSetRunStatus);
    m_runButton->setStyleSheet(buttonStyle(false));

    m_status = new CThessorStatusThread(CMainIni::appIniPath(), this);
    // Emitted on the status thread: arrives queued on the GUI thread.
    connect(m_status, &CThessorStatusThread::statusRead, this, &CThessorWidget::onStatusRead, Qt::QueuedConnection);
    m_status->start();
}

CThessorWidget::~CThessorWidget()
{
    m_status->stop();
}

QString CThessorWidget::runText() const
{
    return m_runLabel->text();
}

void CThessorWidget::onStatusRead(int status)
{
    onSetRecordStatus(0, status);
    onSetRunStatusStyle(ThessorRunStatusText::isOn(status));
}

void CThessorWidget::onSetRunStatus()
{
    const bool on = !m_running;
    onSetRunStatusStyle(on);
    if (on) {
        Zabrel_UserInfo user;
        std::memset(&user, 0, sizeof user);
        CGlobalLogic::Instance()->getLoginedUser(&user);
        const QString name = QString::fromLocal8Bit(user.Name, int(strnlen(user.Name, sizeof user.Name)));
        const QByteArray password(user.Password, int(strnlen(user.Password, sizeof user.Password)));
        // A failed start is seen on the next status pass: the stored value stays 0 or 7.
        CDetachedProcess::startWithInput(m_program, {name}, password);
    } else {
        CMainIni::writeIniKeys(CMainIni::appIniPath(),
                               {{QStringLiteral("Thessor/RunStatus"), int(ThessorRunStatus_StopRequested)}});
    }
}

void CThessorWidget::onSetRunStatusStyle(bool on)
{
    if (on != m_running)
        onSetWidgetEnableAndVisible(on);
    m_running = on;
    m_runButton->setStyleSheet(buttonStyle(on));
}

void CThessorWidget::onSetWidgetEnableAndVisible(bool running)
{
    m_tabs->setEnabled(!running);
    m_deviceSet->setEnabled(!running);
    m_diskSet->setEnabled(!running);
    m_timeSet->setEnabled(!running);
}

void CThessorWidget::onSetRecordStatus(int record, int run)
{
    emit setRecordText(ThessorRunStatusText::recordText(record));
    emit setRunText(ThessorRunStatusText::runText(run));
}
