#include "CExceptionHandling.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QToolButton>

#include "core/LunvikLog.h"
#include "pagekit/ConfigCommandTable.h"
#include "pagekit/CurrentConfigTarget.h"

using namespace ExceptionEvents;

namespace {
QToolButton *pageButton(QWidget *parent, const QString &text)
{
    auto *b = new QToolButton(parent);
    b->setText(text);
    b->setMinimumSize(80, 35);
    return b;
}

QString channelText(int index, bool records)
{
    QString text = CExceptionHandling::tr("Channel") + QString::number(index + 1);
    if (records)
        text += QLatin1Char(' ') + CExceptionHandling::tr("Enable");
    return text;
}
} // namespace

CExceptionHandling::CExceptionHandling(QWidget *parent)
    : CConfigPageBase(parent)
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CExceptionHandling"));
    setWindowTitle(tr("CExceptionHandling"));
    void *record = nullptr;
    initConfigBuffer(DeviceConfig_Exception, &record, int(sizeof(ABNORMAL_ALARM_CONFIG_INFO)));
    m_record = static_cast<ABNORMAL_ALARM_CONFIG_INFO *>(record);

    auto *grid = new QGridLayout(this);
    grid->setSpacing(6);
    grid->setVerticalSpacing(15);
    grid->setContentsMargins(40, 40, 40, 40);
    m_eventTag = new QLabel(tr("Event"), this);
    m_eventTag->setObjectName(QStringLiteral("labelEventTag"));
    grid->addWidget(m_eventTag, 0, 0);
    m_events = new QComboBox(this);
    m_events->setObjectName(QStringLiteral("comboBoxExceptionHandlingEvent"));
    m_events->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_events->setMinimumWidth(200);
    grid->addWidget(m_events, 0, 1, 1, 2);
    m_enable = new QCheckBox(tr("Enable"), this);
    m_enable->setObjectName(QStringLiteral("checkBoxEnable"));
    grid->addWidget(m_enable, 0, 4);
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding), 0, 5);

    auto *lowerLabel = new QLabel(tr("Lower Limit"), this);
    lowerLabel->setObjectName(QStringLiteral("labelLowerLimit"));
    m_lowerLimit = new QLineEdit(this);
    m_lowerLimit->setObjectName(QStringLiteral("lineEditLowerLimit"));
    m_lowerLimit->setFixedWidth(100);
    m_lowerLimit->setContextMenuPolicy(Qt::NoContextMenu);
    m_lowerLimit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,2}")),
                                                               m_lowerLimit));
    auto *percent = new QLabel(tr("%"), this);
    percent->setObjectName(QStringLiteral("labelPercent"));
    grid->addWidget(lowerLabel, 1, 0);
    grid->addWidget(m_lowerLimit, 1, 1);
    grid->addWidget(percent, 1, 2);
    m_lowerLimitRow = {lowerLabel, m_lowerLimit, percent};

    struct Box
    {
        int action;
        const char *name;
        const char *text;
        int row;
    };
    const Box boxes[] = {
        {ScreenTip, "checkBoxScreenTip", QT_TR_NOOP("Screen Tip"), 2},
        {Buzzer, "checkBoxBusser", QT_TR_NOOP("Buzzer"), 3},
        {WriteLog, "checkBoxWriteLog", QT_TR_NOOP("WriteLog"), 4},
        {Email, "checkBoxSendEmail", QT_TR_NOOP("Send Email"), 5},
        {Phone, "checkBoxPMS", QT_TR_NOOP("Phone Report"), 6},
    };
    for (const Box &b : boxes) {
        auto *box = new QCheckBox(tr(b.text), this);
        box->setObjectName(QLatin1String(b.name));
        grid->addWidget(box, b.row, 0);
        m_actions[b.action] = box;
    }
    m_actions[WriteLog]->hide();

    auto *recordLabel = new QLabel(tr("Record"), this);
    recordLabel->setObjectName(QStringLiteral("labelRecord"));
    m_recordChannels = new QComboBox(this);
    m_recordChannels->setObjectName(QStringLiteral("comboBoxRecordChannel"));
    m_enableRecord = new QCheckBox(tr("Enable"), this);
    m_enableRecord->setObjectName(QStringLiteral("checkBoxEnableRecord"));
    m_enableRecord->setLayoutDirection(Qt::RightToLeft);
    grid->addWidget(recordLabel, 7, 0);
    grid->addWidget(m_recordChannels, 7, 1);
    grid->addWidget(m_enableRecord, 7, 2);
    m_recordRow = {recordLabel, m_recordChannels, m_enableRecord};
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 8, 4);
    m_apply = pageButton(this, tr("Apply"));
    m_ok = pageButton(this, tr("OK"));
    m_cancel = pageButton(this, tr("Cancel"));
    grid->addWidget(m_apply, 9, 6);
    grid->addWidget(m_ok, 9, 7);
    grid->addWidget(m_cancel, 9, 8);

    connect(m_ok, &QToolButton::clicked, this, &CExceptionHandling::onOK);
    connect(m_cancel, &QToolButton::clicked, this, &CExceptionHandling::returnToMainPanel);
    connect(m_apply, &QToolButton::clicked, this, &CExceptionHandling::onApply);
    connect(m_events, qOverload<int>(&QComboBox::currentIndexChanged), this, &CExceptionHandling::onEventSelected);
    connect(m_recordChannels, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CExceptionHandling::onSelectRecordChannel);
    connect(m_enableRecord, &QCheckBox::stateChanged, this, &CExceptionHandling::onEnableChannelRecord);
    connect(m_enable, &QCheckBox::stateChanged, this, &CExceptionHandling::onEnableFunction);
    for (QToolButton *b : {m_apply, m_ok, m_cancel})
        b->setObjectName(QStringLiteral("NormalControlButton")); // the style sheet's name for page buttons
}

