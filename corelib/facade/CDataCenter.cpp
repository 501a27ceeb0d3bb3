/*
 * Runs the facade over the user, group and device stores. A local or cloud log-in goes from
 * userLogin through switchUser, which sets the user and releases the old stores, to startLoader,
 * whose thread runs the load steps and reports a complete pass. Device and group changes are
 * checked here before they reach the store, and log-ins and log-outs go to the login service when
 * one is set. m_loaderMutex keeps passes, user switches and list copies apart, m_threadLock guards
 * the loader thread's state and m_userLock the logged-in user. UnInstance ends the loader and
 * waits for holds before deleting.
 */
#include "CDataCenter.h"

#include "CWriteLogThread.h"

#include <chrono>
#include <cstring>
#include <memory>

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>
#include <QSemaphore>

#include "CDeviceInfoManager.h"
#include "CTourInfoManager.h"
#include "CUserInfoManager.h"
#include "CViewProjectInfoManager.h"
#include "ClientUserName.h"
#include "DeviceRowRules.h"
#include "FacadeEvents.h"
#include "ICloudClient.h"
#include "IDeviceLoginService.h"
#include "KovalinLog.h"
#include "OwnerOnly.h"
#include "StoreEvents.h"
#include "StoreText.h"
#include "ZabrelClientError.h"

CDataCenter *CDataCenter::s_instance = nullptr;

namespace {
QMutex s_instanceLock;
// The facade that holds are given and how many holds run. A lock of its own, so that a hold
// never waits for a facade being made or deleted under s_instanceLock.
std::mutex s_heldLock;
// Signalled when s_holds falls to 0; UnInstance waits on it before deleting the facade.
std::condition_variable s_holdsEnded;
CDataCenter *s_heldFacade = nullptr;
int s_holds = 0;

constexpr int kCloudPort = 15010;
constexpr int kCloudTimeoutMs = 5000;
constexpr int kCloudDeviceRoom = 100;
constexpr int kLoaderStopMs = 1000;
constexpr int kLoaderLastWaitMs = 30000;
constexpr int kSerialRemovalWaitMs = 5000;
constexpr int kAddProbeMs = 100;

// The size is deduced from the array, so the length cannot differ from the field's, and a plain
// pointer does not compile.
template <size_t N> QByteArray text(const char (&field)[N])
{
    return fieldText(field, N);
}
template <size_t N> void setText(char (&field)[N], const QByteArray &value)
{
    storeTextToField(field, N, value);
}

// Splits "serial_MAC" as the cloud-serial exports write it: a non-empty serial before the first
// underscore and a non-empty MAC text up to the first white space, each at most 31 characters.
bool splitSerialKey(const QByteArray &key, QByteArray *serial, QByteArray *mac)
{
    const int underscore = key.indexOf('_');
    // Covers both a missing underscore (-1) and an empty serial (0).
    if (underscore <= 0)
        return false;
    // Only the first underscore splits: "AB12_00-1F x" gives serial "AB12" and MAC "00-1F", while
    // "A_B_C" gives "A" and "B_C".
    QByteArray rest = key.mid(underscore + 1);
    int end = 0;
    while (end < rest.size() && !std::isspace(static_cast<unsigned char>(rest.at(end))))
        ++end;
    *serial = key.left(underscore).left(31);
    *mac = rest.left(end).left(31);
    return !mac->isEmpty();
}
} // namespace

CDataCenter *CDataCenter::instance()
{
    QMutexLocker lock(&s_instanceLock);
    if (!s_instance) {
        s_instance = new CDataCenter();
        // Taken inside s_instanceLock, the same order as in UnInstance; the reverse order
        // elsewhere could deadlock.
        std::lock_guard<std::mutex> held(s_heldLock);
        s_heldFacade = s_instance;
    }
    return s_instance;
}

// Counts a hold only when there is a facade to hold. Reading the pointer and raising the count
// happen under one lock, so UnInstance cannot delete the facade in between.
CDataCenter::Held::Held()
{
    std::lock_guard<std::mutex> lock(s_heldLock);
    m_facade = s_heldFacade;
    if (m_facade)
        ++s_holds;
}

CDataCenter::Held::~Held()
{
    // A hold that got no facade was never counted, so it must not lower the count.
    if (!m_facade)
        return;
    std::lock_guard<std::mutex> lock(s_heldLock);
    if (--s_holds == 0)
        s_holdsEnded.notify_all();
}

CDataCenter *CDataCenter::existing()
{
    QMutexLocker lock(&s_instanceLock);
    return s_instance;
}

// True when no loader thread can touch the facade any more, which includes the case without a
// facade. The instance lock is given up before the wait, because load steps may need it.
bool CDataCenter::endLoaderOfInstance()
{
    CDataCenter *facade;
    {
        QMutexLocker lock(&s_instanceLock);
        facade = s_instance;
    }
    return !facade || facade->endLoader();
}

