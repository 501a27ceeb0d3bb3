#include "CGlobalLogic.h"

#include <cstring>
#include <deque>
#include <memory>
#include <vector>

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QMetaType>
#include <QSet>

#include "CDeviceListFill.h"
#include "CGlobalData.h"
#include "CMainIni.h"
#include "CSqlLogManager.h"
#include "ClientUserName.h"
#include "IStartupWindows.h"
#include "TextCodec.h"
#include "zabrel_api_prerecord.h"

std::atomic<CGlobalLogic *> CGlobalLogic::s_instance{nullptr};
int CGlobalLogic::s_clientType = 0;

namespace {

constexpr int kMaxGroups = 128;
// The stores of one loading report their damage within a few milliseconds of each other.
constexpr int kDamageBurstMs = 300;
constexpr int kMaxGroupDevices = 512;
constexpr int kMaxSearchResults = 1024;

QByteArray local8(const QString &text)
{
    return text.toLocal8Bit();
}

} // namespace

void CGlobalLogic::setClientType(int clientType)
{
    s_clientType = clientType;
}

int CGlobalLogic::clientType()
{
    return s_clientType;
}

CGlobalLogic *CGlobalLogic::Instance()
{
    CGlobalLogic *logic = s_instance.load();
    if (logic == nullptr) {
        logic = new CGlobalLogic(s_clientType);
        s_instance.store(logic);
    }
    return logic;
}

void CGlobalLogic::UnInstance()
{
    CGlobalLogic *logic = s_instance.load();
    if (logic == nullptr)
        return;
    delete logic; // uninitialises the library first; no event arrives afterwards
    s_instance.store(nullptr);
}

bool CGlobalLogic::exists()
{
    return s_instance.load() != nullptr;
}

CGlobalLogic::CGlobalLogic(int clientType)
    : m_clientType(clientType)
    , m_fill(new CDeviceListFill(this))
    , m_damageSay(new QTimer(this))
{
    connect(m_fill, &CDeviceListFill::finished, this, &CGlobalLogic::localDevicesLoaded);
    m_damageSay->setSingleShot(true);
    m_damageSay->setInterval(kDamageBurstMs);
    connect(m_damageSay, &QTimer::timeout, this, [this] { startupWindows().showToast(m_damage.text()); });
    qRegisterMetaType<Zabrel_LanDeviceInfo>("Zabrel_LanDeviceInfo");
    qRegisterMetaType<Zabrel_DeviceInfo>("Zabrel_DeviceInfo");
    qRegisterMetaType<Zabrel_LogInfo>("Zabrel_LogInfo");
    qRegisterMetaType<Zabrel_RecordInfo>("Zabrel_RecordInfo");
    qRegisterMetaType<Zabrel_UserInfo>("Zabrel_UserInfo");
    qRegisterMetaType<Zabrel_DeviceGroupInfo>("Zabrel_DeviceGroupInfo");
    qRegisterMetaType<Zabrel_ProjectInfo>("Zabrel_ProjectInfo");
    qRegisterMetaType<Zabrel_AIFaceInfo_CV_Face *>("Zabrel_AIFaceInfo_CV_Face*");
    qRegisterMetaType<unsigned char *>("unsigned char*");
    qRegisterMetaType<intptr_t>("intptr_t");

    connect(this, &CGlobalLogic::updateDeviceStatus, this, &CGlobalLogic::onUpdateDeviceStatus);
    connect(this, &CGlobalLogic::updateRealPlayStatus, this, &CGlobalLogic::onUpdateRealPlayStatus);
    connect(this, &CGlobalLogic::closeVideoByDeviceDisConnect, this, &CGlobalLogic::onCloseVideoByDeviceDisConnect);
    connect(this, &CGlobalLogic::alarmInfo, this, &CGlobalLogic::onAlarmInfo);
    connect(this, &CGlobalLogic::notifyRebootResult, this, &CGlobalLogic::onNotifyRebootResult);

    // The record-plan program's build is client type 1.
    Zabrel_Client_Init(0, &CGlobalLogic::onClientEvent, this, clientType);
    // The record-plan program records every planned alarm: its channels keep the pre-alarm
    // video from the start.
    if (clientType != 0)
        Zabrel_Client_SetPreRecordTime(qMax(0, CMainIni::getPreRecordTime()));
}

