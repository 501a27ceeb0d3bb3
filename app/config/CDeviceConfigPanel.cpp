/*
 * Builds four titled groups of tile buttons and decides which of them a bound device shows.
 * Binding makes two passes over the buttons: one at once, from the new device's kind and channel
 * with the counts and flags still held in CurrentConfigTarget, and one when the capability answer
 * arrives. Between the passes the shared target is rewritten, because the answer is matched
 * against it and the second pass reads its counts. A click in any group leaves as
 * functionSelected, and capabilityAnswered goes out only after the second pass, since its receiver
 * asks buttonShown.
 */
#include "CDeviceConfigPanel.h"

#include <QImageReader>
#include <QVBoxLayout>
#include <cstring>

#include "DeviceConfigButtonRules.h"
#include "core/CGlobalLogic.h"
#include "devices/CModelManager.h"
#include "pagekit/CurrentConfigTarget.h"
#include "widgets/CButtonPanel.h"
#include "widgets/CFunToolButton.h"
#include "widgets/CSkin.h"
#include "zabrel_configsizes.h"
#include "zabrel_vendor.h"

namespace {
// The capability record, one flag byte per function.
constexpr int kCapabilitySize = deviceConfigRecordSize(DeviceConfig_SystemFunction);

// Row i belongs to kConfigButtonIds[i] and configButtonGroup(i), so a row inserted or moved here
// alone would give buttons the wrong id and group.
struct ButtonInfo
{
    // Also picks the "_normal.png" picture whose size becomes the tile's size, so it can differ
    // from the icon, as in the "IntelligentAlarm" row.
    const char *name;
    const char *icon;
    // Untranslated source text: QT_TRANSLATE_NOOP only marks it, and tr() looks it up when the
    // button is added, so the context must stay "CDeviceConfigPanel".
    const char *caption;
    const char *whatsThis;
};
// In the order of kConfigButtonIds.
const ButtonInfo kButtons[22] = {
    {"SystemConfig", "SystemConfig", QT_TRANSLATE_NOOP("CDeviceConfigPanel", "System Config"),
     QT_TRANSLATE_NOOP("CDeviceConfigPanel", "System Config")},
    {"Network", "Network", QT_TRANSLATE_NOOP("CDeviceConfigPanel", "Network"),
     QT_TRANSLATE_NOOP("CDeviceConfigPanel", "Network")},
    {"EncodeConfig", "EncodeConfig", QT_TRANSLATE_NOOP("CDeviceConfigPanel", "Encode Config"),
     QT_TRANSLATE_NOOP("CDeviceConfigPanel", "Encode Config")},
    {"CameraParam", "CameraParam", QT_TRANSLATE_NOOP("CDeviceConfigPanel", "Camera Param"),
     QT_TRANSLATE_NOOP("CDeviceConfigPanel", "Camera Param")},
    {"OutputMode", "OutputMode", QT_TRANSLATE_NOOP("CDeviceConfigPanel", "Overlay"),
     QT_TRANSLATE_NOOP("CDeviceConfigPanel", "Overlay")},
    {"PTZConfig", "PTZConfig", QT_TRANSLATE_NOOP("CDeviceConfigPanel", "PTZ Config"),
     QT_TRANSLATE_NOOP("CDeviceConfigPanel", "PTZ Config")},
    {"VersionInfo", "VersionInfo", QT_TRANSLATE_NOOP("CDeviceConfigPanel", "Version Info"),
     QT_TRANSLATE_NOOP("CDeviceConfigPanel", "Version Info")},
    {"VideoDetect", "VideoDetect", QT_TRANSLATE_NOOP("CDeviceConfigPanel", "Video Detect"),
     QT_TRANSLATE_NOOP("CDeviceConfigPanel", "Video Detect")},
    {"VideoDetect", "VideoDetect", QT_TRANSLATE_NOOP("CDeviceConfigPanel", "Smart alert"),
     QT_TRANSLATE_NOOP("CDeviceConfigPanel", "Smart alert")},
    {"ExceptionHandling", "ExceptionHandling", QT_TRANSLATE_NOOP("CDeviceConfigPanel", "Abnormality"),
     QT_TRANSLATE_NOOP("CDeviceConfigPanel", "Exception Handling")},
    {"AlarmIn", "AlarmIn", QT_TRANSLATE_NOOP("CDeviceConfigPanel", "Alarm Input"),
     QT_TRANSLATE_NOOP("CDeviceConfigPanel", "Alarm Input")},
    {"AlarmOut", "AlarmOut", QT_TRANSLATE_NOOP("CDeviceConfigPanel", "Alarm Output"),
     QT_TRANSLATE_NOOP("CDeviceConfigPanel", "Alarm Output")},
    {"IntelligentAlarm", "LicensePlateRecognition", QT_TRANSLATE_NOOP("CDeviceConfigPanel", "IntelligentAlarm"),
     QT_TRANSLATE_NOOP("CDeviceConfigPanel", "IntelligentAlarm")},
    {"DiskManager", "DiskManager", QT_TRANSLATE_NOOP("CDeviceConfigPanel", "Disk Manager"),
     QT_TRANSLATE_NOOP("CDeviceConfigPanel", "Disk Manager")},
    {"RecordSettings", "RecordSettings", QT_TRANSLATE_NOOP("CDeviceConfigPanel", "Record Config"),
     QT_TRANSLATE_NOOP("CDeviceConfigPanel", "Record Config")},
    {"Pictures", "Pictures", QT_TRANSLATE_NOOP("CDeviceConfigPanel", "Snap Config"),
     QT_TRANSLATE_NOOP("CDeviceConfigPanel", "Snap Config")},
    {"DigitalChannel", "DigitalChannel", QT_TRANSLATE_NOOP("CDeviceConfigPanel", "Digital Channel"),
     QT_TRANSLATE_NOOP("CDeviceConfigPanel", "Digital Channel")},
    {"ChannelMode", "ChannelMode", QT_TRANSLATE_NOOP("CDeviceConfigPanel", "Channel Mode"),
     QT_TRANSLATE_NOOP("CDeviceConfigPanel", "Channel Mode")},
    {"ChannelStatus", "ChannelStatus", QT_TRANSLATE_NOOP("CDeviceConfigPanel", "Channel Status"),
     QT_TRANSLATE_NOOP("CDeviceConfigPanel", "Channel Status")},
    {"DeviceUserManager", "DeviceUserManager", QT_TRANSLATE_NOOP("CDeviceConfigPanel", "User Manager"),
     QT_TRANSLATE_NOOP("CDeviceConfigPanel", "User Manager")},
    {"Default", "Default", QT_TRANSLATE_NOOP("CDeviceConfigPanel", "Default"),
     QT_TRANSLATE_NOOP("CDeviceConfigPanel", "Default")},
    {"MoreFunction", "MoreFunction", QT_TRANSLATE_NOOP("CDeviceConfigPanel", "More"),
     QT_TRANSLATE_NOOP("CDeviceConfigPanel", "More")},
};

} // namespace