void CDataCenter::UnInstance()
{
    // The loader's steps call instance(): wait for it without the instance lock, or the two
    // would wait for each other.
    const bool ended = endLoaderOfInstance();
    QMutexLocker lock(&s_instanceLock);
    {
        std::unique_lock<std::mutex> held(s_heldLock);
        // Cleared before the wait: new holds now get null, so the count can only fall and the wait
        // is not prolonged by newcomers. A thread that itself has a hold must not call UnInstance,
        // or it waits for itself.
        s_heldFacade = nullptr;
        s_holdsEnded.wait(held, [] { return s_holds == 0; });
    }
    // When the loader could not be ended, its detached thread may still use the facade, so the
    // object is left alive and only the pointer is dropped.
    if (ended)
        delete s_instance;
    s_instance = nullptr;
}

// Runs under s_instanceLock, which is not recursive, so nothing called from here may call
// instance() or existing(). The built-in steps are added first because they set the order of the
// pass.
CDataCenter::CDataCenter()
{
    CWriteLogThread::instance(); // the run's error log exists from initialisation on
    addBuiltInSteps();
    addRecordingSteps();
    plugAlarmSteps();
    loadUsers();
}

// UnInstance still holds s_instanceLock here, so nothing reached from this destructor may call
// instance() or existing().
CDataCenter::~CDataCenter()
{
    // UnInstance deletes the facade only once its loader thread has ended.
    if (m_userConfigLoaded)
        saveUserConfig();
    CDeviceInfoManager::UnInstance();
    // Views, tours, record plans, record-file index and alarm settings release their stores
    // through their load steps' release functions, in the shut-down order.
    m_loaderPass.releaseAll();
    destroyRecordingStores();
    CUserInfoManager::UnInstance();
    CDeviceInfoManager::freeRetiredRecords();
    CWriteLogThread::UnInstance();
}

void CDataCenter::addBuiltInSteps()
{
    // The order of the pass. Steps whose stores come later do nothing until those stores
    // replace them.
    m_loaderPass.addStep(
        QStringLiteral("groups"), [] { CDeviceInfoManager::instance()->readAllGroups(); },
        [] { CDeviceInfoManager::releaseForUserSwitch(); });
    m_loaderPass.addStep(QStringLiteral("record plans"));
    m_loaderPass.addStep(QStringLiteral("devices"), [this] {
        CDeviceInfoManager *store = CDeviceInfoManager::instance();
        store->readAllDevices();
        store->firstDevice(); // writes the device count to the error log
        // The sweep starts after the devices have been read, so that it has a list to work on.
        // Without a login service the devices are only loaded.
        if (IDeviceLoginService *service = deviceLoginService())
            service->startSweep();
    });
    m_loaderPass.addStep(
        QStringLiteral("views"), [this] { readViewProjects(); }, [] { CViewProjectInfoManager::UnInstance(); });
    m_loaderPass.addStep(
        QStringLiteral("tours"), [this] { readTours(); }, [] { CTourInfoManager::UnInstance(); });
    m_loaderPass.addStep(QStringLiteral("alarm link"));
    m_loaderPass.addStep(QStringLiteral("backup plans"));
    m_loaderPass.addStep(QStringLiteral("user settings"));
    m_loaderPass.addStep(QStringLiteral("window plans"));
    m_loaderPass.addStep(QStringLiteral("alarm settings"));
    m_loaderPass.addStep(QStringLiteral("record model"), [] { startRecordModel(); });
}

void CDataCenter::setDeviceLoginService(IDeviceLoginService *service)
{
    m_loginService.store(service);
}

void CDataCenter::setCloudClient(ICloudClient *client)
{
    m_cloudClient.store(client);
}

// ---------------------------------------------------------------------------------------------
// Users and log-in

bool CDataCenter::loadUsers()
{
    return CUserInfoManager::instance()->readAllUsers();
}

void CDataCenter::getLoginedUser(Zabrel_UserInfo *out) const
{
    QMutexLocker lock(&m_userLock);
    *out = m_loginedUser;
}

void CDataCenter::setLoginedUser(const Zabrel_UserInfo &user)
{
    QMutexLocker lock(&m_userLock);
    // The record, the account type and the folder change under one lock, so userFolder() cannot
    // return a folder that belongs to a different user than getLoginedUser() reports.
    m_loginedUser = user;
    m_accountType.store(user.AccountType);
    m_userFolder = userFolderFor(text(user.Name), user.AccountType);
}

QString CDataCenter::userFolder() const
{
    QMutexLocker lock(&m_userLock);
    return m_userFolder;
}

