// The exported calls of Carrow: argument checks, then the client object.

#include <algorithm>
#include <cstring>

#include "Carrow.h"
#include "CarrowClient.h"
#include "CarrowSearch.h"

using namespace carrow;

namespace {

// Result helpers: set the thread's last error and give the call's result form.
int32_t boolResult(int32_t status)
{
    setLastError(status);
    return status == CARROW_OK ? 1 : 0;
}

int32_t handleResult(int32_t valueOrError)
{
    setLastError(valueOrError > 0 ? CARROW_OK : valueOrError);
    return valueOrError > 0 ? valueOrError : 0;
}

// "Above 0 success, else an error" results.
int32_t valueResult(int32_t status)
{
    setLastError(status);
    return status == CARROW_OK ? 1 : status;
}

CarrowClient *client()
{
    CarrowClient *c = CarrowClient::instance();
    if (!c)
        setLastError(CARROW_ERR_NOT_INITIALISED);
    return c;
}

std::shared_ptr<CarrowLink> linkOf(int32_t login, int32_t &error)
{
    CarrowClient *c = client();
    if (!c) {
        error = CARROW_ERR_NOT_INITIALISED;
        return nullptr;
    }
    auto l = c->link(login);
    error = l ? CARROW_OK : CARROW_ERR_INVALID_HANDLE;
    return l;
}

int32_t waitOr(int32_t waitMs)
{
    CarrowClient *c = CarrowClient::instance();
    return waitMs > 0 ? waitMs : (c ? c->settings().defaultWaitMs : 5000);
}

// A request whose reply carries no data.
int32_t simpleRequest(int32_t login, uint16_t type, const void *body, size_t length, int32_t waitMs = 0)
{
    int32_t error;
    auto l = linkOf(login, error);
    if (!l)
        return error;
    return l->request(type, body, length, waitOr(waitMs)).status;
}

// A request whose reply data is copied into the caller's buffer.
int32_t readRequest(int32_t login, uint16_t type, const void *body, size_t length, void *buffer, uint32_t size,
                    uint32_t *outLength, int32_t waitMs)
{
    if (outLength)
        *outLength = 0;
    int32_t error;
    auto l = linkOf(login, error);
    if (!l)
        return error;
    Reply reply = l->request(type, body, length, waitOr(waitMs));
    if (reply.status != CARROW_OK)
        return reply.status;
    if (reply.body.size() > size)
        return CARROW_ERR_PROTOCOL; // the device sent more than it was asked for
    if (!reply.body.empty())
        std::memcpy(buffer, reply.body.data(), reply.body.size());
    if (outLength)
        *outLength = static_cast<uint32_t>(reply.body.size());
    return CARROW_OK;
}

int32_t doLogin(const char *address, uint16_t port, const char *user, const char *password, CarrowLoginAnswer *answer,
                int32_t *error, int32_t connectType, uint32_t purpose)
{
    if (error)
        *error = 0;
    CarrowClient *c = client();
    int32_t r = CARROW_ERR_NOT_INITIALISED;
    if (c && (!address || !user)) {
        r = CARROW_ERR_INVALID_PARAM;
    } else if (c) {
        std::string target = address;
        uint16_t targetPort = port;
        if (connectType == CARROW_CONNECT_CLOUD || connectType == CARROW_CONNECT_CLOUD_RELAY) {
            // A cloud serial: find the device that carries it through the local search.
            target.clear();
            Settings s = c->settings();
            searchDevices(s, s.connectWaitMs, [&](const CarrowSearchEntry &e) {
                if (target.empty() && fieldText(e.serial, sizeof e.serial) == address) {
                    char text[16];
                    std::snprintf(text, sizeof text, "%u.%u.%u.%u", e.address[0], e.address[1], e.address[2],
                                  e.address[3]);
                    target = text;
                    targetPort = static_cast<uint16_t>(e.tcpPort);
                }
                return target.empty();
            });
        }
        r = target.empty() ? CARROW_ERR_CONNECT
                           : c->login(target, targetPort, user, password ? password : "", purpose, answer);
    }
    if (r > 0)
        return handleResult(r);
    if (error)
        *error = r;
    return handleResult(r);
}

int32_t openPlay(int32_t login, uint32_t mode, const CarrowFileRecord *file, const CarrowFindCondition *condition,
                 const char *savePath, CarrowPositionCallBack pos, void *posUser, CarrowPlayDataCallBack data,
                 void *dataUser, std::string *deviceFileName = nullptr)
{
    CarrowClient *c = client();
    if (!c)
        return 0;
    PlayOpenRequest req{};
    req.mode = mode;
    if (file) {
        req.file = *file;
        req.channel = file->channel;
    } else if (condition) {
        req.condition = *condition;
        req.channel = condition->channel;
    } else {
        return handleResult(CARROW_ERR_INVALID_PARAM);
    }
    CarrowClient::PlayEntry callbacks;
    callbacks.pos = pos;
    callbacks.posUser = posUser;
    callbacks.data = data;
    callbacks.dataUser = dataUser;
    return handleResult(c->openPlay(login, req, savePath, callbacks, deviceFileName));
}

} // namespace

