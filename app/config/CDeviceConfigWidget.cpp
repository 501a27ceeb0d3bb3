#include "CDeviceConfigWidget.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QStackedLayout>
#include <algorithm>
#include <cstring>

#include "CDeviceConfigPanel.h"
#include "CDiskConfig.h"
#include "CExceptionHandling.h"
#include "COtherToolFunctionConfig.h"
#include "CPTZConfig.h"
#include "CResumeDefaultConfig.h"
#include "CSystemConfig.h"
#include "CSystemVersion.h"
#include "ThreadCheckerHandOver.h"
#include "config/alarm/CAlarmInputConfig.h"
#include "config/alarm/CAlarmOutputConfig.h"
#include "config/alarm/CVideoDetectConfig.h"
#include "config/media/CCameraParamConfig.h"
#include "config/media/CChannelModeConfig.h"
#include "config/media/CDigitalChannelConfig.h"
#include "config/media/CDigitalChannelStatusConfig.h"
#include "config/media/CEncodeConfig.h"
#include "config/media/COutputModeConfig.h"
#include "config/media/EncodeConfigRecord.h"
#include "config/network/CNetworkConfig.h"
#include "config/recognition/CIntelligentAlarmConfig.h"
#include "config/users/CRecordConfig.h"
#include "config/users/CSnapConfig.h"
#include "config/users/CUserManagerConfig.h"
#include "core/CGlobalLogic.h"
#include "core/LunvikLog.h"
#include "cuartconfig.h"
#include "devices/CDeviceTreeWidget.h"
#include "devices/CModelManager.h"
#include "devices/DeviceTreeUsage.h"
#include "pagekit/ConfigCommandTable.h"
#include "widgets/CCurrentPageStack.h"
#include "widgets/CMessageBox.h"
#include "widgets/FancyMessageBox.h"
#include "zabrel_vendor.h"

namespace {
// A save of the overlay record refused for its channel title.
constexpr int kOverlayTitleTooLong = -40;

// An answer whose record is of another size than its command's is a fault of the device or of
// the library: nothing of it is shown, and the error log says so.
void warnOfRecordSize(long device, int channel, int command, int length, int size)
{
    qCWarning(lcLvConfig).nospace() << "CDeviceConfigWidget: settings command " << command << " of device " << device
                                    << ", channel " << channel << ", answered " << length
                                    << " bytes where it carries a record of " << size << " bytes; nothing is shown";
}
} // namespace