void CDataCenter::switchUser(const Zabrel_UserInfo &user)
{
    // The loader mutex keeps a running pass from reading stores that are being released.
    QMutexLocker loader(&m_loaderMutex);
    Zabrel_UserInfo previous;
    getLoginedUser(&previous);
    // The stores stay open only when the same local user logs in again. An empty previous name
    // means nobody was logged in, and a cloud account on either side always releases them, even
    // under an equal name.
    const bool sameStores = previous.Name[0] != 0 && previous.AccountType == 0 && user.AccountType == 0
                            && text(previous.Name) == text(user.Name);
    // The new user is set first: a store that another thread (the relogin thread, say) opens
    // while the old ones are released then opens the new user's files, never the old user's.
    // Also lets go of a store that a call before the first log-in created without a folder.
    setLoginedUser(user);
    if (!sameStores)
        m_loaderPass.releaseAll();
}

// Returns 1 on success, 0 for an unknown kind and otherwise an error code. Both branches do what
// can fail first and call switchUser last, so a refused log-in leaves the current user and his
// data in place.
int32_t CDataCenter::userLogin(const char *name, const char *password, int32_t kind, const char *server)
{
    if (kind == 2)
        return ZabrelClient_NotSupported;
    if (kind != 0 && kind != 1)
        return 0;
    if (!name || !password)
        return ZabrelClient_InvalidParam;
    const QByteArray userName(name);

    if (kind == 0) {
        if (!isAcceptableUserName(userName))
            return ZabrelClient_InvalidParam;
        CUserInfoManager *users = CUserInfoManager::instance();
        // Checked before the lookup, so that an unreadable or empty user store is not reported as
        // a user who does not exist.
        if (users->damaged() || users->holdsNoUser())
            return kStoreDamagedResult;
        const std::optional<Zabrel_UserInfo> stored = findUser(userName);
        if (!stored)
            return ZabrelClient_UserNotExist;
        if (users->isDamaged(stored->ID))
            return kStoreDamagedResult;
        if (text(stored->Password) != QByteArray(password))
            return ZabrelClient_InvalidPassword;
        Zabrel_UserInfo current;
        getLoginedUser(&current);
        // The account type is compared too: a cloud account with the same name has its own folder
        // and does not count as this user.
        if (current.AccountType == 0 && current.Name[0] && text(current.Name) == userName)
            return 1; // the user's data stays loaded
        const QString folder = userFolderFor(userName, 0);
        if (folder.isEmpty() || !makeOwnerOnlyFolder(folder))
            return ZabrelClient_Failure;
        switchUser(*stored);
        startLoader();
        return 1;
    }

    // Cloud account: the user is set only once the cloud service has accepted the account.
    if (!server)
        return ZabrelClient_InvalidParam;
    if (!isAcceptableUserName(userName))
        return ZabrelClient_InvalidParam;
    ICloudClient *cloud = cloudClient();
    if (!cloud)
        return ZabrelClient_ConnectServerError;
    const int32_t init = cloud->init(server, kCloudPort, kCloudTimeoutMs);
    if (init <= 0)
        return mapSdkError(init);
    std::vector<CloudDeviceEntry> entries(kCloudDeviceRoom);
    // Zeroed so that a field the cloud client leaves unfilled reads as empty text below.
    std::memset(static_cast<void *>(entries.data()), 0, entries.size() * sizeof(CloudDeviceEntry));
    const int32_t found = cloud->getDeviceByUserName(entries.data(), kCloudDeviceRoom, name, password);
    if (found < 0)
        return mapSdkError(found);
    const QString folder = userFolderFor(userName, 1);
    if (folder.isEmpty() || !makeOwnerOnlyFolder(folder))
        return ZabrelClient_Failure;

    Zabrel_UserInfo user{};
    user.ID = 2;
    setText(user.Name, userName);
    setText(user.Password, QByteArray(password));
    user.AccountType = 1;
    user.Type = 1;
    user.Right = 65535;
    // Must come before the devices are added, or they would go into the previous user's store.
    switchUser(user);
    // The reported number may exceed the room in the buffer: with 140 found, only the first 100
    // entries are read.
    for (int i = 0; i < std::min<int32_t>(found, kCloudDeviceRoom); ++i) {
        const CloudDeviceEntry &entry = entries[static_cast<size_t>(i)];
        Zabrel_DeviceInfo device;
        CDeviceInfoManager::initDeviceInfo(&device);
        // The one rule of a device row wants a name and a user: a device the cloud lists without
        // an alias is named after its serial, one without a log-in name keeps the default user,
        // as the add exports do for a name or user not given.
        const QByteArray serial = fieldText(entry.deviceId, sizeof entry.deviceId);
        const QByteArray alias = fieldText(entry.alias, sizeof entry.alias);
        const QByteArray userName = fieldText(entry.userName, sizeof entry.userName);
        setText(device.CloudID, serial);
        setText(device.Name, alias.isEmpty() ? serial : alias);
        if (!userName.isEmpty())
            setText(device.UserName, userName);
        setText(device.Password, fieldText(entry.password, sizeof entry.password));
        device.Reserved404 = 1;
        device.LoginType = 2;
        device.DeviceType = 2;
        device.GroupID = 0;
        addDevice(&device, 1); // a device the facade refuses is skipped
    }
    // Started after the loop, so the pass reads a device store that already has the cloud's
    // devices.
    startLoader();
    return 1;
}