extern "C" {

int32_t Carrow_Init(CarrowDisconnectCallBack cb, void *user)
{
    return boolResult(CarrowClient::init(cb, user) ? CARROW_OK : CARROW_ERR_NOT_INITIALISED);
}

void Carrow_Cleanup(void)
{
    CarrowClient::cleanup();
}

int32_t Carrow_GetLastError(void)
{
    return lastError();
}

int32_t Carrow_SetConnectTime(int32_t waitMs, int32_t tries)
{
    CarrowClient *c = client();
    if (!c)
        return 0;
    if (waitMs <= 0 || tries <= 0)
        return boolResult(CARROW_ERR_INVALID_PARAM);
    c->updateSettings([&](Settings &s) {
        s.connectWaitMs = waitMs;
        s.connectTries = tries;
    });
    return boolResult(CARROW_OK);
}

int32_t Carrow_SetMessageCallBack(CarrowMessageCallBack cb, void *user)
{
    CarrowClient *c = client();
    if (!c)
        return 0;
    c->setMessageCallBack(0, cb, user);
    return boolResult(CARROW_OK);
}

int32_t Carrow_SetMessageCallBackEx(CarrowMessageCallBack cb, void *user)
{
    CarrowClient *c = client();
    if (!c)
        return 0;
    c->setMessageCallBack(1, cb, user);
    return boolResult(CARROW_OK);
}

int32_t Carrow_SetKeepAlive(int32_t intervalMs, int32_t misses)
{
    CarrowClient *c = client();
    if (!c)
        return 0;
    if (intervalMs <= 0 || misses <= 0)
        return boolResult(CARROW_ERR_INVALID_PARAM);
    c->updateSettings([&](Settings &s) {
        s.keepAliveMs = intervalMs;
        s.keepAliveMisses = misses;
    });
    return boolResult(CARROW_OK);
}

int32_t Carrow_SetDefaultWaitTime(int32_t waitMs)
{
    CarrowClient *c = client();
    if (!c)
        return 0;
    if (waitMs <= 0)
        return boolResult(CARROW_ERR_INVALID_PARAM);
    c->updateSettings([&](Settings &s) { s.defaultWaitMs = waitMs; });
    return boolResult(CARROW_OK);
}

int32_t Carrow_SetSearchTarget(const char *address, uint16_t port)
{
    CarrowClient *c = client();
    if (!c)
        return 0;
    std::string a = address ? address : "";
    c->updateSettings([&](Settings &s) {
        s.searchAddress = a;
        s.searchPort = port ? port : uint16_t(CARROW_DEFAULT_SEARCH_PORT);
    });
    return boolResult(CARROW_OK);
}

int32_t Carrow_Login(const char *address, uint16_t port, const char *user, const char *password,
                     CarrowLoginAnswer *answer, int32_t *error, int32_t connectType)
{
    return doLogin(address, port, user, password, answer, error, connectType, 0);
}

int32_t Carrow_LoginForUpgrade(const char *address, uint16_t port, const char *user, const char *password,
                               CarrowLoginAnswer *answer, int32_t flag, int32_t *error)
{
    return doLogin(address, port, user, password, answer, error, CARROW_CONNECT_TCP, 1);
}

int32_t Carrow_Logout(int32_t login)
{
    CarrowClient *c = client();
    return c ? boolResult(c->logout(login)) : 0;
}

int32_t Carrow_RealPlay(int32_t login, const CarrowClientInfo *info)
{
    CarrowClient *c = client();
    if (!c)
        return 0;
    if (!info)
        return handleResult(CARROW_ERR_INVALID_PARAM);
    return handleResult(c->openStream(login, info->channel, info->streamType));
}

int32_t Carrow_SetRealDataCallBack(int32_t stream, CarrowRealDataCallBack cb, void *user)
{
    CarrowClient *c = client();
    return c ? boolResult(c->setStreamCallBack(stream, cb, user)) : 0;
}

int32_t Carrow_StopRealPlay(int32_t stream, int32_t)
{
    CarrowClient *c = client();
    return c ? boolResult(c->closeStream(stream)) : 0;
}

int32_t Carrow_MakeKeyFrame(int32_t login, int32_t channel, int32_t streamType)
{
    ChannelStream req{channel, streamType};
    return boolResult(simpleRequest(login, kKeyFrame, &req, sizeof req));
}

int32_t Carrow_GetDevConfig(int32_t login, int32_t command, int32_t channel, void *buffer, uint32_t size,
                            uint32_t *outLength, int32_t waitMs)
{
    if (outLength)
        *outLength = 0;
    if (!buffer || size == 0)
        return valueResult(CARROW_ERR_INVALID_PARAM);
    ConfigGetRequest req{command, channel, size};
    return valueResult(readRequest(login, kConfigGet, &req, sizeof req, buffer, size, outLength, waitMs));
}

int32_t Carrow_SetDevConfig(int32_t login, int32_t command, int32_t channel, const void *buffer, uint32_t size,
                            int32_t waitMs)
{
    if (!buffer && size > 0)
        return valueResult(CARROW_ERR_INVALID_PARAM);
    if (size > CARROW_MAX_BODY - sizeof(ConfigSetHead))
        return valueResult(CARROW_ERR_INVALID_PARAM);
    int32_t error;
    auto l = linkOf(login, error);
    if (!l)
        return valueResult(error);
    ConfigSetHead head{command, channel};
    int32_t status = l->request(kConfigSet, &head, sizeof head, waitOr(waitMs), buffer, size).status;
    // A save that needs a reboot still saved: report it as the device said.
    return valueResult(status);
}

int32_t Carrow_GetSpecialConfig(int32_t login, void *buffer, uint32_t size, int32_t kind, int32_t waitMs)
{
    if (!buffer || size == 0)
        return boolResult(CARROW_ERR_INVALID_PARAM);
    SpecialGetRequest req{kind, size};
    return boolResult(readRequest(login, kSpecialGet, &req, sizeof req, buffer, size, nullptr, waitMs));
}

int32_t Carrow_ConfigWithoutLogin(int32_t command, int32_t, void *record, uint32_t size, int32_t waitMs)
{
    CarrowClient *c = client();
    if (!c)
        return CARROW_ERR_NOT_INITIALISED;
    if (command != CARROW_CMD_MODIFY_IP)
        return valueResult(CARROW_ERR_NOT_SUPPORTED);
    if (!record || size < sizeof(CarrowModifyIpRecord))
        return valueResult(CARROW_ERR_INVALID_PARAM);
    CarrowModifyIpRecord r;
    std::memcpy(&r, record, sizeof r);
    return valueResult(modifyIpWithoutLogin(c->settings(), r, waitOr(waitMs)));
}

int32_t Carrow_QueryDeviceLog(int32_t login, const CarrowLogCondition *condition, void *buffer, uint32_t size,
                              int32_t waitMs)
{
    if (!condition || !buffer || size < sizeof(CarrowLogBuffer::count))
        return boolResult(CARROW_ERR_INVALID_PARAM);
    std::vector<uint8_t> reply(sizeof(CarrowLogBuffer));
    uint32_t length = 0;
    int32_t status = readRequest(login, kDeviceLog, condition, sizeof *condition, reply.data(),
                                 static_cast<uint32_t>(reply.size()), &length, waitMs);
    if (status == CARROW_OK) {
        uint32_t count = 0;
        if (length >= sizeof count)
            std::memcpy(&count, reply.data(), sizeof count);
        // The count must match the entries that came, and fit the caller's buffer.
        if (length < sizeof count || count > 128 || length != sizeof count + count * sizeof(CarrowLogEntry)) {
            status = CARROW_ERR_PROTOCOL;
        } else {
            uint32_t fit = static_cast<uint32_t>((size - sizeof count) / sizeof(CarrowLogEntry));
            count = std::min(count, fit);
            std::memset(buffer, 0, std::min<size_t>(size, sizeof(CarrowLogBuffer)));
            std::memcpy(buffer, &count, sizeof count);
            std::memcpy(static_cast<uint8_t *>(buffer) + sizeof count, reply.data() + sizeof count,
                        count * sizeof(CarrowLogEntry));
        }
    }
    return boolResult(status);
}

int32_t Carrow_PTZControl(int32_t login, int32_t channel, int32_t command, int32_t stop, int32_t speed)
{
    PtzRequest req{channel, 0, command, speed, 0, 0, stop};
    return boolResult(simpleRequest(login, kPtz, &req, sizeof req));
}

int32_t Carrow_PTZControlEx(int32_t login, int32_t channel, int32_t command, int32_t value1, int32_t value2,
                            int32_t value3, int32_t stop)
{
    PtzRequest req{channel, 1, command, value1, value2, value3, stop};
    return boolResult(simpleRequest(login, kPtz, &req, sizeof req));
}

int32_t Carrow_PTZControlRecord(int32_t login, int32_t channel, const CarrowPtzRecord *record)
{
    if (!record)
        return boolResult(CARROW_ERR_INVALID_PARAM);
    PtzRequest req{channel, 2, 31, record->value1, record->value2, record->value3, record->stop};
    return boolResult(simpleRequest(login, kPtz, &req, sizeof req));
}

int32_t Carrow_StartTalk(int32_t login, CarrowTalkDataCallBack cb, void *user)
{
    CarrowClient *c = client();
    return c ? handleResult(c->startTalk(login, cb, user)) : 0;
}

int32_t Carrow_SendTalkData(int32_t talk, const char *data, uint32_t length)
{
    CarrowClient *c = client();
    return c ? boolResult(c->sendTalk(talk, data, length)) : 0;
}

int32_t Carrow_StopTalk(int32_t talk)
{
    CarrowClient *c = client();
    return c ? boolResult(c->stopTalk(talk)) : 0;
}

int32_t Carrow_FindFile(int32_t login, const CarrowFindCondition *condition, CarrowFileRecord *buffer, uint32_t size,
                        int32_t *found, int32_t waitMs)
{
    if (found)
        *found = 0;
    if (!condition || !buffer || size < sizeof(CarrowFileRecord))
        return valueResult(CARROW_ERR_INVALID_PARAM);
    FindFileRequest req{};
    req.condition = *condition;
    req.maxCount = std::min<uint32_t>(size / sizeof(CarrowFileRecord), 4096);
    int32_t error;
    auto l = linkOf(login, error);
    if (!l)
        return valueResult(error);
    Reply reply = l->request(kFindFile, &req, sizeof req, waitOr(waitMs));
    if (reply.status != CARROW_OK)
        return valueResult(reply.status);
    CountHead head{};
    if (!readRecord(reply.body, head) || head.count > req.maxCount
        || reply.body.size() != sizeof head + head.count * sizeof(CarrowFileRecord))
        return valueResult(CARROW_ERR_PROTOCOL);
    std::memcpy(buffer, reply.body.data() + sizeof head, head.count * sizeof(CarrowFileRecord));
    for (uint32_t i = 0; i < head.count; ++i)
        buffer[i].fileName[sizeof buffer[i].fileName - 1] = 0;
    if (found)
        *found = static_cast<int32_t>(head.count);
    return valueResult(CARROW_OK);
}

int32_t Carrow_PlayBackByName(int32_t login, const CarrowFileRecord *file, CarrowPositionCallBack pos,
                              CarrowPlayDataCallBack data, void *user)
{
    return openPlay(login, kPlayFile, file, nullptr, nullptr, pos, user, data, user);
}

int32_t Carrow_PlayBackByTime(int32_t login, const CarrowFindCondition *condition, CarrowPlayDataCallBack data,
                              void *dataUser, CarrowPositionCallBack pos, void *posUser)
{
    return openPlay(login, kPlaySpan, nullptr, condition, nullptr, pos, posUser, data, dataUser);
}

int32_t Carrow_PlayBackControl(int32_t play, int32_t action, int32_t value, int32_t)
{
    CarrowClient *c = client();
    if (!c)
        return 0;
    if (action < CARROW_PLAY_PAUSE || action > CARROW_PLAY_STEP)
        return boolResult(CARROW_ERR_INVALID_PARAM);
    return boolResult(c->controlPlay(play, action, value));
}

int32_t Carrow_StopPlayBack(int32_t play)
{
    CarrowClient *c = client();
    return c ? boolResult(c->closePlay(play)) : 0;
}

int32_t Carrow_DownloadByName(int32_t login, const CarrowFileRecord *file, const char *savePath,
                              CarrowPositionCallBack pos, void *user, int32_t)
{
    if (!savePath || !*savePath)
        return handleResult(CARROW_ERR_INVALID_PARAM);
    return openPlay(login, kDownloadFile, file, nullptr, savePath, pos, user, nullptr, nullptr);
}

int32_t Carrow_DownloadByTime(int32_t login, CarrowFindCondition *condition, const char *savePath, int32_t,
                              CarrowPositionCallBack pos, void *user, int32_t)
{
    if (!savePath || !*savePath)
        return handleResult(CARROW_ERR_INVALID_PARAM);
    std::string name;
    int32_t h = openPlay(login, kDownloadSpan, nullptr, condition, savePath, pos, user, nullptr, nullptr, &name);
    if (h > 0)
        copyText(condition->fileName, sizeof condition->fileName, name.c_str());
    return h;
}

int32_t Carrow_StopDownload(int32_t play)
{
    CarrowClient *c = client();
    return c ? boolResult(c->closePlay(play)) : 0;
}

int32_t Carrow_SearchDevice(char *buffer, uint32_t size, uint32_t *bytes, int32_t waitMs)
{
    if (bytes)
        *bytes = 0;
    CarrowClient *c = client();
    if (!c)
        return 0;
    if (!buffer || !bytes)
        return boolResult(CARROW_ERR_INVALID_PARAM);
    uint32_t used = 0;
    int32_t status = searchDevices(c->settings(), waitOr(waitMs), [&](const CarrowSearchEntry &e) {
        if (size - used >= sizeof e) {
            std::memcpy(buffer + used, &e, sizeof e);
            used += sizeof e;
        }
        return true;
    });
    *bytes = used;
    return boolResult(status);
}

int32_t Carrow_SearchDeviceEx(CarrowSearchCallBack cb, void *user, int32_t waitMs)
{
    CarrowClient *c = client();
    if (!c)
        return 0;
    if (!cb)
        return boolResult(CARROW_ERR_INVALID_PARAM);
    return boolResult(searchDevices(c->settings(), waitOr(waitMs), [&](const CarrowSearchEntry &e) {
        cb(&e, user);
        return true;
    }));
}

int32_t Carrow_StartAlarmListen(int32_t login)
{
    AlarmListenRequest req{1};
    return boolResult(simpleRequest(login, kAlarmListen, &req, sizeof req));
}

int32_t Carrow_StopAlarmListen(int32_t login)
{
    AlarmListenRequest req{0};
    return boolResult(simpleRequest(login, kAlarmListen, &req, sizeof req));
}

int32_t Carrow_Reboot(int32_t login, int32_t, int32_t waitMs)
{
    return boolResult(simpleRequest(login, kReboot, nullptr, 0, waitMs));
}

int32_t Carrow_Upgrade(int32_t login, const char *file, int32_t, CarrowUpgradeCallBack cb, void *user)
{
    CarrowClient *c = client();
    return c ? handleResult(c->startUpgrade(login, file, 0, cb, user)) : 0;
}

int32_t Carrow_UpgradeEx(int32_t login, const char *file, int32_t, CarrowUpgradeCallBack cb, void *user)
{
    CarrowClient *c = client();
    return c ? handleResult(c->startUpgrade(login, file, 1, cb, user)) : 0;
}

int32_t Carrow_GetUpgradeState(int32_t upgrade)
{
    CarrowClient *c = client();
    if (!c)
        return 0;
    int32_t state = c->upgradeState(upgrade);
    setLastError(state > 0 ? CARROW_OK : state);
    return state > 0 ? state : 0;
}

int32_t Carrow_CloseUpgrade(int32_t upgrade)
{
    CarrowClient *c = client();
    return c ? boolResult(c->closeUpgrade(upgrade)) : 0;
}

} // extern "C"
