#include "CAlarmInputConfig.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <cstring>

#include "AlarmLinkageEditor.h"
#include "CAlarmPeriod.h"
#include "core/LunvikLog.h"
#include "pagekit/ConfigPageButtons.h"
#include "pagekit/CurrentConfigTarget.h"

using namespace AlarmInputs;

namespace {
using R = ALARM_IN_CONFIG_INFO;
} // namespace

QWidget *CAlarmInputConfig::addPart(QWidget *w, const char *name)
{
    w->setObjectName(QLatin1String(name));
    if (qobject_cast<QLabel *>(w) || qobject_cast<QComboBox *>(w) || qobject_cast<QLineEdit *>(w)
        || (qobject_cast<QCheckBox *>(w) && name != QLatin1String("checkBoxEnable")))
        m_switchable.append(w);
    return w;
}

CAlarmInputConfig::CAlarmInputConfig(QWidget *parent)
    : CConfigPageBase(parent)
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CAlarmInputConfig"));
    setWindowTitle(tr("CAlarmInputConfig"));
    auto label = [this](const char *name, const char *text) {
        return static_cast<QLabel *>(addPart(new QLabel(tr(text), this), name));
    };
    auto combo = [this](const char *name) { return static_cast<QComboBox *>(addPart(new QComboBox(this), name)); };
    auto edit = [this](const char *name) {
        auto *e = static_cast<QLineEdit *>(addPart(new QLineEdit(this), name));
        e->setFixedWidth(80);
        return e;
    };
    auto box = [this](const char *name) {
        auto *b = static_cast<QCheckBox *>(addPart(new QCheckBox(tr("Enable"), this), name));
        b->setLayoutDirection(Qt::RightToLeft); // the text stands left of the box
        return b;
    };
    auto button = [this](const char *name, const char *text) {
        auto *b = new QToolButton(this);
        b->setObjectName(QLatin1String(name));
        b->setText(tr(text));
        b->setMinimumSize(80, 35);
        return b;
    };

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(40, 40, 40, 40);
    grid->setVerticalSpacing(15);
    grid->setSpacing(6);
    m_alarmTypeLabel = label("labelAlarmType", QT_TR_NOOP("AlarmType"));
    m_alarmType = combo("comboBoxAlarmType");
    m_alarmType->setMinimumWidth(160);
    grid->addWidget(m_alarmTypeLabel, 0, 0);
    grid->addWidget(m_alarmType, 0, 1);
    m_sourceRow = {m_alarmTypeLabel, m_alarmType};
    m_enable = new QCheckBox(tr("Enable"), this);
    addPart(m_enable, "checkBoxEnable");
    grid->addWidget(m_enable, 1, 0);
    grid->addWidget(label("labelType", QT_TR_NOOP("Type")), 2, 0);
    m_sensorType = combo("comboBoxType");
    grid->addWidget(m_sensorType, 2, 1);
    grid->addWidget(label("labelPeriod", QT_TR_NOOP("Period")), 3, 0);
    m_periodButton = button("toolButtoPeriodSetting", QT_TR_NOOP("Setting"));
    grid->addWidget(m_periodButton, 3, 1, Qt::AlignLeft);
    grid->addWidget(label("label", QT_TR_NOOP("Interval")), 4, 0);
    AlarmLinkageEditor::Widgets w;
    w.interval = edit("lineEditInterval");
    grid->addWidget(w.interval, 4, 1, Qt::AlignLeft);
    grid->addWidget(label("label_2", QT_TR_NOOP("Seconds")), 4, 2);

    // The linkage rows: list, its check box and, for two of them, a delay.
    struct Row
    {
        int list;
        const char *title[2];
        const char *listName;
        const char *boxName;
        const char *delay[3]; // label, field, seconds label; null: no delay
        QList<QWidget *> *row;
    };
    using E = AlarmLinkageEditor;
    const Row rows[] = {
        {E::AlarmOut,
         {"labelAlarmOut", QT_TR_NOOP("AlarmOut")},
         "comboBoxAlarmOutChannel",
         "checkBoxEnableAlarmOut",
         {"labelDelayAlarmOut", "lineEditAlarmOutDelay", "labelSecondAlarmOut"},
         &m_alarmOutRow},
        {E::Record,
         {"labelRecord", QT_TR_NOOP("Record")},
         "comboBoxRecordChannel",
         "checkBoxEnableRecord",
         {"labelDelayRecord", "lineEditRecordDelay", "labelSecondRecord"},
         &m_recordRow},
        {E::Snapshot,
         {"labelSnapshot", QT_TR_NOOP("Snapshot")},
         "comboBoxSnapshotChannel",
         "checkBoxEnableSnapshot",
         {},
         &m_snapshotRow},
        {E::Tour, {"labelTour", QT_TR_NOOP("Tour")}, "comboBoxTourChannel", "checkBoxEnableTour", {}, &m_tourRow},
    };
    for (int i = 0; i < 4; ++i) {
        const Row &r = rows[i];
        const int gridRow = 5 + i;
        QLabel *title = label(r.title[0], r.title[1]);
        w.lists[r.list] = combo(r.listName);
        w.lists[r.list]->setMinimumWidth(160);
        w.listBoxes[r.list] = box(r.boxName);
        grid->addWidget(title, gridRow, 0);
        grid->addWidget(w.lists[r.list], gridRow, 1);
        grid->addWidget(w.listBoxes[r.list], gridRow, 2);
        *r.row = {title, w.lists[r.list], w.listBoxes[r.list]};
        if (r.delay[0]) {
            QLabel *delay = label(r.delay[0], QT_TR_NOOP("Delay"));
            QLineEdit *field = edit(r.delay[1]);
            QLabel *seconds = label(r.delay[2], QT_TR_NOOP("Seconds"));
            grid->addWidget(delay, gridRow, 3);
            grid->addWidget(field, gridRow, 4);
            grid->addWidget(seconds, gridRow, 5);
            *r.row << delay << field << seconds;
            (r.list == E::AlarmOut ? w.alarmOutDelay : w.recordDelay) = field;
        }
    }
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 5, 6);
    QLabel *ptzTitle = label("labelPTZLink", QT_TR_NOOP("PTZ Activation"));
    w.ptzList = combo("comboBoxPTZActivitionChannel");
    w.ptzList->setMinimumWidth(160);
    w.ptzType = combo("comboBoxPTZActionOpr");
    w.ptzValue = edit("lineEditPTZActivitionParam");
    grid->addWidget(ptzTitle, 9, 0);
    grid->addWidget(w.ptzList, 9, 1);
    grid->addWidget(w.ptzType, 9, 2);
    grid->addWidget(w.ptzValue, 9, 3);
    m_ptzRow = {ptzTitle, w.ptzList, w.ptzType, w.ptzValue};

    // The switch rows.
    using namespace AlarmLinkage;
    struct Pair
    {
        int sw;
        const char *labelName;
        const char *text;
        const char *comboName;
        QList<QWidget *> *pair;
    };
    const Pair pairs[3][3] = {
        {{WriteLog, "labelWriteLog", QT_TR_NOOP("Write Log"), "comboBoxWriteLog", &m_logPair},
         {ShowMessage, "labelShowMessage", QT_TR_NOOP("Show Message"), "comboBoxShowMessage", &m_messagePair},
         {SendEmail, "labelSendEmail", QT_TR_NOOP("Send Email"), "comboBoxSendEmail", nullptr}},
        {{Buzzer, "labelBuzzer", QT_TR_NOOP("Buzzer"), "comboBoxBuzzer", nullptr},
         {Ftp, "labelFTP", QT_TR_NOOP("FTP"), "comboBoxFTP", &m_ftpPair},
         {MobileMessage, "labelMobileMsg", QT_TR_NOOP("MobileMsg"), "comboBoxMobileMsg", &m_hiddenPairs}},
        {{PhoneReport, "labelPMS", QT_TR_NOOP("Phone Report"), "comboBoxPhoneReport", &m_phonePair},
         {Multimedia, "labelMultiMedia", QT_TR_NOOP("MultiMedia"), "comboBoxMultiMedia", &m_hiddenPairs},
         {-1, nullptr, nullptr, nullptr, nullptr}},
    };
    const char *layoutNames[3] = {"horizontalLayout_3", "horizontalLayout_4", "horizontalLayout_5"};
    for (int row = 0; row < 3; ++row) {
        auto *line = new QHBoxLayout;
        line->setObjectName(QLatin1String(layoutNames[row]));
        for (const Pair &p : pairs[row]) {
            if (p.sw < 0)
                continue;
            QLabel *l = label(p.labelName, p.text);
            QComboBox *c = combo(p.comboName);
            c->setMinimumWidth(80);
            line->addWidget(l);
            line->addWidget(c);
            w.switches[p.sw] = c;
            if (p.pair)
                *p.pair << l << c;
        }
        line->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        grid->addLayout(line, 10 + row, 0, 1, row == 2 ? 5 : 7);
    }
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 13, 0);
    const ConfigPageButtons buttons = ConfigPageButtons::create(this, "CAlarmInputConfig", "NormalControlButton");
    m_apply = buttons.apply, m_ok = buttons.ok, m_cancel = buttons.cancel;
    grid->addLayout(buttons.row(), 14, 0, 1, 7);

    m_period = new CAlarmPeriod(this);
    void *record = nullptr;
    initConfigBuffer(DeviceConfig_AlarmIn, &record, int(sizeof(ALARM_IN_CONFIG_INFO)));
    m_record = static_cast<ALARM_IN_CONFIG_INFO *>(record);
    m_sensorType->addItems({tr("Normal Close"), tr("Normal Open")});
    m_editor = new AlarmLinkageEditor(this, "CAlarmInputConfig", w);
    FormParts::setStyleName(m_periodButton, QStringLiteral("NormalControlButton"));

    buttons.connectTo(this);
    connect(m_alarmType, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CAlarmInputConfig::onAlarmTypeSelected);
    connect(m_enable, &QCheckBox::stateChanged, this, &CAlarmInputConfig::onEnableCheckStatusChanged);
    connect(m_periodButton, &QToolButton::clicked, this, &CAlarmInputConfig::onBtnPeriodSetting);
    connect(m_period, &CAlarmPeriod::getAlarmPeriod, this, &CAlarmInputConfig::onGetAlarmPeriod);
}