CDeviceConfigPanel::CDeviceConfigPanel(QWidget *parent)
    : CConfigPageBase(parent)
{
    setObjectName(QStringLiteral("DeviceConfigPanel"));
    // The capability record is the program-wide one that every page reads.
    void *record = nullptr;
    initConfigBuffer(DeviceConfig_SystemFunction, &record, kCapabilitySize);
    // Has to be set before the first binding, which copies kCapabilitySize bytes from this pointer
    // without testing it.
    CurrentConfigTarget::instance().capability = static_cast<uint8_t *>(record);
    // The four groups fit one above the other beside the device list at the window's default
    // size (1080 x 720) in every language.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Title i names group number i + 3, so "General Config" is group 3 and "System Tool" is group
    // 6.
    const char *titles[4] = {QT_TR_NOOP("General Config"), QT_TR_NOOP("Alarm Config"), QT_TR_NOOP("Storage Config"),
                             QT_TR_NOOP("System Tool")};
    for (int i = 0; i < 4; ++i) {
        m_groups[i] = new CButtonPanel(this);
        m_groups[i]->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        m_groups[i]->setTitle(tr(titles[i]));
        m_groups[i]->setRowRoom(10, 20);
        // Nothing can be clicked until a device is bound.
        m_groups[i]->setEnabled(false);
        // The signal carries only the id and not the group, so ids must be unique across all four
        // groups.
        connect(m_groups[i], &CButtonPanel::btnClicked, this, &CDeviceConfigPanel::functionSelected);
        layout->addWidget(m_groups[i]);
    }
}

