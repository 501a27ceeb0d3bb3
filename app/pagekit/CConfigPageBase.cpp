/*
 * Runs the read and save cycle of a configuration page over one raw record. A page first calls
 * initConfigBuffer; each showing then disables the page, connects it to its frame and emits
 * getConfig. The frame's answer passes through noteAnswer, which records the device and channel it
 * belongs to, and onUpdateConfig, which enables the page again. A save goes out only while that
 * record still matches the current target.
 */
#include "CConfigPageBase.h"

#include <QComboBox>
#include <QtEndian>

#include "CConfigFrame.h"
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

// The page owns the zero-filled buffer and the caller only borrows it. A second call frees the
// first buffer, so pointers from earlier calls must no longer be used. A null out or a length
// below 1 changes nothing.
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
static CConfigFrame *frameOf(QWidget *page)
{
    // The nearest frame wins when several enclose the page.
    for (QWidget *w = page->parentWidget(); w; w = w->parentWidget())
        if (auto *frame = qobject_cast<CConfigFrame *>(w))
            return frame;
    if (IFunctionPages *pages = IFunctionPages::current())
        return qobject_cast<CConfigFrame *>(pages->existingWidget(FunctionPage::DeviceConfig));
    return nullptr;
}

void CConfigPageBase::attachTo(CConfigFrame *frame)
{
    if (!frame)
        return;
    // Taken off and made again, so the page's handlers run after those connected before it.
    disconnect(this, &CConfigPageBase::getConfig, frame, &CConfigFrame::onGetDeviceConfig);
    // Without the disconnects, each showing would add one more set of connections and a single
    // save would be sent several times.
    disconnect(this, &CConfigPageBase::saveConfig, frame, &CConfigFrame::onSaveDeviceConfig);
    disconnect(frame, &CConfigFrame::updateConfig, this, &CConfigPageBase::onUpdateConfig);
    disconnect(frame, &CConfigFrame::updateConfig, this, &CConfigPageBase::noteAnswer);
    disconnect(frame, &CConfigFrame::notifySaveConfigResult, this, &CConfigPageBase::onNotifySavedResult);
    disconnect(frame, &CConfigFrame::notifyUpdateConfigResult, this, &CConfigPageBase::onNotifyUpdateResult);
    connect(this, &CConfigPageBase::getConfig, frame, &CConfigFrame::onGetDeviceConfig);
    connect(this, &CConfigPageBase::saveConfig, frame, &CConfigFrame::onSaveDeviceConfig);
    // Slots run in the order of connection, so recordIsCurrent is already up to date when
    // onUpdateConfig runs.
    connect(frame, &CConfigFrame::updateConfig, this, &CConfigPageBase::noteAnswer);
    connect(frame, &CConfigFrame::updateConfig, this, &CConfigPageBase::onUpdateConfig);
    connect(frame, &CConfigFrame::notifySaveConfigResult, this, &CConfigPageBase::onNotifySavedResult);
    connect(frame, &CConfigFrame::notifyUpdateConfigResult, this, &CConfigPageBase::onNotifyUpdateResult);
}

void CConfigPageBase::showEvent(QShowEvent *event)
{
    CLoadingWidget::showEvent(event);
    CComboWidthKeeper::keepAllUnder(this);
    setEnabled(false);
    if (m_command == DeviceConfig_SystemFunction)
        emit hideLoading();
    // The connections must exist before getConfig is emitted, or the request reaches nobody. The
    // pending flag is set before it too, since a frame that answers at once would otherwise have
    // its answer marked as outstanding.
    attachTo(frameOf(this));
    expectAnswer();
    emit getConfig(m_command, m_record, m_length);
}

void CConfigPageBase::expectAnswer()
{
    m_readPending = true;
    emit recordCurrentChanged(false);
}

// Answers for another command, device or channel leave the read pending. A failed answer for the
// right target ends it, whatever its record pointer, but leaves the record not current.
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

// Compares with the target at the time of the call, so switching device or channel makes the
// record stale without a new answer.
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
    // Any answer to the page's command enables it, even a failed one; onSaveConfig still holds
    // back a record that is not current.
    setEnabled(true);
}

bool CConfigPageBase::isCurrentAnswer(int command, long device, int channel) const
{
    const CurrentConfigTarget &target = CurrentConfigTarget::instance();
    return command == m_command && device == target.device && channel == target.channel;
}

void CConfigPageBase::enableChildWidgets(bool enabled, const QWidget *keep)
{
    // Direct children are enough, because Qt disables nested widgets along with their parent.
    for (QWidget *w : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (w != keep)
            w->setEnabled(enabled);
}

// Does nothing while a read is pending or the target has changed, so values read from one device
// are not saved to another.
void CConfigPageBase::onSaveConfig()
{
    if (recordIsCurrent())
        emit saveConfig(m_command, m_record, m_length);
}

void CConfigPageBase::onNotifyUpdateResult(int command, int result)
{
    if (command != m_command)
        return;
    const QString text = configPageName(DeviceConfigCommand(command), false) + QLatin1Char(' ') + tr("Get Config")
                         + QLatin1Char(' ') + CGlobalLogic::errorText(result);
    // A failed read must release the page as well, or it would stay disabled from showEvent on.
    setEnabled(true);
    FancyMessageBox::showToast(text);
}

void CConfigPageBase::onNotifySavedResult(int command, int result)
{
    if (command != m_command)
        return;
    QString text = configPageName(DeviceConfigCommand(command), true) + QLatin1Char(' ') + tr("Save Config")
                   + QLatin1Char(' ') + CGlobalLogic::errorText(result);
    // For the record settings, result -40 gets a text of its own instead of the general error.
    if (result == -40 && m_command == DeviceConfig_RecordSetting)
        text = tr("this time  must be greater than 0 seconds");
    FancyMessageBox::showToast(text);
}

// The caller must provide 128 bytes, all of which are written: entries past that are ignored and
// missing ones give 0. Without a combo the bytes are all 0 and the result is false.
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

// On a little-endian machine 1 becomes 0x01000000; on a big-endian one the value is unchanged.
int toBigEndian32(int value)
{
    return int(qToBigEndian(quint32(value)));
}