std::optional<Zabrel_UserInfo> CDataCenter::firstUser()
{
    return CUserInfoManager::instance()->firstUser();
}

std::optional<Zabrel_UserInfo> CDataCenter::nextUser()
{
    return CUserInfoManager::instance()->nextUser();
}

std::optional<Zabrel_UserInfo> CDataCenter::findUser(const QByteArray &name) const
{
    return CUserInfoManager::instance()->findUser(name);
}

int32_t CDataCenter::addUser(const QByteArray &name, const QByteArray &password, uint32_t rights)
{
    if (!isAcceptableUserName(name))
        return ZabrelClient_InvalidParam;
    Zabrel_UserInfo user{};
    setText(user.Name, name);
    setText(user.Password, password);
    user.Type = 1;
    user.Right = rights;
    return CUserInfoManager::instance()->insertUser(user);
}

int32_t CDataCenter::removeUser(const QByteArray &name)
{
    return CUserInfoManager::instance()->deleteUser(name) ? 1 : 0;
}

// Returns 1 when the user was changed. A new name takes the longer way: the folder is moved first,
// then the store is updated, and the folder goes back if the store refuses.
int32_t CDataCenter::editUser(const QByteArray &name, const Zabrel_UserInfo *changed)
{
    const std::optional<Zabrel_UserInfo> stored = findUser(name);
    if (!stored)
        return CUserInfoManager::instance()->damaged() ? kStoreDamagedResult : ZabrelClient_UserNotExist;
    if (!changed || !isAcceptableUserName(text(changed->Name)))
        return ZabrelClient_InvalidParam;
    const QByteArray newName = text(changed->Name);
    if (newName == name)
        return CUserInfoManager::instance()->updateUser(stored->ID, *changed);
    // A renamed user keeps his devices, views, schemes, maps and logs: his folder moves with
    // the name. The rename is refused, with the store unchanged, when the folder cannot move.
    if (const std::optional<Zabrel_UserInfo> other = findUser(newName); other && other->ID != stored->ID)
        return ZabrelClient_UserNameTaken;
    Zabrel_UserInfo logined;
    getLoginedUser(&logined);
    if (logined.AccountType == 0 && text(logined.Name) == name)
        return ZabrelClient_Failure; // his stores are open on the folder
    const QString from = userFolderFor(name, 0);
    const QString to = userFolderFor(newName, 0);
    if (from.isEmpty() || to.isEmpty())
        return ZabrelClient_Failure;
    // The folder is made at the first log-in, so a user who has never logged in may have none;
    // then only the store changes.
    const bool moves = QFileInfo::exists(from);
    if (QFileInfo::exists(to)) {
        // A folder left under the new name (a removed user's, say) is never taken over.
        qCWarning(lcKvApi) << "CDataCenter::editUser: a folder already holds the new name" << to;
        return ZabrelClient_Failure;
    }
    if (moves && !QDir().rename(from, to)) {
        qCWarning(lcKvApi) << "CDataCenter::editUser: the user folder could not be moved" << from << to;
        return ZabrelClient_Failure;
    }
    const int32_t result = CUserInfoManager::instance()->updateUser(stored->ID, *changed);
    // Undoes the move, so that the folder still matches the name the store has kept.
    if (result != 1 && moves && !QDir().rename(to, from))
        qCWarning(lcKvApi) << "CDataCenter::editUser: the user folder could not be moved back" << to << from;
    return result;
}

int32_t CDataCenter::getUserPower(int32_t bit) const
{
    QMutexLocker lock(&m_userLock);
    // The cast and the remainder keep the shift within 0..31, as shifting a 32-bit value by 32 or
    // more is undefined. Bit 33 reads bit 1, and -1 reads bit 31. With Right 65535, bits 0 to 15
    // give 1 and bit 16 gives 0.
    const uint32_t shift = static_cast<uint32_t>(bit) % 32u;
    return (m_loginedUser.Right >> shift) & 1u;
}

// ---------------------------------------------------------------------------------------------
// The loader pass