CDeviceConfigWidget::CDeviceConfigWidget(QWidget *parent)
    : CConfigFrame(parent)
{
    setObjectName(QStringLiteral("MainWidget_CDeviceConfigWidget"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    m_tree = new CDeviceTreeWidget(this, 8);
    m_tree->setMinimumSize(200, 200);
    m_tree->setMaximumSize(200, 65535);
    m_tree->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    layout->addWidget(m_tree);
    m_stack = new CCurrentPageStack;
    layout->addLayout(m_stack);
    m_panel = new CDeviceConfigPanel(this);
    m_panel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_stack->addWidget(m_panel);
    m_panel->addFunctionButtons();
    auto *version = new CSystemVersion(this);
    addPage(ConfigFunction_Version, version);
    connect(version, &CSystemVersion::returnToMainPanel, this, &CDeviceConfigWidget::onReturnMainPanel);
    auto *ptz = new CPTZConfig(this);
    addPage(ConfigFunction_Ptz, ptz);
    connect(ptz, &CPTZConfig::returnToMainPanel, this, &CDeviceConfigWidget::onReturnMainPanel);
    // No panel button offers the UART page; it is held under its function all the same.
    auto *uart = new cuartconfig(this);
    addPage(ConfigFunction_Uart, uart);
    connect(uart, &cuartconfig::returnToMainPanel, this, &CDeviceConfigWidget::onReturnMainPanel);
    auto *system = new CSystemConfig(this);
    addPage(ConfigFunction_System, system);
    connect(system, &CSystemConfig::returnToMainPanel, this, &CDeviceConfigWidget::onReturnMainPanel);
    auto *defaults = new CResumeDefaultConfig(this);
    addPage(ConfigFunction_ResumeDefault, defaults);
    connect(defaults, &CResumeDefaultConfig::returnToMainPanel, this, &CDeviceConfigWidget::onReturnMainPanel);
    addSystemPages();
    addAlarmPages();
    addEncodePages();
    addChannelPages();
    addNetworkPages();
    addUserPages();
    addRecognitionPages();

    connect(m_tree, &CDeviceTreeWidget::channelClicked, this, &CDeviceConfigWidget::onBindDeviceChannel);
    connect(m_tree, &CDeviceTreeWidget::channelClicked, m_panel, &CDeviceConfigPanel::onBindDeviceChannel);
    connect(this, &CDeviceConfigWidget::bindDeviceChannel, this, &CDeviceConfigWidget::onBindDeviceChannel);
    connect(this, &CDeviceConfigWidget::bindDeviceChannel, m_panel, &CDeviceConfigPanel::onBindDeviceChannel);
    connect(m_panel, &CDeviceConfigPanel::functionSelected, this, &CDeviceConfigWidget::onFunctionSelected);
    connect(m_panel, &CDeviceConfigPanel::capabilityAnswered, this, &CDeviceConfigWidget::onCapabilityAnswered);
    // The panel's requests and answers go through here like every page's.
    m_panel->attachTo(this);

    CGlobalLogic *logic = CGlobalLogic::Instance();
    connect(logic, &CGlobalLogic::updateDeviceUpgradeProgress, m_panel,
            &CDeviceConfigPanel::onUpdateDeviceUpgradeProgress);
    connect(logic, &CGlobalLogic::deviceConfigUpdated, this, &CDeviceConfigWidget::onDeviceConfigUpdate);
    connect(logic, &CGlobalLogic::deviceConfigSaved, this, &CDeviceConfigWidget::onDeviceConfigSaved);
    connect(logic, &CGlobalLogic::updateDeviceDisconnectStatus, this,
            &CDeviceConfigWidget::onUpdateDeviceDisconnectStatus);
}

CDeviceConfigWidget::~CDeviceConfigWidget()
{
    // A buffer the library still holds must outlive this page: answers for them can arrive
    // later, so they are handed over to be freed with the program.
    static std::list<Request> orphans;
    orphans.splice(orphans.end(), m_gets);
    orphans.splice(orphans.end(), m_saves);
    static std::list<std::pair<long, std::unique_ptr<char[]>>> encodeOrphans;
    encodeOrphans.splice(encodeOrphans.end(), m_encodeQueries);
}

void CDeviceConfigWidget::addPage(DeviceConfigFunctionId function, CConfigPageBase *page)
{
    m_pages.insert(function, page);
    if (m_stack->indexOf(page) < 0)
        m_stack->addWidget(page);
}

// The exception events, disk and tool pages with their own routes.
void CDeviceConfigWidget::addSystemPages()
{
    auto *exception = new CExceptionHandling(this);
    addPage(ConfigFunction_Exception, exception);
    connect(exception, &CExceptionHandling::returnToMainPanel, this, &CDeviceConfigWidget::onReturnMainPanel);
    auto *disk = new CDiskConfig(this);
    addPage(ConfigFunction_Disk, disk);
    connect(disk, &CDiskConfig::returnToMainPanel, this, &CDeviceConfigWidget::onReturnMainPanel);
    connect(disk, &CDiskConfig::getConfigByRefush, this, &CDeviceConfigWidget::onGetDeviceConfig);
    connect(this, &CDeviceConfigWidget::updateSaveOpertionStorageInfoResult, disk,
            &CDiskConfig::onUpdateSaveOpertionStorageInfoResult);
    auto *tools = new COtherToolFunctionConfig(this);
    addPage(ConfigFunction_MaintenanceTools, tools);
    connect(tools, &COtherToolFunctionConfig::returnToMainPanel, this, &CDeviceConfigWidget::onReturnMainPanel);
    connect(tools, &COtherToolFunctionConfig::startUpgrade, this, &CDeviceConfigWidget::onStartUpgrade);
    connect(this, &CDeviceConfigWidget::updateDeviceExportConfig, tools,
            &COtherToolFunctionConfig::onUpdateExportDeviceConfig);
    connect(this, &CDeviceConfigWidget::updateDeviceImportConfigResult, tools,
            &COtherToolFunctionConfig::onUpdateDeviceImportConfigResult);
}

// The alarm input and alarm output pages.
void CDeviceConfigWidget::addAlarmPages()
{
    auto *input = new CAlarmInputConfig(this);
    addPage(ConfigFunction_AlarmIn, input);
    connect(input, &CAlarmInputConfig::returnToMainPanel, this, &CDeviceConfigWidget::onReturnMainPanel);
    auto *output = new CAlarmOutputConfig(this);
    addPage(ConfigFunction_AlarmOut, output);
    connect(output, &CAlarmOutputConfig::returnToMainPanel, this, &CDeviceConfigWidget::onReturnMainPanel);

    // "Video Detect" and "Smart alert" both open the video detection tabs.
    auto *detect = new CVideoDetectConfig(this);
    m_containers.insert(ConfigFunction_VideoDetect, detect);
    m_containers.insert(ConfigFunction_SmartAlert, detect);
    m_stack->addWidget(detect);
    connect(detect, &CVideoDetectConfig::returnToMainPanel, this, &CDeviceConfigWidget::onReturnMainPanel);
    connect(detect, &CVideoDetectConfig::catchPicture, this, &CDeviceConfigWidget::onCatchPicture);
    connect(this, &CDeviceConfigWidget::updateCapturePic, detect, &CVideoDetectConfig::updateCapturePic);
    connect(CGlobalLogic::Instance(), &CGlobalLogic::capturePictureByDeviceConfig, this,
            &CDeviceConfigWidget::onCapturePictureByDeviceConfig);
}

// The encode tabs, the camera image and the video overlay pages.
void CDeviceConfigWidget::addEncodePages()
{
    auto *encode = new CEncodeConfig(this);
    m_containers.insert(ConfigFunction_Encode, encode);
    m_stack->addWidget(encode);
    connect(encode, &CEncodeConfig::returnToMainPanel, this, &CDeviceConfigWidget::onReturnMainPanel);
    connect(this, &CDeviceConfigWidget::updateEncodeBitRateValue, encode, &CEncodeConfig::updateEncodeBitRateValue);
    connect(this, &CDeviceConfigWidget::updateQualifiedRate, encode, &CEncodeConfig::updateQualifiedRate);
    connect(encode, &CEncodeConfig::getCodeStearmValue, this, &CDeviceConfigWidget::ongetCodeStearmValue);
    connect(encode, &CEncodeConfig::getCodeStreamValueByFrameChanged, this,
            &CDeviceConfigWidget::ongetCodeStearmValueByFrameChanged);
    auto *camera = new CCameraParamConfig(this);
    addPage(ConfigFunction_CameraParam, camera);
    connect(camera, &CCameraParamConfig::returnToMainPanel, this, &CDeviceConfigWidget::onReturnMainPanel);
    auto *overlay = new COutputModeConfig(this);
    connect(this, &CDeviceConfigWidget::deviceChanged, overlay, &COutputModeConfig::onDeviceChanged);
    addPage(ConfigFunction_VideoOverlay, overlay);
    connect(overlay, &COutputModeConfig::returnToMainPanel, this, &CDeviceConfigWidget::onReturnMainPanel);
    connect(overlay, &COutputModeConfig::capture, this, &CDeviceConfigWidget::onCatchPicture);
    connect(this, &CDeviceConfigWidget::updateCapturePic, overlay, &COutputModeConfig::onUpdateCapturePic);

    // The library's rate lists are valid only while its event is delivered: they are copied
    // on its thread and handed to the pages on this one.
    CGlobalLogic *logic = CGlobalLogic::Instance();
    const auto copyRates = [](const char *rates) {
        return rates ? QByteArray(rates, EncodeRules::kQueryWords * int(sizeof(int32_t))) : QByteArray();
    };
    connect(
        logic, &CGlobalLogic::deviceConfigGetEncodeBitRateValue, this,
        [this, copyRates](long device, int channel, int stream, char *rates, int reference) {
            QByteArray copy = copyRates(rates);
            QMetaObject::invokeMethod(
                this,
                [=]() mutable {
                    onDeviceConfigGetEncodeBitRateValue(device, channel, stream, copy.isNull() ? nullptr : copy.data(),
                                                        reference);
                },
                Qt::QueuedConnection);
        },
        Qt::DirectConnection);
    connect(
        logic, &CGlobalLogic::getQualifiedRate, this,
        [this, copyRates](long device, int channel, int stream, char *rates) {
            QByteArray copy = copyRates(rates);
            QMetaObject::invokeMethod(
                this,
                [=]() mutable {
                    onUpdateQualifiedRate(device, channel, stream, copy.isNull() ? nullptr : copy.data());
                },
                Qt::QueuedConnection);
        },
        Qt::DirectConnection);
}

char *CDeviceConfigWidget::encodeQueryCopy(const char *record)
{
    // The library reads the record on its own thread after the call has returned: it gets a
    // copy that lives until the query's answer.
    auto copy = std::make_unique<char[]>(sizeof(ENCODE_CONFIG_INFO));
    std::memcpy(copy.get(), record, sizeof(ENCODE_CONFIG_INFO));
    m_encodeQueries.emplace_back(m_device, std::move(copy));
    return m_encodeQueries.back().second.get();
}

void CDeviceConfigWidget::ongetCodeStearmValue(char *record, int recordChannel, int stream, int *buffer)
{
    if (m_device <= 0 || !record)
        return;
    CGlobalLogic::Instance()->getDeviceEncodeConfigBitRateValue(m_device, m_channel, encodeQueryCopy(record),
                                                                recordChannel, stream, buffer);
}

void CDeviceConfigWidget::ongetCodeStearmValueByFrameChanged(char *record, int recordChannel, char *block, int stream,
                                                             int *buffer)
{
    if (m_device <= 0 || !record)
        return;
    CGlobalLogic::Instance()->getDeviceEncodeConfigBitRateValueByFrameChanged(m_device, m_channel,
                                                                              encodeQueryCopy(record), recordChannel,
                                                                              block, stream, buffer);
}

void CDeviceConfigWidget::onDeviceConfigGetEncodeBitRateValue(long device, int, int stream, char *rates, int reference)
{
    // Each query has one answer, in the order sent: the oldest copy of the device is done.
    auto it = std::find_if(m_encodeQueries.begin(), m_encodeQueries.end(),
                           [device](const auto &q) { return q.first == device; });
    if (it != m_encodeQueries.end())
        m_encodeQueries.erase(it);
    emit updateEncodeBitRateValue(stream, rates, reference);
}

void CDeviceConfigWidget::onUpdateQualifiedRate(long device, int channel, int stream, char *rates)
{
    // The library answers a device's requests in order: a table belongs to the oldest read of
    // that device still waiting for its tables. Tables of reads made elsewhere are not ours.
    auto it = std::find_if(m_rateTables.begin(), m_rateTables.end(),
                           [device](const RateTables &t) { return t.device == device; });
    if (it == m_rateTables.end())
        return;
    const bool shown = it->shown && it->channel == channel && device == m_device && channel == m_channel;
    if (--it->left <= 0)
        m_rateTables.erase(it);
    if (shown)
        emit updateQualifiedRate(stream, rates);
}

int CDeviceConfigWidget::pendingRequests() const
{
    int tables = 0;
    for (const RateTables &t : m_rateTables)
        tables += t.left;
    return int(m_gets.size() + m_saves.size() + m_encodeQueries.size()) + tables;
}

// The digital channel, channel mode and digital channel status pages.
void CDeviceConfigWidget::addChannelPages()
{
    auto *digital = new CDigitalChannelConfig(this);
    addPage(ConfigFunction_DigitalChannels, digital);
    connect(digital, &CDigitalChannelConfig::returnToMainPanel, this, &CDeviceConfigWidget::onReturnMainPanel);
    connect(this, &CDeviceConfigWidget::updateDigRemoteChannelConfig, digital,
            &CDigitalChannelConfig::updateDigRemoteChannelConfig);
    connect(this, &CDeviceConfigWidget::updateDigRemoteChannelSearchDevice, digital,
            &CDigitalChannelConfig::updateDigRemoteChannelSearchDevice);
    connect(this, &CDeviceConfigWidget::updateDigitalChannelModifyDeviceIP, digital,
            &CDigitalChannelConfig::updateDigitalChannelModifyDeviceIP);
    connect(digital, &CDigitalChannelConfig::getRemoteConfig, this, &CDeviceConfigWidget::onGetRemoteConfig);
    connect(digital, &CDigitalChannelConfig::saveRemoteConfig, this, &CDeviceConfigWidget::onSaveRemoteConfig);
    auto *mode = new CChannelModeConfig(this);
    addPage(ConfigFunction_ChannelMode, mode);
    connect(mode, &CChannelModeConfig::returnToMainPanel, this, &CDeviceConfigWidget::onReturnMainPanel);
    auto *status = new CDigitalChannelStatusConfig(this);
    addPage(ConfigFunction_ChannelStatus, status);
    connect(status, &CDigitalChannelStatusConfig::returnToMainPanel, this, &CDeviceConfigWidget::onReturnMainPanel);
}

// The network services as tabs; the container relays the answers of the pages' own requests.
void CDeviceConfigWidget::addNetworkPages()
{
    auto *network = new CNetworkConfig(this);
    m_containers.insert(ConfigFunction_Network, network);
    m_stack->addWidget(network);
    connect(network, &CNetworkConfig::returnToMainPanel, this, &CDeviceConfigWidget::onReturnMainPanel);
    connect(this, &CDeviceConfigWidget::updateNetEmailTestResult, network, &CNetworkConfig::updateNetEmailTestResult);
    connect(this, &CDeviceConfigWidget::updateDDNSStatus, network, &CNetworkConfig::updateDDNSStatus);
    connect(this, &CDeviceConfigWidget::getSeviceWifiDevices, network, &CNetworkConfig::getSeviceWifiDevices);
    connect(this, &CDeviceConfigWidget::updateNetPMSClearPhoneInfoNum, network,
            &CNetworkConfig::updateNetPMSClearPhoneInfoNum);
    connect(network, &CNetworkConfig::emitSearchWifiDevices, this, &CDeviceConfigWidget::onSearchWifiDevices);
    connect(network, &CNetworkConfig::emitclearPhoneInfoNum, this, &CDeviceConfigWidget::onClearPboneInfoNum);
}

// The device users page and the record and snapshot schedules.
void CDeviceConfigWidget::addUserPages()
{
    auto *users = new CUserManagerConfig(this);
    addPage(ConfigFunction_DeviceUsers, users);
    connect(users, &CUserManagerConfig::returnToMainPanel, this, &CDeviceConfigWidget::onReturnMainPanel);
    connect(users, &CUserManagerConfig::sendUserRequest, this, &CDeviceConfigWidget::onSendDeviceConfig);
    connect(this, &CDeviceConfigWidget::updateUserManagerResult, users, &CUserManagerConfig::onUpdateUserManagerResult);
    connect(this, &CDeviceConfigWidget::updateUserManagerInfo, users, &CUserManagerConfig::onUpdateUserManagerInfo);
    auto *record = new CRecordConfig(this);
    addPage(ConfigFunction_RecordSchedule, record);
    connect(record, &CRecordConfig::returnToMainPanel, this, &CDeviceConfigWidget::onReturnMainPanel);
    auto *snap = new CSnapConfig(this);
    addPage(ConfigFunction_SnapshotSchedule, snap);
    connect(snap, &CSnapConfig::returnToMainPanel, this, &CDeviceConfigWidget::onReturnMainPanel);
}

// The intelligent alarms as tabs; the container relays the pictures its pages ask for.
void CDeviceConfigWidget::addRecognitionPages()
{
    auto *intelligent = new CIntelligentAlarmConfig(this);
    m_containers.insert(ConfigFunction_IntelligentAlarm, intelligent);
    m_stack->addWidget(intelligent);
    connect(intelligent, &CIntelligentAlarmConfig::returnToMainPanel, this, &CDeviceConfigWidget::onReturnMainPanel);
    connect(intelligent, &CIntelligentAlarmConfig::catchPicture, this, &CDeviceConfigWidget::onCatchPicture);
    connect(this, &CDeviceConfigWidget::updateCapturePic, intelligent, &CIntelligentAlarmConfig::updateCapturePic);
}

void CDeviceConfigWidget::onCatchPicture()
{
    CGlobalLogic::Instance()->captureByChannel(m_device, m_channel < 0 ? 0 : m_channel, 0, 0);
}

void CDeviceConfigWidget::onCapturePictureByDeviceConfig(long, int, int, const QString &path)
{
    emit updateCapturePic(path);
}

void CDeviceConfigWidget::onStartUpgrade(char *data, int length, int type)
{
    if (m_device > 0 && data)
        CGlobalLogic::Instance()->startDeviceUpgrade(m_device, data, length, type);
}

QWidget *CDeviceConfigWidget::currentPage() const
{
    return m_stack->currentWidget();
}

void CDeviceConfigWidget::showEvent(QShowEvent *event)
{
    m_stack->setCurrentWidget(m_panel);
    CDropWidget::showEvent(event);
}

void CDeviceConfigWidget::selectDevice(long id)
{
    m_tree->selectDevice(id);
}

void CDeviceConfigWidget::onFunctionSelected(int id)
{
    if (CConfigPageBase *page = m_pages.value(id))
        m_stack->setCurrentWidget(page);
    else if (QWidget *container = m_containers.value(id))
        m_stack->setCurrentWidget(container);
}

void CDeviceConfigWidget::onReturnMainPanel()
{
    m_stack->setCurrentWidget(m_panel);
}

void CDeviceConfigWidget::refreshCurrentPage()
{
    QWidget *current = m_stack->currentWidget();
    if (!current || current == m_panel)
        return;
    current->hide();
    current->show();
}

void CDeviceConfigWidget::onCapabilityAnswered()
{
    QWidget *current = m_stack->currentWidget();
    if (!current || current == m_panel)
        return;
    for (auto it = m_containers.constBegin(); it != m_containers.constEnd(); ++it) {
        if (it.value() != current)
            continue;
        // One container may serve two functions (video detection): either shown keeps it.
        bool offered = false;
        for (auto other = m_containers.constBegin(); other != m_containers.constEnd(); ++other)
            offered = offered || (other.value() == current && m_panel->buttonShown(other.key()));
        if (!offered)
            onReturnMainPanel();
        else if (m_tabsBeforeCapability)
            refreshCurrentPage();
        m_tabsBeforeCapability = false;
        return;
    }
}

void CDeviceConfigWidget::onBindDeviceChannel(long device, int channel)
{
    if (device != m_device || channel != m_channel) {
        // Answers still on their way belong to the old target.
        for (Request &r : m_gets)
            r.stale = true;
        Zabrel_DeviceInfo previous;
        Zabrel_DeviceInfo::init(&previous);
        const int previousKind = CGlobalLogic::Instance()->getDeviceInfo(m_device, &previous) > 0
                                     ? int(previous.DeviceType)
                                     : 0;
        m_device = device;
        m_channel = channel;
        Zabrel_DeviceInfo info;
        Zabrel_DeviceInfo::init(&info);
        if (device <= 0 || channel == -1 || CGlobalLogic::Instance()->getDeviceInfo(device, &info) < 1
            || !vendorIsTern(info.Vendor) || (int(info.DeviceType) != previousKind && showsChannelPage()))
            m_stack->setCurrentWidget(m_panel);
        else {
            // A tab container builds its tabs now from the last target's capability record;
            // it builds them again when the new target's record comes.
            m_tabsBeforeCapability = m_containers.key(m_stack->currentWidget(), -1) >= 0;
            refreshCurrentPage();
        }
    }
    emit deviceChanged(device, channel);
}

// The digital channel, channel status or channel mode page is in front: pages of a recorder
// that a change of device kind leaves without meaning.
bool CDeviceConfigWidget::showsChannelPage() const
{
    QWidget *current = m_stack->currentWidget();
    for (int id : {ConfigFunction_DigitalChannels, ConfigFunction_ChannelMode, ConfigFunction_ChannelStatus})
        if (current && current == m_pages.value(id))
            return true;
    return false;
}

bool CDeviceConfigWidget::alreadyAsked(int command, const char *target) const
{
    return std::any_of(m_gets.begin(), m_gets.end(), [&](const Request &r) {
        return !r.stale && !r.relayed && r.device == m_device && r.channel == m_channel && r.command == command
               && r.target == target;
    });
}

char *CDeviceConfigWidget::newGet(int command, char *target, int length)
{
    for (Request &r : m_gets)
        if (r.command == command && r.target == target)
            r.stale = true;
    Request &r = m_gets.emplace_back(Request{m_device, m_channel, command, target, length,
                                             std::make_unique<char[]>(size_t(length))});
    std::memset(r.buffer.get(), 0, size_t(length));
    return r.buffer.get();
}

void CDeviceConfigWidget::onGetDeviceConfig(int command, char *record, int length)
{
    if (m_device <= 0 || !record || length <= 0)
        return;
    // Showing the panel and binding it both ask for the capability record: while a read of it
    // for the bound target is on its way, that answer serves both. (Other pages always read
    // afresh: a read sent before a save would answer with the record before it.)
    if (command == DeviceConfig_SystemFunction && alreadyAsked(command, record))
        return;
    int flag = -1;
    if (command == DeviceConfig_AlarmIn) {
        Zabrel_DeviceInfo info;
        Zabrel_DeviceInfo::init(&info);
        CGlobalLogic::Instance()->getDeviceInfo(m_device, &info);
        if (info.AlarmInputChan != 0)
            flag = 0;
        else if (info.DigitalChan != 0 && m_channel >= int(info.AnalogChan))
            flag = 1;
    }
    CGlobalLogic::Instance()->getDeviceConfig(m_device, m_channel, command, newGet(command, record, length), length,
                                              flag);
}

void CDeviceConfigWidget::onGetRemoteConfig(int command, int channel, char *buffer, int length, int flag)
{
    if (m_device <= 0 || !buffer || length <= 0)
        return;
    char *read = newGet(command, buffer, length);
    Request &r = m_gets.back();
    r.channel = channel;
    r.flag = flag;
    r.relayed = true;
    CGlobalLogic::Instance()->getDeviceConfig(m_device, channel, command, read, length, flag);
}

void CDeviceConfigWidget::onSaveRemoteConfig(int command, int channel, char *record, int length)
{
    if (m_device <= 0 || !record || length <= 0)
        return;
    onSendDeviceConfig(m_device, channel, command, record, length);
    m_saves.back().relayed = true;
}

// A dialog's answer reaches it only for the bound device and with a good result; a capability
// record only at its size. A search answer carries the request's search value in place of
// its length and fills the request's buffer.
void CDeviceConfigWidget::relayAnswer(const Request &request, int length, int result)
{
    if (result < 1)
        return;
    if (request.command == DeviceConfig_RemoteChannel) {
        if (length != configReplySize(DeviceConfig_RemoteChannel)) {
            warnOfRecordSize(request.device, request.channel, request.command, length,
                             configReplySize(DeviceConfig_RemoteChannel));
            return;
        }
        std::memcpy(request.target, request.buffer.get(), size_t(length));
        emit updateDigRemoteChannelConfig(request.device, request.channel, request.command, request.target, result);
    } else if (request.command == DeviceConfig_RemoteSearch) {
        std::memcpy(request.target, request.buffer.get(), size_t(request.length));
        emit updateDigRemoteChannelSearchDevice(request.device, request.channel, request.command, request.target,
                                                result, request.flag);
    }
}

void CDeviceConfigWidget::onSaveDeviceConfig(int command, char *record, int length)
{
    onSendDeviceConfig(m_device, m_channel, command, record, length);
}

void CDeviceConfigWidget::onSendDeviceConfig(long device, int channel, int command, char *record, int length)
{
    if (device <= 0 || !record || length <= 0)
        return;
    // The copy is what the library sends, so editing during the save cannot tear it.
    Request &r = m_saves.emplace_back(Request{device, channel, command, nullptr, length,
                                              std::make_unique<char[]>(size_t(length))});
    std::memcpy(r.buffer.get(), record, size_t(length));
    CGlobalLogic::Instance()->setDeviceConfig(device, channel, command, r.buffer.get(), length);
}

void CDeviceConfigWidget::onSearchWifiDevices(char *buffer)
{
    if (m_device <= 0 || !buffer)
        return;
    const int length = configReplySize(DeviceConfig_WifiSearch);
    CGlobalLogic::Instance()->searchWifiDevices(m_device, m_channel, newGet(DeviceConfig_WifiSearch, buffer, length));
}

void CDeviceConfigWidget::onClearPboneInfoNum(int command, char *buffer, int length)
{
    onSaveDeviceConfig(command, buffer, length);
}

void CDeviceConfigWidget::onDeviceConfigUpdate(long device, int channel, int command, const char *record, int length,
                                               int result)
{
    // The buffer names the request; the library is done with it once it has answered.
    auto it = std::find_if(m_gets.begin(), m_gets.end(), [&](const Request &r) { return r.buffer.get() == record; });
    if (it == m_gets.end())
        return;        // not an answer to a request of this page
    takenOver(record); // written on the library's thread before its note was queued
    Request request = std::move(*it);
    m_gets.erase(it);
    // A successful encode read is followed by the rate tables of its two streams.
    RateTables *tables = nullptr;
    if (command == DeviceConfig_Encode && request.command == command && result > 0)
        tables = &m_rateTables.emplace_back(RateTables{device, channel, 2, false});
    if (request.relayed) {
        if (!request.stale && request.device == device && device == m_device && request.command == command)
            relayAnswer(request, length, result);
        return;
    }
    if (request.stale || request.device != device || request.channel != channel || request.command != command
        || device != m_device || channel != m_channel)
        return;
    if (command == DeviceConfig_DdnsStatus) {
        // The status is shown whatever the result: a failed read leaves the area as it was.
        if (configGetSucceeded(DeviceConfigCommand(command), result) && length > 0 && length <= request.length)
            std::memcpy(request.target, request.buffer.get(), size_t(length));
        emit updateDDNSStatus(device, channel, command, request.target, result);
        return;
    }
    if (!configGetSucceeded(DeviceConfigCommand(command), result)) {
        emit notifyUpdateConfigResult(command, result);
        emit updateConfig(command, device, channel, const_cast<char *>(""), 0);
        return;
    }
    if (!configReplyLengthAccepted(DeviceConfigCommand(command), length) || length > request.length) {
        // A record of another size changes nothing; the page stays covered.
        const int size = configReplySize(DeviceConfigCommand(command));
        warnOfRecordSize(device, channel, command, length, size < 0 ? request.length : size);
        return;
    }
    std::memcpy(request.target, request.buffer.get(), size_t(length));
    if (command == DeviceConfig_UserList) {
        emit updateUserManagerInfo(device, channel, command, request.target, result);
        return;
    }
    if (command == DeviceConfig_WifiSearch) {
        emit getSeviceWifiDevices(request.target);
        return;
    }
    if (command == DeviceConfig_ImportExport)
        emit updateDeviceExportConfig(device, channel, command, request.target, result);
    if (tables)
        tables->shown = true;
    emit updateConfig(command, device, channel, request.target, 1);
}

void CDeviceConfigWidget::onDeviceConfigSaved(long device, int channel, int command, int result)
{
    auto it = std::find_if(m_saves.begin(), m_saves.end(), [&](const Request &r) {
        return r.device == device && r.channel == channel && r.command == command;
    });
    if (it == m_saves.end())
        return; // a save that this page did not send
    const bool relayed = it->relayed;
    // A sent copy may hold a password; it does not outlive its answer.
    std::memset(it->buffer.get(), 0, size_t(it->length));
    m_saves.erase(it);
    if (relayed) {
        if (command == DeviceConfig_CameraAddress)
            emit updateDigitalChannelModifyDeviceIP(device, channel, command, result);
        return;
    }
    // A saved digital channel list changes what the channels show: their states are read again.
    if (command == DeviceConfig_DigitalChannels && result > 0 && CModelManager::exists())
        CModelManager::Instance()->requestDecoderStatus(device);
    // Requests of single network pages answer only those pages.
    switch (command) {
    case DeviceConfig_EmailTest:
        emit updateNetEmailTestResult(device, channel, result);
        return;
    case DeviceConfig_DdnsApply:
        emit updateDDNSStatus(device, channel, command, nullptr, result);
        return;
    case DeviceConfig_PushMessageClear:
        emit updateNetPMSClearPhoneInfoNum(result);
        return;
    default:
        break;
    }
    if (command >= DeviceConfig_AddUser && command <= DeviceConfig_DeleteGroup)
        emit updateUserManagerResult(device, channel, command, result);
    // The disk and import pages report their own results; a restart the device asks for is
    // always this page's question.
    if (command == DeviceConfig_OutputMode && result == kOverlayTitleTooLong)
        FancyMessageBox::showToast(tr("channel name is too long"));
    else if (command == DeviceConfig_Disk)
        emit updateSaveOpertionStorageInfoResult(device, channel, command, result);
    else if (command == DeviceConfig_ImportExport)
        emit updateDeviceImportConfigResult(device, channel, command, result);
    else if (result != kConfigSavedNeedsRestart)
        emit notifySaveConfigResult(command, result);
    if (result == kConfigSavedNeedsRestart)
        askRestart(device, result);
}

void CDeviceConfigWidget::askRestart(long device, int result)
{
    const QString text = tr("Save Config") + CGlobalLogic::errorText(result) + QLatin1Char(',')
                         + tr("Whether to restart immediately?");
    if (CMessageBox::question(QApplication::activeWindow(), tr("Prompt"), text, tr("Yes"), tr("No")) == 0)
        CGlobalLogic::Instance()->rebootDevice(device);
}

void CDeviceConfigWidget::onUpdateDeviceDisconnectStatus(long device, int state)
{
    if (device != m_device)
        return;
    Zabrel_DeviceInfo info;
    Zabrel_DeviceInfo::init(&info);
    if (CGlobalLogic::Instance()->getDeviceInfo(device, &info) > 0 && state == 1)
        emit bindDeviceChannel(device, m_channel);
    else
        emit bindDeviceChannel(0, 0);
}