// Group numbers run from 3 to 6 and map to m_groups[0] to m_groups[3]; any other number gives
// null, which addButton turns into -1 and setButtonHidden ignores.
CButtonPanel *CDeviceConfigPanel::group(int group) const
{
    return group >= 3 && group <= 6 ? m_groups[group - 3] : nullptr;
}

int CDeviceConfigPanel::addButton(int group, const QString &caption, const QString &whatsThis, const QIcon &icon,
                                  int id, const QString &name)
{
    CButtonPanel *g = this->group(group);
    if (!g)
        return -1;
    // A tile is its picture's size, at most 100 x 100: the pictures the panel shares by name with
    // the home page ("SystemConfig", "RecordSettings") are the larger home tiles, which would stand
    // over their neighbours in a full row and be cut at the bottom of the group.
    const QSize tile(100, 100);
    // QImageReader::size() asks for the dimensions without decoding the whole picture; a missing
    // or unreadable file gives an invalid size and the full tile is used.
    QSize size = QImageReader(CSkin::picture(QStringLiteral("/buttons/") + name + QStringLiteral("_normal.png")))
                     .size();
    if (!size.isValid() || size.isEmpty())
        size = tile;
    // Width and height are limited separately: a 160 x 120 picture gives 100 x 100, 120 x 60 gives
    // 100 x 60, and 80 x 90 stays as it is.
    return g->addButton(caption, whatsThis, icon, id, size.boundedTo(tile), name);
}

void CDeviceConfigPanel::addFunctionButtons()
{
    for (int i = 0; i < 22; ++i) {
        const ButtonInfo &b = kButtons[i];
        const QIcon icon(CSkin::picture(QStringLiteral("/buttons/") + QLatin1String(b.icon) + QStringLiteral(".png")));
        addButton(configButtonGroup(i), tr(b.caption), tr(b.whatsThis), icon, kConfigButtonIds[i],
                  QLatin1String(b.name));
    }
}

void CDeviceConfigPanel::setButtonHidden(int group, int id, bool hidden)
{
    if (CButtonPanel *g = this->group(group))
        g->setButtonHidden(id, hidden);
}

bool CDeviceConfigPanel::buttonShown(int id) const
{
    // isHidden() reports the button's own flag, while isVisible() would be false whenever another
    // page covers the panel, which is just when the frame asks.
    for (CButtonPanel *g : m_groups)
        if (CFunToolButton *b = g->button(id))
            return !b->isHidden();
    return false;
}

bool CDeviceConfigPanel::groupsEnabled() const
{
    // The first group can speak for all because setGroupsEnabled switches the four together.
    return m_groups[0]->isEnabled();
}

void CDeviceConfigPanel::setGroupsEnabled(bool enabled)
{
    for (CButtonPanel *g : m_groups)
        g->setEnabled(enabled);
}

// A rule may return no value, meaning it has no say in this pass, and the button then keeps its
// present state; otherwise true shows it and false hides it.
void CDeviceConfigPanel::applyRules(bool answer, const ConfigButtonContext &context)
{
    for (int i = 0; i < 22; ++i) {
        const int id = kConfigButtonIds[i];
        const std::optional<bool> shown = answer ? configButtonShownOnAnswer(id, context)
                                                 : configButtonShownAtBinding(id, context);
        if (shown)
            setButtonHidden(configButtonGroup(i), id, !*shown);
    }
}