void CDataCenter::startLoader()
{
    std::lock_guard<std::mutex> lock(m_threadLock);
    if (m_shuttingDown)
        return;
    if (m_loaderRunning) {
        // Requests made during a pass are merged: three calls while one pass runs lead to a single
        // further pass, which sees the newest user.
        m_passPending = true;
        return;
    }
    // A thread that has ended stays joinable, and assigning a new one over it would terminate the
    // process.
    if (m_loaderThread.joinable())
        m_loaderThread.join(); // the previous pass has ended
    m_loaderRunning = true;
    m_loaderThread = std::thread([this] { loaderThreadBody(); });
}

void CDataCenter::loaderThreadBody()
{
    for (;;) {
        loadAll();
        std::lock_guard<std::mutex> lock(m_threadLock);
        // The pending flag and the running flag are handled under one lock. A startLoader call
        // therefore either is seen here or finds m_loaderRunning false and starts a new thread; no
        // request falls between.
        if (m_passPending) {
            m_passPending = false;
            continue;
        }
        m_loaderRunning = false;
        m_threadEnded.notify_all();
        return;
    }
}

// True once the thread has ended, false when it had to be given up. The waits add up to at most
// about 31 seconds: 1 s, a log entry, then 30 s.
bool CDataCenter::endLoader()
{
    {
        std::lock_guard<std::mutex> lock(m_threadLock);
        // An earlier call has already given the thread up, so there is nothing left to wait for.
        if (m_loaderAbandoned)
            return false;
        m_shuttingDown = true; // no pass starts from now on
        m_passPending = false;
    }
    // loadAll passes this flag to the pass as its stop test; it is set before the wait so that the
    // pass can end early.
    m_stopPass = true;
    if (!stopLoader(kLoaderStopMs)) {
        writeStoreLog(QStringLiteral("loader pass still running at shut-down, waiting for it"));
        if (!stopLoader(kLoaderLastWaitMs)) {
            std::lock_guard<std::mutex> lock(m_threadLock);
            if (m_loaderThread.joinable())
                m_loaderThread.detach();
            // The detached thread still runs on this object, so the flag makes later calls return
            // false too, and UnInstance then does not delete it.
            m_loaderAbandoned = true;
            return false;
        }
    }
    return true;
}

bool CDataCenter::stopLoader(int ms)
{
    std::unique_lock<std::mutex> lock(m_threadLock);
    // Waits on the flag and not on the thread, because std::thread has no join with a time limit.
    if (!m_threadEnded.wait_for(lock, std::chrono::milliseconds(ms), [this] { return !m_loaderRunning; }))
        return false;
    // Joining under m_threadLock cannot deadlock: the thread clears the flag and releases the lock
    // as its last use of it.
    if (m_loaderThread.joinable())
        m_loaderThread.join();
    return true;
}

void CDataCenter::loadAll()
{
    bool complete;
    {
        // Declared before the lock, and so destroyed after it; swapping the two lines would raise
        // the events with the loader mutex still held.
        DeferredStoreEvents storeEvents; // raised once the loader mutex is released
        QMutexLocker lock(&m_loaderMutex);
        complete = m_loaderPass.run([this] { return m_stopPass.load(); });
    }
    // A pass cut short by the stop test reports nothing, since some stores may not have been read.
    if (complete)
        raiseDataLoaded();
}

// ---------------------------------------------------------------------------------------------
// Devices and groups

Zabrel_DeviceInfo *CDataCenter::getDeviceById(uint32_t id) const
{
    return CDeviceInfoManager::instance()->getDevice(id);
}

// Fills the caller's own record, for callers that must not depend on a pointer from the store.
bool CDataCenter::copyDeviceById(uint32_t id, Zabrel_DeviceInfo *out) const
{
    return CDeviceInfoManager::instance()->copyDevice(id, out);
}

Zabrel_DeviceInfo *CDataCenter::findDeviceByName(const QByteArray &name) const
{
    return CDeviceInfoManager::instance()->findDeviceByName(name);
}

Zabrel_DeviceInfo *CDataCenter::findDeviceByCloudSerial(const QByteArray &text) const
{
    return CDeviceInfoManager::instance()->findDeviceByCloudSerial(text);
}

Zabrel_DeviceInfo *CDataCenter::findDeviceByCloudId(const QByteArray &cloudId) const
{
    return CDeviceInfoManager::instance()->findDeviceByCloudId(cloudId);
}

Zabrel_DeviceInfo *CDataCenter::deviceByLoginHandle(int32_t handle) const
{
    return CDeviceInfoManager::instance()->findDeviceByLoginHandle(handle);
}

Zabrel_DeviceInfo *CDataCenter::deviceByUpgradeHandle(uint32_t handle) const
{
    return CDeviceInfoManager::instance()->findDeviceByUpgradeHandle(handle);
}