void CExceptionHandling::setChildrenEnabled(bool enabled)
{
    for (QWidget *w : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (w != m_cancel)
            w->setEnabled(enabled);
}

void CExceptionHandling::setRowVisible(const QList<QWidget *> &row, bool visible)
{
    for (QWidget *w : row)
        w->setVisible(visible);
}

int CExceptionHandling::currentCondition() const
{
    return m_events->currentIndex() < 0 ? -1 : m_events->currentData().toInt();
}

void CExceptionHandling::onUpdateConfig(int command, long device, int channel, char *record, int valid)
{
    const CurrentConfigTarget &target = CurrentConfigTarget::instance();
    if (command != this->command() || device != target.device || channel != target.channel)
        return;
    qCDebug(lcLvConfig) << "Update ExceptionHandling";
    m_valid = valid != 0;
    setChildrenEnabled(m_valid);
    m_actions[ScreenTip]->setVisible(m_record->head[11] == 0);
    m_events->clear();
    for (int condition : listed(*m_record))
        m_events->addItem(tr(conditionKey(condition)), condition);
    if (m_events->count() > 0)
        m_events->setCurrentIndex(0);
    CConfigPageBase::onUpdateConfig(command, device, channel, record, valid);
}

void CExceptionHandling::onEventSelected(int index)
{
    if (index < 0)
        return;
    const int condition = m_events->itemData(index).toInt();
    const Visibility v = visibility(*m_record, condition);
    setRowVisible(m_lowerLimitRow, v.lowerLimit);
    setRowVisible(m_recordRow, v.record);
    for (int a = 0; a < ActionCount; ++a)
        m_actions[a]->setVisible(v.action[a]);
    const AlarmLinkageBlock &b = block(*m_record, condition);
    for (int a = 0; a < ActionCount; ++a)
        m_actions[a]->setChecked(b.flag(actionFlag(a)) != 0);
    if (v.lowerLimit)
        m_lowerLimit->setText(QString::number(m_record->lowSpaceLimit));
    if (v.record) {
        const QSignalBlocker blocker(m_enableRecord);
        m_recordChannels->clear();
        const std::vector<bool> channels = recordChannels(*m_record, CurrentConfigTarget::instance().analogChannels);
        for (size_t i = 0; i < channels.size(); ++i)
            m_recordChannels->addItem(channelText(int(i), channels[i]), bool(channels[i]));
    }
    m_enable->setChecked(enableByte(*m_record, condition) != 0);
    onEnableFunction(m_enable->checkState());
}

void CExceptionHandling::onSelectRecordChannel(int index)
{
    if (index < 0)
        return;
    const QSignalBlocker blocker(m_enableRecord);
    m_enableRecord->setChecked(m_recordChannels->itemData(index).toBool());
}

void CExceptionHandling::onEnableChannelRecord(int state)
{
    const int index = m_recordChannels->currentIndex();
    if (index < 0)
        return;
    const bool on = state == Qt::Checked;
    m_recordChannels->setItemText(index, channelText(index, on));
    m_recordChannels->setItemData(index, on);
}

void CExceptionHandling::onEnableFunction(int state)
{
    const QList<QWidget *> always = {m_enable, m_events, m_eventTag, m_cancel, m_ok, m_apply};
    for (QWidget *w : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (!always.contains(w))
            w->setEnabled(m_valid && state == Qt::Checked); // a failed read leaves them disabled
}

void CExceptionHandling::onSaveConfig()
{
    const int condition = currentCondition();
    if (condition >= 0) {
        Form form;
        form.enable = m_enable->isChecked();
        for (int a = 0; a < ActionCount; ++a)
            form.action[a] = m_actions[a]->isChecked();
        form.lowerLimit = m_lowerLimit->text().toInt();
        for (int i = 0; i < m_recordChannels->count(); ++i)
            form.recording.push_back(m_recordChannels->itemData(i).toBool());
        write(*m_record, condition, form);
    }
    CConfigPageBase::onSaveConfig();
}

void CExceptionHandling::onOK()
{
    onSaveConfig();
    emit returnToMainPanel();
}

void CExceptionHandling::onApply()
{
    onSaveConfig();
}