void CAlarmInputConfig::setChildrenEnabled(bool enabled)
{
    for (QWidget *w : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (w != m_cancel && w != m_period)
            w->setEnabled(enabled);
}

void CAlarmInputConfig::setRowVisible(const QList<QWidget *> &row, bool visible)
{
    for (QWidget *w : row)
        w->setVisible(visible);
}

void CAlarmInputConfig::onUpdateConfig(int command, long device, int channel, char *record, int valid)
{
    const CurrentConfigTarget &target = CurrentConfigTarget::instance();
    if (command != DeviceConfig_AlarmIn || device != target.device || channel != target.channel)
        return;
    qCDebug(lcLvConfig) << "update AlarmInputConfig";
    m_valid = valid != 0;
    setChildrenEnabled(m_valid);
    m_sources = sources(*m_record, channel, m_sources.ipcIndex);
    setRowVisible(m_hiddenPairs, false);
    setRowVisible(m_sourceRow, m_record->head[R::IpcOffered] != 0);
    {
        const QSignalBlocker blocker(m_alarmType); // the list decides the entry below
        m_alarmType->clear();
        if (m_sources.local)
            m_alarmType->addItem(tr("Local Alarm"));
        if (m_sources.ipc)
            m_alarmType->addItem(tr("IPC Alarm"));
    }
    if (m_sources.local) {
        showEntry(m_record->local, true);
        setRowVisible(m_messagePair, target.deviceKind != 2);
    } else if (m_sources.ipc) {
        showEntry(m_record->ipc[m_sources.ipcIndex], false);
    }
    CConfigPageBase::onUpdateConfig(command, device, channel, record, valid);
}

void CAlarmInputConfig::showEntry(const AlarmInputEntry &entry, bool local)
{
    m_localShown = local;
    const uint8_t *head = m_record->head;
    {
        const QSignalBlocker blocker(m_enable);
        m_enable->setChecked(entry.enable != 0);
    }
    onEnableCheckStatusChanged(entry.enable != 0 ? Qt::Checked : Qt::Unchecked);
    m_sensorType->setCurrentIndex(entry.sensorType == 0 || entry.sensorType == 1 ? entry.sensorType : -1);
    const int channels = channelCount(*m_record);
    setRowVisible(m_alarmOutRow, m_record->alarmOutputs > 0);
    setRowVisible(m_recordRow, head[R::RecordOffered] != 0);
    setRowVisible(m_snapshotRow, head[R::SnapshotOffered] != 0);
    setRowVisible(m_ptzRow, head[R::PtzOffered] != 0);
    setRowVisible(m_tourRow, channels > 1);
    m_editor->load(entry.linkage, channels, m_record->alarmOutputs, head[R::PtzOffered] != 0);
    setRowVisible(m_logPair, head[R::LogOffered] != 0);
    setRowVisible(m_phonePair, head[R::PhoneOffered] != 0);
    setRowVisible(m_ftpPair, head[R::FtpOffered] != 0);
    m_period->setTimePreiod(&entry.linkage.week, true);
}

void CAlarmInputConfig::onAlarmTypeSelected(int index)
{
    if (index == 0 && m_sources.local)
        showEntry(m_record->local, true);
    else if (m_sources.ipc)
        showEntry(m_record->ipc[m_sources.ipcIndex], false);
}

void CAlarmInputConfig::onEnableCheckStatusChanged(int state)
{
    const bool on = m_valid && state == Qt::Checked; // a failed read leaves them disabled
    for (QWidget *w : m_switchable)
        w->setEnabled(on);
    m_periodButton->setEnabled(on);
    m_enable->setEnabled(m_valid && (m_localShown || m_record->head[R::IpcSwitchable] != 0));
    m_alarmTypeLabel->setEnabled(m_valid);
    m_alarmType->setEnabled(m_valid);
}

bool CAlarmInputConfig::saveAlarmInput(int sourceIndex)
{
    AlarmInputEntry *target = entry(*m_record, m_sources, sourceIndex);
    if (!target)
        return false; // the channel has no alarm of its own to write
    const uint8_t enable = m_enable->isChecked() ? 1 : 0;
    if (!m_editor->save(target->linkage))
        return false;
    target->enable = enable;
    if (target == &m_record->local && m_sensorType->currentIndex() >= 0)
        target->sensorType = m_sensorType->currentIndex();
    return true;
}

void CAlarmInputConfig::onSaveConfig()
{
    if (m_valid && saveAlarmInput(m_alarmType->currentIndex()))
        CConfigPageBase::onSaveConfig();
}

void CAlarmInputConfig::onOK()
{
    onApply();
    emit returnToMainPanel();
}

void CAlarmInputConfig::onApply()
{
    onSaveConfig();
}

void CAlarmInputConfig::onBtnPeriodSetting()
{
    if (AlarmInputEntry *e = entry(*m_record, m_sources, m_alarmType->currentIndex()))
        m_period->setTimePreiod(&e->linkage.week, true);
    m_period->open();
}

void CAlarmInputConfig::onGetAlarmPeriod()
{
    if (AlarmInputEntry *e = entry(*m_record, m_sources, m_alarmType->currentIndex()))
        std::memcpy(&e->linkage.week, &m_period->weekPeriod(), sizeof e->linkage.week);
}