Zabrel_DeviceInfo *CDataCenter::deviceAt(int index) const
{
    return CDeviceInfoManager::instance()->deviceAt(index);
}

std::vector<uint32_t> CDataCenter::deviceIds() const
{
    return CDeviceInfoManager::instance()->deviceIds();
}

int CDataCenter::deviceCount() const
{
    return CDeviceInfoManager::instance()->deviceCount();
}

Zabrel_DeviceInfo *CDataCenter::firstDevice()
{
    return CDeviceInfoManager::instance()->firstDevice();
}

Zabrel_DeviceInfo *CDataCenter::nextDevice()
{
    return CDeviceInfoManager::instance()->nextDevice();
}

Zabrel_DeviceGroupInfo *CDataCenter::getGroup(uint32_t id) const
{
    return CDeviceInfoManager::instance()->getGroup(id);
}

Zabrel_DeviceGroupInfo *CDataCenter::firstGroup()
{
    return CDeviceInfoManager::instance()->firstGroup();
}

Zabrel_DeviceGroupInfo *CDataCenter::nextGroup()
{
    return CDeviceInfoManager::instance()->nextGroup();
}

int32_t CDataCenter::copyGroupList(Zabrel_DeviceGroupInfo *buffer, int32_t *count)
{
    // On input *count is the room in the buffer, on output the number of groups written. On a
    // refused call it stays unchanged.
    if (!buffer || !count || *count < 1)
        return ZabrelClient_InvalidParam;
    QMutexLocker lock(&m_loaderMutex);
    CDeviceInfoManager *store = CDeviceInfoManager::instance();
    int32_t copied = 0;
    for (const Zabrel_DeviceGroupInfo *g : store->allGroups()) {
        if (copied >= *count)
            break;
        buffer[copied++] = *g;
    }
    *count = copied;
    return copied;
}

int32_t CDataCenter::copyDeviceList(uint32_t groupId, Zabrel_DeviceInfo *buffer, int32_t *count)
{
    if (!buffer || !count || *count < 1) {
        writeStoreLog(QStringLiteral("Zabrel_Client_GetLocalDeviceList failed, invalid param"));
        return ZabrelClient_InvalidParam;
    }
    // Waits for a running pass or user switch, so the list is not copied while the stores are
    // being filled or released.
    QMutexLocker lock(&m_loaderMutex);
    CDeviceInfoManager *store = CDeviceInfoManager::instance();
    int32_t copied = 0;
    for (const Zabrel_DeviceInfo *d : store->allDevices()) {
        // Only matching devices use up room: with *count 2 and three devices in the group, the
        // first two are copied and the result is 2.
        if (copied >= *count)
            break;
        if (d->GroupID == groupId)
            buffer[copied++] = *d;
    }
    *count = copied;
    return copied;
}

// Returns the new group's id, 0 when the store refuses it, or an error code when the name is
// taken. In that last case the caller's ID is also set to the largest 32-bit value.
int32_t CDataCenter::addGroup(Zabrel_DeviceGroupInfo *group)
{
    CDeviceInfoManager *store = CDeviceInfoManager::instance();
    if (store->findGroupByName(text(group->Name))) {
        group->ID = static_cast<uint32_t>(-1);
        return ZabrelClient_GroupExist;
    }
    if (!store->insertGroup(group))
        return 0;
    return static_cast<int32_t>(group->ID);
}

int32_t CDataCenter::removeGroup(uint32_t id)
{
    // The group's devices go into listed groups (the default group while it has room), as the
    // load places devices of a group that has no row: none is left in a group nobody lists.
    CDeviceInfoManager *store = CDeviceInfoManager::instance();
    // The ids are noted before the group goes, because placing the devices elsewhere changes the
    // GroupID they are found by.
    std::vector<uint32_t> members;
    for (const Zabrel_DeviceInfo *d : store->allDevices()) {
        if (d->GroupID == id)
            members.push_back(d->ID);
    }
    if (!store->deleteGroup(id))
        return 0;
    if (!members.empty()) {
        store->placeUnlistedDevices();
        for (uint32_t device : members)
            raiseDeviceChanged(device);
    }
    return 1;
}

