#include "CConfigPageBase.h"

#include <QComboBox>
#include <QtEndian>

#include "ConfigCommandTable.h"
#include "CurrentConfigTarget.h"
#include "core/CGlobalLogic.h"
#include "core/FunctionPageId.h"
#include "core/IFunctionPages.h"
#include "widgets/CComboWidthKeeper.h"
#include "widgets/FancyMessageBox.h"

CConfigPageBase::CConfigPageBase(QWidget *parent)
    : CLoadingWidget(parent)
{
}

CConfigPageBase::~CConfigPageBase()
{
    if (m_ownsRecord)
        delete[] m_record;
}

void CConfigPageBase::initConfigBuffer(int command, void **out, int length)
{
    if (!out || length <= 0)
        return;
    if (m_ownsRecord)
        delete[] m_record;
    m_command = command;
    m_length = length;
    m_record = new char[size_t(length)]();
    m_ownsRecord = true;
    *out = m_record;
}

// The configuration frame the page lives in, else the program's.
static QWidget *frameOf(QWidget *page)
{
    for (QWidget *w = page->parentWidget(); w; w = w->parentWidget())
        if (w->metaObject()->indexOfSlot("onGetDeviceConfig(int,char*,int)") >= 0)
            return w;
    if (IFunctionPages *pages = IFunctionPages::current())
        return pages->existingWidget(FunctionPage::DeviceConfig);
    return nullptr;
}

void CConfigPageBase::attachTo(QWidget *frame)
{
    if (!frame)
        return;
    disconnect(this, SIGNAL(getConfig(int, char *, int)), frame, SLOT(onGetDeviceConfig(int, char *, int)));
    disconnect(this, SIGNAL(saveConfig(int, char *, int)), frame, SLOT(onSaveDeviceConfig(int, char *, int)));
    disconnect(frame, SIGNAL(updateConfig(int, long, int, char *, int)), this,
               SLOT(onUpdateConfig(int, long, int, char *, int)));
    disconnect(frame, SIGNAL(updateConfig(int, long, int, char *, int)), this,
               SLOT(noteAnswer(int, long, int, char *, int)));
    disconnect(frame, SIGNAL(notifySaveConfigResult(int, int)), this, SLOT(onNotifySavedResult(int, int)));
    disconnect(frame, SIGNAL(notifyUpdateConfigResult(int, int)), this, SLOT(onNotifyUpdateResult(int, int)));
    connect(this, SIGNAL(getConfig(int, char *, int)), frame, SLOT(onGetDeviceConfig(int, char *, int)));
    connect(this, SIGNAL(saveConfig(int, char *, int)), frame, SLOT(onSaveDeviceConfig(int, char *, int)));
    connect(frame, SIGNAL(updateConfig(int, long, int, char *, int)), this,
            SLOT(noteAnswer(int, long, int, char *, int)));
    connect(frame, SIGNAL(updateConfig(int, long, int, char *, int)), this,
            SLOT(onUpdateConfig(int, long, int, char *, int)));
    connect(frame, SIGNAL(notifySaveConfigResult(int, int)), this, SLOT(onNotifySavedResult(int, int)));
    connect(frame, SIGNAL(notifyUpdateConfigResult(int, int)), this, SLOT(onNotifyUpdateResult(int, int)));
}

void CConfigPageBase::showEvent(QShowEvent *event)
{
    CLoadingWidget::showEvent(event);
    CComboWidthKeeper::keepAllUnder(this);
    setEnabled(false);
    if (m_command == DeviceConfig_SystemFunction)
        emit hideLoading();
    attachTo(frameOf(this));
    expectAnswer();
    emit getConfig(m_command, m_record, m_length);
}

void CConfigPageBase::expectAnswer()
{
    m_readPending = true;
    emit recordCurrentChanged(false);
}

void CConfigPageBase::noteAnswer(int command, long device, int channel, char *record, int valid)
{
    const CurrentConfigTarget &target = CurrentConfigTarget::instance();
    if (command != m_command || device != target.device || channel != target.channel)
        return;
    if (valid && record != m_record)
        return; // another page's record of the same command
    m_readPending = false;
    m_answered = valid != 0;
    m_answerDevice = device;
    m_answerChannel = channel;
    emit recordCurrentChanged(recordIsCurrent());
}

bool CConfigPageBase::recordIsCurrent() const
{
    const CurrentConfigTarget &target = CurrentConfigTarget::instance();
    return !m_readPending && m_answered && m_answerDevice == target.device && m_answerChannel == target.channel;
}

void CConfigPageBase::onUpdateConfig(int command, long device, int channel, char *record, int valid)
{
    if (command != m_command)
        return;
    noteAnswer(command, device, channel, record, valid);
    setEnabled(true);
}

bool CConfigPageBase::isCurrentAnswer(int command, long device, int channel) const
{
    const CurrentConfigTarget &target = CurrentConfigTarget::instance();
    return command == m_command && device == target.device && channel == target.channel;
}

void CConfigPageBase::enableChildWidgets(bool enabled, const QWidget *keep)
{
    for (QWidget *w : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (w != keep)
            w->setEnabled(enabled);
}

void CConfigPageBase::onSaveConfig()
{
    if (recordIsCurrent())
        emit saveConfig(m_command, m_record, m_length);
}

void CConfigPageBase::onNotifyUpdateResult(int command, int result)
{
    if (command != m_command)
        return;
    const QString text = configPageName(command, false) + QLatin1Char(' ') + tr("Get Config") + QLatin1Char(' ')
                         + CGlobalLogic::errorText(result);
    setEnabled(true);
    FancyMessageBox::showToast(text);
}

void CConfigPageBase::onNotifySavedResult(int command, int result)
{
    if (command != m_command)
        return;
    QString text = configPageName(command, true) + QLatin1Char(' ') + tr("Save Config") + QLatin1Char(' ')
                   + CGlobalLogic::errorText(result);
    if (result == -40 && m_command == DeviceConfig_RecordSetting)
        text = tr("this time  must be greater than 0 seconds");
    FancyMessageBox::showToast(text);
}

bool CConfigPageBase::comboToChannelBytes(char *channels, QComboBox *combo)
{
    std::fill(channels, channels + 128, 0);
    if (!combo)
        return false;
    bool any = false;
    for (int i = 0; i < combo->count() && i < 128; ++i) {
        channels[i] = char(channels[i] | char(combo->itemData(i, Qt::UserRole).toInt()));
        any = any || channels[i] > 0;
    }
    return any;
}

int toBigEndian32(int value)
{
    return int(qToBigEndian(quint32(value)));
}