void CDeviceConfigPanel::onBindDeviceChannel(long device, int channel)
{
    setGroupsEnabled(device > 0);
    m_device = device;
    // Unbinding only disables the groups: the buttons and the shared target stay as they were and
    // no record is requested.
    if (device <= 0)
        return;
    Zabrel_DeviceInfo info;
    Zabrel_DeviceInfo::init(&info);
    CGlobalLogic::Instance()->getDeviceInfo(device, &info);
    // For another vendor only the groups are disabled; the target is still rewritten and the
    // record still requested.
    if (!vendorIsTern(info.Vendor))
        setGroupsEnabled(false);

    CurrentConfigTarget &target = CurrentConfigTarget::instance();
    // The context holds just a pointer to this local copy, so it must not be kept beyond the
    // applyRules call.
    uint8_t capability[kCapabilitySize];
    std::memcpy(capability, target.capability, sizeof capability);
    ConfigButtonContext context;
    context.kind = int(info.DeviceType);
    context.channel = channel;
    // Until the answer the counts and the capability record are those of the last binding.
    context.analog = target.analogChannels;
    context.alarmInputs = target.alarmInputs;
    context.alarmOutputs = target.alarmOutputs;
    context.digital = target.digitalChannels;
    context.capability = capability;
    applyRules(false, context);

    // Must precede the request below: onUpdateConfig drops an answer whose device and channel
    // differ from these.
    target.device = int32_t(device);
    target.channel = channel;
    target.alarmOutputs = int32_t(info.AlarmChan);
    target.analogChannels = int32_t(info.AnalogChan);
    target.digitalChannels = int32_t(info.DigitalChan);
    target.alarmInputs = int32_t(info.AlarmInputChan);
    target.deviceKind = int32_t(info.DeviceType);
    std::memset(target.serialNumber, 0, sizeof target.serialNumber);
    // At most one byte less than the field is copied, so a terminator always fits: a 32-byte field
    // takes up to 31 bytes, and a shorter source ends in the zeros set above.
    std::memcpy(target.serialNumber, info.CloudID, std::min(sizeof target.serialNumber - 1, sizeof info.CloudID));
    target.serialNumber[sizeof target.serialNumber - 1] = 0;
    // The frame adds its own bound device and channel to the request, so its binding slot must run
    // before this one; it is connected first for that reason.
    emit getConfig(DeviceConfig_SystemFunction, record(), length());
}

// The frame's update signal serves many commands, hence the test of command as well as target. The
// flags come from the shared record, which the frame fills before signalling, and not from the
// record argument, which is an empty string after a failed read.
void CDeviceConfigPanel::onUpdateConfig(int command, long device, int channel, char *record, int valid)
{
    const CurrentConfigTarget &target = CurrentConfigTarget::instance();
    if (command != DeviceConfig_SystemFunction || device != target.device || channel != target.channel)
        return;
    const int digitalState = CModelManager::Instance()->digitalChannelState(device, channel);
    uint8_t capability[kCapabilitySize];
    std::memcpy(capability, target.capability, sizeof capability);
    ConfigButtonContext context;
    context.kind = target.deviceKind;
    context.channel = channel;
    context.analog = target.analogChannels;
    context.digital = target.digitalChannels;
    context.alarmInputs = target.alarmInputs;
    context.alarmOutputs = target.alarmOutputs;
    context.capability = capability;
    // State 0 on channel 5 gives unavailable true and digitalConnected false; state 0 on channel
    // -1 leaves both false.
    context.unavailable = digitalState == 0 && channel != -1;
    context.digitalConnected = digitalState != 0;
    applyRules(true, context);
    CConfigPageBase::onUpdateConfig(command, device, channel, record, valid);
    // Comes last because the frame reacts by checking buttonShown and may leave the open page.
    emit capabilityAnswered();
}

void CDeviceConfigPanel::onUpdateDeviceUpgradeProgress(long device, long, int, int progress, int stage, int)
{
    updateUpgradeProgress(device, progress, stage);
    // Progress of other devices is still passed on above, but only the bound one locks the groups.
    // They stay locked until the next binding, which the frame also triggers when the device's
    // connection status changes.
    if (device == m_device)
        setGroupsEnabled(false);
}