// Returns the new device's id, 0 when the store refuses the row, or an error code. The checks run
// before insertDevice, so a refused device changes nothing in the store. The second parameter is
// not used.
int32_t CDataCenter::addDevice(Zabrel_DeviceInfo *device, int32_t)
{
    CDeviceInfoManager *store = CDeviceInfoManager::instance();
    // The one rule of a device row: what it takes, the device list's export and import carry.
    const QString problem = DeviceRowRules::problem(DeviceRowRules::rowOf(*device), [](qlonglong) { return true; });
    if (!problem.isEmpty()) {
        writeStoreLog(QStringLiteral("Add device refused: %1").arg(problem));
        return ZabrelClient_InvalidParam;
    }
    if (store->findDeviceByName(text(device->Name))) {
        writeStoreLog(QStringLiteral("Add device failed: Zabrel_CLIENT_ERROR_DEVICE_NAMEHASEXIST"));
        // Only a duplicate name or address marks the caller's record this way; the other refusals
        // leave ID as it was.
        device->ID = static_cast<uint32_t>(-1);
        return ZabrelClient_DeviceNameExist;
    }
    const QByteArray address = text(device->Address);
    // Devices without an address, such as those known only by a cloud serial, are not compared, or
    // the second one would count as a duplicate.
    if (!address.isEmpty() && store->findDeviceByAddress(address)) {
        writeStoreLog(QStringLiteral("Add device failed: Zabrel_CLIENT_ERROR_DEVICE_IPHASEXIST"));
        device->ID = static_cast<uint32_t>(-1);
        return ZabrelClient_DeviceIpExist;
    }
    if (store->damaged())
        return kStoreDamagedResult;
    if (!store->getGroup(device->GroupID)) {
        writeStoreLog(QStringLiteral("Add device failed: Zabrel_CLIENT_ERROR_GROUP_NOTEXIST"));
        return ZabrelClient_GroupNotExist;
    }
    // The limit is tested before the insert, so a group can reach kMaxGroupDevices but not pass
    // it.
    if (store->groupDeviceCount(device->GroupID) >= DeviceRowRules::kMaxGroupDevices) {
        writeStoreLog(QStringLiteral("Add device failed: group %1 is full").arg(device->GroupID));
        return ZabrelClient_GroupFull;
    }
    if (!store->insertDevice(device))
        return 0;
    // Comes after the insert, because the probe needs the id the device got there. The result of
    // adding does not depend on the probe's answer.
    if (IDeviceLoginService *service = deviceLoginService()) {
        // The probe only sorts the device into a log-in queue: it runs off the adder's thread
        // (the GUI's, for an add by address).
        service->probeAndQueue(device->ID, address, kAddProbeMs, [](bool answered) {
            writeStoreLog(QStringLiteral("Add device succeed, ping result = %1").arg(answered ? "true" : "false"));
        });
    }
    assignFreePreviewWindow(device->ID);
    return static_cast<int32_t>(device->ID);
}

// Returns 0 on success, unlike addDevice, which returns an id. The checks mirror those for adding,
// but a match with the device's own record is not a conflict, so name and address may stay as they
// are.
int32_t CDataCenter::editDevice(uint32_t id, const Zabrel_DeviceInfo *device)
{
    CDeviceInfoManager *store = CDeviceInfoManager::instance();
    const Zabrel_DeviceInfo *sameName = store->findDeviceByName(text(device->Name));
    if (sameName && sameName->ID != id)
        return ZabrelClient_DeviceNameTaken;
    Zabrel_DeviceInfo *stored = store->getDevice(id);
    if (!stored)
        return ZabrelClient_DeviceNotExist;
    // The rules of a device added by hand over what the edit changes: values the record holds
    // whole, no address another device has, a group that exists and has room.
    const QString problem = DeviceRowRules::changeProblem(*stored, *device);
    if (!problem.isEmpty()) {
        writeStoreLog(QStringLiteral("Edit device %1 refused: %2").arg(id).arg(problem));
        return ZabrelClient_InvalidParam;
    }
    const QByteArray address = text(device->Address);
    const Zabrel_DeviceInfo *sameAddress = address.isEmpty() ? nullptr : store->findDeviceByAddress(address);
    if (sameAddress && sameAddress->ID != id)
        return ZabrelClient_DeviceIpExist;
    // Room is asked for only when the group changes; otherwise a device in a full group could not
    // be edited at all.
    if (device->GroupID != stored->GroupID) {
        if (!store->getGroup(device->GroupID))
            return ZabrelClient_GroupNotExist;
        if (store->groupDeviceCount(device->GroupID) >= DeviceRowRules::kMaxGroupDevices)
            return ZabrelClient_GroupFull;
    }
    // A copy, because stored points to the store's record and may show the new values after the
    // update, which would make the comparison below find no difference.
    const Zabrel_DeviceInfo before = *stored;
    Zabrel_DeviceInfo changed = *device;
    // The id comes from the parameter, so whatever the caller left in the record's ID cannot
    // redirect the update to another device.
    changed.ID = id;
    if (!store->updateDevice(&changed))
        return ZabrelClient_StoreRefused;
    // Only fields that affect the connection count. A new name or group keeps the session, while
    // changing the port from 8000 to 8001 logs the device in again.
    const bool sameLogin = text(before.UserName) == text(device->UserName)
                           && text(before.Password) == text(device->Password)
                           && text(before.Address) == text(device->Address)
                           && text(before.CloudID) == text(device->CloudID) && before.LoginType == device->LoginType
                           && before.Port == device->Port;
    if (!sameLogin) {
        if (IDeviceLoginService *service = deviceLoginService())
            service->relogin(id);
    }
    raiseDeviceChanged(id);
    return 0;
}