CGlobalLogic::~CGlobalLogic()
{
    m_workers.waitForDone(); // each waits at most for its own exchange's time-out
    m_planWriter.waitForDone();
    Zabrel_Client_UnInit();
    CSqlLogManager::UnInstance();
}

// ---- Users and log-in ----

int CGlobalLogic::userLogin(const QString &name, const QString &password, int loginType, const char *server)
{
    QByteArray secret = local8(password);
    const int result = Zabrel_Client_UserLogin(local8(name).constData(), secret.constData(), loginType,
                                               server != nullptr ? server : "");
    secret.fill('\0');
    if (result >= 1)
        CMainIni::setLoginedUserFolder(loginedUserFolder());
    return result;
}

int CGlobalLogic::getLoginedUser(Zabrel_UserInfo *user)
{
    if (user == nullptr)
        return -1;
    return Zabrel_Client_GetLoginedUser(user);
}

QString CGlobalLogic::loginedUserFolder()
{
    Zabrel_UserInfo user{};
    if (Zabrel_Client_GetLoginedUser(&user) < 1 || user.Name[0] == '\0')
        return QString();
    const QByteArray name(user.Name, qsizetype(strnlen(user.Name, sizeof(user.Name))));
    std::memset(user.Password, 0, sizeof(user.Password));
    return userFolderFor(name, user.AccountType);
}

int CGlobalLogic::loadUsers()
{
    Zabrel_UserInfo user{};
    if (Zabrel_Client_GetFirstUser(&user) < 1)
        return 0;
    do {
        emit userAdded(user);
        std::memset(&user, 0, sizeof(user));
    } while (Zabrel_Client_GetNextUser(&user) >= 1);
    return 1;
}

int CGlobalLogic::addUser(const QString &name, const QString &password, int rights)
{
    const QByteArray n = local8(name);
    QByteArray p = local8(password);
    const int result = Zabrel_Client_AddUser(n.constData(), p.constData(), uint32_t(rights));
    if (result > 0) {
        Zabrel_UserInfo user{};
        user.ID = uint32_t(result);
        copyToField(user.Name, sizeof(user.Name), n);
        copyToField(user.Password, sizeof(user.Password), p);
        user.Type = 1;
        user.Right = uint32_t(rights);
        emit userAdded(user);
    }
    p.fill('\0');
    return result;
}

int CGlobalLogic::editUser(const QString &user, const QString &newName, const QString &newPassword, int rights)
{
    QByteArray p = local8(newPassword);
    const int result = Zabrel_Client_EditUser(local8(user).constData(), local8(newName).constData(), p.constData(),
                                              uint32_t(rights));
    p.fill('\0');
    return result;
}

bool CGlobalLogic::removeUser(const QString &name)
{
    return Zabrel_Client_RemoveUser(local8(name).constData()) != 0;
}

bool CGlobalLogic::getUserPower(int right)
{
    return Zabrel_Client_GetUserPower(right) != 0;
}

// ---- Groups and devices ----

int CGlobalLogic::loadLocalDevices()
{
    // The groups at once (the operator may add a device to any of them right away), the
    // devices in slices.
    emit clearAddedDevice();
    std::vector<Zabrel_DeviceGroupInfo> groups(kMaxGroups);
    int groupCount = kMaxGroups;
    std::deque<long> ids;
    if (getGroupList(groups.data(), &groupCount) >= 0) {
        std::vector<Zabrel_DeviceInfo> devices(kMaxGroupDevices);
        for (int g = 0; g < qBound(0, groupCount, kMaxGroups); ++g) {
            emit groupAdded(groups[size_t(g)]);
            for (auto &d : devices)
                Zabrel_DeviceInfo::init(&d);
            int count = kMaxGroupDevices;
            if (Zabrel_Client_GetLocalDeviceList(int32_t(groups[size_t(g)].ID), devices.data(), &count) < 0)
                continue;
            for (int i = 0; i < qBound(0, count, kMaxGroupDevices); ++i)
                ids.push_back(long(devices[size_t(i)].ID));
        }
    }
    m_fill->start(std::move(ids));
    return 0;
}

bool CGlobalLogic::localDevicesLoading() const
{
    return m_fill->running();
}