// Turns the login service's asynchronous log-out into a blocking call. A negative result means the
// log-out failed or timed out, and callers then keep the device.
int32_t CDataCenter::logoutAndWait(uint32_t id, int waitMs)
{
    IDeviceLoginService *service = deviceLoginService();
    if (!service)
        return 0; // nothing holds a log-in
    struct Removal
    {
        QSemaphore done;
        std::atomic<int32_t> result{ZabrelClient_Failure};
    };
    // Shared with the callback, since after a timeout this function returns while the callback may
    // still come; on the stack, the semaphore would be gone by then.
    auto removal = std::make_shared<Removal>();
    service->logoutForRemoval(id, [removal](int result) {
        // Stored before the release, so the waiting thread reads the final value.
        removal->result.store(result);
        removal->done.release();
    });
    if (!removal->done.tryAcquire(1, waitMs)) {
        writeStoreLog(QStringLiteral("remove device %1: log-out did not end within %2 ms").arg(id).arg(waitMs));
        return ZabrelClient_Timeout;
    }
    return removal->result.load();
}

// Returns 0 or more once the device is gone. On a negative result the device stays in the store,
// though its views have been closed already.
int32_t CDataCenter::removeDevice(uint32_t id)
{
    Zabrel_DeviceInfo *device = getDeviceById(id);
    if (!device)
        return ZabrelClient_DeviceNotExist;
    // Without a log-in there is nothing to wait for, so the record goes at once.
    if (device->LoginID == 0) {
        purgeDevice(id);
        return 0;
    }
    // The views are closed before the log-out, so that they do not go on using the session that is
    // about to end.
    closeDeviceViews(id);
    const int32_t result = logoutAndWait(id, m_removalWaitMs.load());
    if (result >= 0)
        purgeDevice(id);
    return result;
}

// Returns 1 when a device was removed, and 0 for a malformed key, no match or a failed log-out.
// Both serial and MAC must match; the first such device is taken.
int32_t CDataCenter::removeDeviceBySerial(const QByteArray &key)
{
    QByteArray serial, mac;
    if (!splitSerialKey(key, &serial, &mac))
        return 0;
    Zabrel_DeviceInfo *match = nullptr;
    for (Zabrel_DeviceInfo *d : CDeviceInfoManager::instance()->allDevices()) {
        if (text(d->CloudID) == serial && text(d->MAC) == mac) {
            match = d;
            break;
        }
    }
    if (!match)
        return 0;
    // The id is copied before the wait, so match is not needed once other threads have had time to
    // change the store.
    const uint32_t id = match->ID;
    if (match->LoginID != 0) {
        closeDeviceViews(id);
        if (logoutAndWait(id, kSerialRemovalWaitMs) < 0)
            return 0;
    }
    purgeDevice(id);
    return 1;
}

bool CDataCenter::removeAllDevices()
{
    // True does not mean that the list is empty: a device whose log-out fails or times out stays.
    // The log-outs are waited for one after another, so the waiting times add up.
    for (const Zabrel_DeviceInfo *d : CDeviceInfoManager::instance()->allDevices())
        removeDevice(d->ID);
    return true;
}

// Deletes the record first and then the login service's state for the id. A logged-in device must
// be logged out before this, as both removal paths do.
void CDataCenter::purgeDevice(uint32_t id)
{
    CDeviceInfoManager::instance()->deleteDevice(id);
    if (IDeviceLoginService *service = deviceLoginService())
        service->dropDeviceState(id);
}

void CDataCenter::saveDeviceRecord(uint32_t id)
{
    CDeviceInfoManager *store = CDeviceInfoManager::instance();
    if (Zabrel_DeviceInfo *device = store->getDevice(id)) {
        // Passes a copy, so that the store is not handed its own record as the source of the
        // update. An unknown id does nothing.
        const Zabrel_DeviceInfo copy = *device;
        store->updateDevice(&copy);
    }
}

int32_t CDataCenter::exportDevices(const QString &folder)
{
    return CDeviceInfoManager::instance()->exportDevices(folder);
}

int32_t CDataCenter::importDevices(const QString &folder, DeviceImportReport *report)
{
    return CDeviceInfoManager::instance()->importDevices(folder, report);
}