void CGlobalLogic::setLocalDeviceSliceMs(int ms)
{
    m_fill->setSliceMs(ms);
}

bool CGlobalLogic::waitForLocalDevices(int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    // The fill's own timer wakes the wait while it runs.
    while (m_fill->running() && t.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    return !m_fill->running();
}

int CGlobalLogic::getGroupList(Zabrel_DeviceGroupInfo *groups, int *count)
{
    if (groups == nullptr || count == nullptr)
        return -1;
    return Zabrel_Client_GetGroupList(groups, count);
}

int CGlobalLogic::getGroupInfo(int id, Zabrel_DeviceGroupInfo *group)
{
    if (group == nullptr)
        return -1;
    return Zabrel_Client_GetGroupInfo(id, group);
}

int CGlobalLogic::getLocalDeviceList(int group, Zabrel_DeviceInfo *devices, int *count)
{
    return Zabrel_Client_GetLocalDeviceList(group, devices, count);
}

int CGlobalLogic::getDeviceInfo(long id, Zabrel_DeviceInfo *device)
{
    if (device == nullptr)
        return -1;
    return Zabrel_Client_GetDeviceInfo(int32_t(id), device);
}

int CGlobalLogic::readDevice(long id, Zabrel_DeviceInfo *device)
{
    Zabrel_DeviceInfo::init(device);
    return getDeviceInfo(id, device);
}

int CGlobalLogic::getDeviceByID(const char *key, Zabrel_DeviceInfo *device)
{
    if (device == nullptr)
        return -1;
    return Zabrel_Client_GetDeviceByID(key, device);
}

int CGlobalLogic::getFirstDevice(Zabrel_DeviceInfo *device, int unused)
{
    return Zabrel_Client_GetFirstDevice(device, unused);
}

int CGlobalLogic::getNextDevice(Zabrel_DeviceInfo *device, int unused)
{
    return Zabrel_Client_GetNextDevice(device, unused);
}

int CGlobalLogic::addGroup(const QString &name)
{
    const QByteArray n = local8(name);
    const int result = Zabrel_Client_AddGroup(n.constData());
    if (result > 0) {
        Zabrel_DeviceGroupInfo group{};
        group.ID = uint32_t(result);
        copyToField(group.Name, sizeof(group.Name), n);
        emit groupAdded(group);
    }
    return result;
}

int CGlobalLogic::removeGroup(long id)
{
    Zabrel_DeviceGroupInfo group{};
    if (Zabrel_Client_GetGroupInfo(int32_t(id), &group) < 1)
        return 0;
    std::vector<Zabrel_DeviceInfo> devices(kMaxGroupDevices);
    int count = kMaxGroupDevices;
    if (Zabrel_Client_GetLocalDeviceList(int32_t(id), devices.data(), &count) < 1)
        count = 0;
    const auto removeTheGroup = [this, id] {
        const int result = Zabrel_Client_RemoveGroup(int32_t(id));
        if (result > 0)
            emit groupRemoved(id);
        return result;
    };
    if (count == 0)
        return removeTheGroup();
    // The devices first, each off the GUI thread (its log-out may wait on a device that no
    // longer answers); the group goes when the last of them has, so no device is ever left in
    // a group nobody lists.
    struct Removal
    {
        QSet<long> pending;
        bool failed = false;
        QMetaObject::Connection follow;
    };
    auto removal = std::make_shared<Removal>();
    for (int i = 0; i < count; ++i)
        removal->pending.insert(long(devices[size_t(i)].ID));
    removal->follow = connect(
        this, &CGlobalLogic::removeDeviceFinished, this, [removal, removeTheGroup](long device, int result) {
            const std::shared_ptr<Removal> held = removal; // outlives the disconnect
            if (!held->pending.remove(device))
                return;
            held->failed = held->failed || result < 0;
            if (!held->pending.isEmpty())
                return;
            QObject::disconnect(held->follow);
            if (!held->failed)
                removeTheGroup();
            else
                startupWindows().showToast(tr("The group is kept: a device in it could not be removed. Remove "
                                              "the group again later."));
        });
    for (int i = 0; i < count; ++i)
        removeDeviceLater(long(devices[size_t(i)].ID));
    return 1;
}

int CGlobalLogic::addDevice(int group, int addressType, const QString &address, int port, const QString &serial,
                            const QString &user, const QString &password, const QString &name, int protocol,
                            int channelCount, int deviceKind)
{
    QByteArray p = local8(password);
    int result;
    if (addressType == 0 || addressType == 5 || addressType == -1) {
        result = Zabrel_Client_AddDeviceByIP(local8(address).constData(), port, local8(user).constData(), p.constData(),
                                             protocol, local8(name).constData(), group, channelCount, deviceKind);
    } else if (addressType == 4) {
        result = Zabrel_Client_AddDeviceByUUID(local8(serial).constData(), local8(user).constData(), p.constData(),
                                               protocol, local8(name).constData(), group);
    } else {
        result = Zabrel_Client_AddDeviceByID(local8(serial).constData(), local8(user).constData(), p.constData(),
                                             protocol, local8(name).constData(), group);
    }
    p.fill('\0');
    return announceAddedDevice(result);
}

int CGlobalLogic::announceAddedDevice(int result)
{
    if (result > 0) {
        Zabrel_DeviceInfo device;
        const int read = readDevice(result, &device);
        if (read < 1)
            return read;
        emit deviceAdded(device);
    }
    return result;
}

void CGlobalLogic::addDeviceLater(int group, int addressType, const QString &address, int port, const QString &serial,
                                  const QString &user, const QString &password, const QString &name, int protocol,
                                  int channelCount, int deviceKind, std::function<void(int)> done)
{
    const bool byKey = !(addressType == 0 || addressType == 5 || addressType == -1 || addressType == 4);
    Zabrel_UserInfo account{};
    getLoginedUser(&account);
    std::memset(account.Password, 0, sizeof account.Password);
    if (!byKey || account.AccountType != 1) {
        const int result = addDevice(group, addressType, address, port, serial, user, password, name, protocol,
                                     channelCount, deviceKind);
        if (done)
            done(result);
        return;
    }
    // Only the bind waits on the cloud; the device is stored here, where deviceAdded is emitted
    // before anything its log-in raises can reach the GUI.
    struct Request
    {
        QByteArray key, user, password, name;
        ~Request() { password.fill('\0'); }
    };
    auto request = std::make_shared<Request>(Request{local8(serial), local8(user), local8(password), local8(name)});
    callAsync(
        [request] {
            return Zabrel_Client_BindDeviceToCloud(request->key.constData(), request->user.constData(),
                                                   request->password.constData(), request->name.constData());
        },
        [this, request, protocol, group, done](int bound) {
            int result = bound;
            if (bound >= 1) {
                result = announceAddedDevice(Zabrel_Client_AddBoundDeviceByID(request->key.constData(),
                                                                              request->user.constData(),
                                                                              request->password.constData(), protocol,
                                                                              request->name.constData(), group));
            }
            if (done)
                done(result);
        });
}

int CGlobalLogic::editDevice(long id, Zabrel_DeviceInfo *device)
{
    stopDevicePreview(id);
    return Zabrel_Client_EditDevice(int32_t(id), device);
}

int CGlobalLogic::removeDevice(long id)
{
    Zabrel_DeviceInfo device;
    const int read = readDevice(id, &device);
    if (read < 1)
        return read;
    const int result = Zabrel_Client_RemoveDevice(int32_t(id));
    if (result >= 0)
        emit deviceRemoved(device);
    return result;
}

void CGlobalLogic::removeDeviceLater(long id)
{
    Zabrel_DeviceInfo device;
    const int read = readDevice(id, &device);
    if (read < 1) {
        QMetaObject::invokeMethod(
            this, [this, id, read] { emit removeDeviceFinished(id, read); }, Qt::QueuedConnection);
        return;
    }
    callAsync([id] { return Zabrel_Client_RemoveDevice(int32_t(id)); },
              [this, id, device](int result) {
                  if (result >= 0)
                      emit deviceRemoved(device);
                  emit removeDeviceFinished(id, result);
              });
}

void CGlobalLogic::searchDevice(int timeoutMs, bool includeAdded, int ipv6)
{
    std::vector<Zabrel_LanDeviceInfo> found(kMaxSearchResults);
    for (auto &r : found)
        Zabrel_LanDeviceInfo::init(&r);
    int count = kMaxSearchResults;
    Zabrel_Client_SearchDevice(found.data(), &count, uint8_t(includeAdded ? 1 : 0), timeoutMs, ipv6);
    emit searchDeviceStarted();
    for (int i = 0; i < count && i < kMaxSearchResults; ++i)
        emit searchedOneDevice(found[size_t(i)], ipv6);
    emit searchDeviceEnded();
}

int CGlobalLogic::getLanDeviceInfo(const QString &key, Zabrel_LanDeviceInfo *record)
{
    if (record == nullptr)
        return -1;
    return Zabrel_Client_GetLanDeviceInfo(key, record);
}

int CGlobalLogic::searchWifiDevices(long device, int channel, char *buffer)
{
    return Zabrel_Client_SearchWifiDevices(int32_t(device), channel, buffer);
}

int CGlobalLogic::modifyIPWithoutLogin(const char *key, const char *address, int port, const char *mask,
                                       const char *gateway, const char *user, const char *password)
{
    return Zabrel_Client_ModifyIPWithoutLogin(key, address, port, mask, gateway, user, password);
}

int CGlobalLogic::getAutoGetAddress(long device, Zabrel_LanDeviceInfo *record)
{
    return Zabrel_Client_GetAutoGetAddress(int32_t(device), record);
}

int CGlobalLogic::modifyDeviceIP(long device, IpChangeRequest *request)
{
    return Zabrel_Client_ModifyDeviceIP(int32_t(device), request);
}

int CGlobalLogic::writeModifyIPLog(long device)
{
    if (device < 1)
        return 0;
    Zabrel_DeviceInfo record;
    const int read = readDevice(device, &record);
    if (read >= 1)
        writeOperationLog(26, -1, -1, -1, QString());
    return read;
}

int CGlobalLogic::enableAutoModifyIP(bool enable)
{
    return Zabrel_Client_EnableAutoModDeviceIP(uint8_t(enable ? 1 : 0));
}

int CGlobalLogic::getVendorCap()
{
    return Zabrel_Client_GetVendorCap();
}

int CGlobalLogic::getPlatformCap()
{
    return Zabrel_Client_GetPlatformCap();
}

int CGlobalLogic::getOemDeviceStatusInfo(long device)
{
    return Zabrel_Client_GetOemDeviceStatusInfo(int32_t(device));
}

int CGlobalLogic::getOemDeviceStatusBlock(long device, QByteArray *block)
{
    QByteArray copy(232, '\0');
    const int n = Zabrel_Client_GetOemDeviceStatusBlock(int32_t(device), copy.data(), int32_t(copy.size()));
    copy.truncate(qMax(0, n));
    if (block)
        *block = copy;
    return qMax(0, n);
}

// ---- Operation log ----

void CGlobalLogic::writeOperationLog(int subType, long device, int channel, int wordAfterName, const QString &info,
                                     int infoBytes)
{
    if (!writesLogs())
        return;
    if (!CSqlLogManager::exists() && loginedUserFolder().isEmpty())
        return; // nobody logged in: there is no log yet
    Zabrel_LogInfo entry{};
    entry.LogType = 0;
    entry.SubLogType = uint32_t(subType);
    CSqlLogManager::setRecordTime(&entry, QDateTime::currentDateTime());
    entry.DeviceID = uint32_t(int32_t(device));
    entry.ChannelID = uint32_t(int32_t(channel));
    entry.Unused112 = uint32_t(int32_t(wordAfterName));
    copyToField(entry.Info, size_t(qBound(1, infoBytes + 1, int(sizeof(entry.Info)))), info);
    CSqlLogManager::Instance()->addLog(entry);
}

void CGlobalLogic::logPlayback(long device, int channel, int kind, int textIndex)
{
    if (device < 1)
        return;
    {
        std::lock_guard<std::mutex> guard(m_playbackLock);
        m_playbackDevice = int(device);
        m_playbackChannel = channel;
    }
    const int subType = kind == 0 ? 9 : (kind == 1 ? 10 : 0);
    QString text;
    if (textIndex == 0)
        text = tr("Local Playback");
    else if (textIndex == 1)
        text = tr("Device Playback");
    else
        text = tr("Unknow");
    writeOperationLog(subType, device, channel, int(device), text);
}
