#include "CDeviceLogParser.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

struct Fields
{
    std::string name;
    std::string info;
    uint32_t index = 0;
};

// Whether the two texts agree over the length of the shorter one.
bool prefixMatch(const std::string &a, const std::string &b)
{
    const size_t n = std::min(a.size(), b.size());
    return a.compare(0, n, b, 0, n) == 0;
}

void splitAtComma(const std::string &data, Fields &f)
{
    const size_t comma = data.find(',');
    if (comma == std::string::npos) {
        f.info = data;
        return;
    }
    f.name = data.substr(0, comma);
    f.info = data.substr(comma + 1);
}

// The index of the first of the names whose prefix match with the data succeeds, or -1.
template <size_t N> int firstMatch(const char *const (&names)[N], const std::string &data)
{
    for (size_t i = 0; i < N; ++i)
        if (prefixMatch(names[i], data))
            return int(i);
    return -1;
}

int indexOf(const char *const *names, int count, const std::string &type)
{
    for (int i = 0; i < count; ++i)
        if (type == names[i])
            return i;
    return -1;
}

const char *loginResultText(int code)
{
    switch (code) {
    case 203:
    case 205:
        return "UserLocked";
    case 206:
        return "BlackList";
    case 207:
        return "AlreadyLoggedIn";
    case 208:
        return "LogOut";
    default:
        return "";
    }
}

uint32_t parseSystem(const std::string &type, const std::string &data, Fields &f)
{
    static const char *const kTypes[] = {"ShutDown", "TimeChanged", "ModifyTime", "RecoverTime",
                                         "NTP",      "ClearLog",    "Reboot",     "Upgrade",
                                         "Update",   "SetTime",     "NatServer",  "SaveSystemState"};
    const int i = indexOf(kTypes, 12, type);
    if (i < 0)
        return 0;
    f.index = uint32_t(i);
    switch (i) {
    case 0: {
        const size_t bracket = data.find('[');
        if (bracket == std::string::npos)
            splitAtComma(data, f);
        else
            f.info = data.find("Abnormal") != std::string::npos ? "Abnormal" : data.substr(0, bracket);
        break;
    }
    case 1:
    case 2:
        f.info = "TimeChanged";
        break;
    case 3:
        f.info = "RecoverTime";
        break;
    case 4:
        f.info = "ServerError";
        break;
    case 8:
        f.info = "UpdateFailed";
        break;
    case 10: {
        static const char *const kNat[] = {"Reboot for update host ip", "Update host ip", "Register Status switch"};
        const int n = firstMatch(kNat, data);
        if (n >= 0)
            f.name = std::string("&") + kNat[n];
        break;
    }
    default:
        f.info = data;
        break;
    }
    return 1;
}

uint32_t parseConfig(const std::string &type, const std::string &data, Fields &f)
{
    if (type != "SaveConfig")
        return 0;
    const size_t colon = data.find(':');
    if (colon == std::string::npos) {
        f.info = data;
    } else {
        f.name = data.substr(0, colon);
        f.info = data.substr(colon);
    }
    return 2;
}

uint32_t parseStorage(const std::string &type, const std::string &data, Fields &f)
{
    static const char *const kTypes[] = {"SetDriverType", "ClearDriver", "DiskOver", "DiskChanged",
                                         "StorageDeviceError"};
    const int i = indexOf(kTypes, 5, type);
    if (i < 0)
        return 0;
    f.index = uint32_t(i);
    if (i > 0) {
        f.info = type;
    } else if (const size_t comma = data.find(','); comma != std::string::npos) {
        f.name = data.substr(comma + 1);
        f.info = data.substr(0, comma);
    }
    return 3;
}

uint32_t parseEvent(const std::string &type, const std::string &data, Fields &f)
{
    static const char *const kPhases[] = {"EventStart", "EventStop", "EventLatch"};
    const int phase = indexOf(kPhases, 3, type);
    if (phase < 0)
        return 0;
    static const char *const kEvents[] = {"LocalAlarm",      "AlarmNet",    "AlarmManual",     "MotionDetect",
                                          "LossDetect",      "BlindDetect", "VideoSplit",      "StorageFailure",
                                          "StorageLowSpace", "NetAbort",    "StorageNotExist", "NetIPConflict"};
    const int i = firstMatch(kEvents, data);
    if (i >= 0) {
        f.index = uint32_t(phase * 12 + i);
        const size_t length = std::strlen(kEvents[i]);
        if (i <= 5 && data.size() > length)
            f.info = data.substr(length);
    }
    return 4;
}

uint32_t parseRecord(const std::string &type, const std::string &data, Fields &f)
{
    if (type != "Record")
        return 0;
    const size_t comma = data.find(',');
    if (comma != std::string::npos) {
        static const char *const kKinds[] = {"Manual", "Timing", "Close"};
        const int i = firstMatch(kKinds, data);
        f.index = i < 0 ? 0 : uint32_t(i);
        f.info = data.substr(comma + 1);
    }
    return 5;
}

uint32_t parseAccount(const std::string &type, const std::string &data, Fields &f)
{
    static const char *const kTypes[] = {"LogIn",       "LogOut",     "AccountRestore", "AddUser",
                                         "ModifyUser",  "DeleteUser", "ModifyPassword", "AddGroup",
                                         "DeleteGroup", "ModifyGroup"};
    const int i = indexOf(kTypes, 10, type);
    if (i < 0)
        return 0;
    f.index = uint32_t(i);
    const size_t comma = data.find(',');
    switch (i) {
    case 0: {
        const size_t result = comma == std::string::npos ? std::string::npos : data.find(",2", comma);
        if (result == std::string::npos) {
            splitAtComma(data, f);
        } else {
            f.name = data.substr(0, comma);
            f.info = loginResultText(std::atoi(data.c_str() + result + 1));
        }
        break;
    }
    case 1:
        if (comma == std::string::npos) {
            f.info = data;
        } else {
            f.name = data.substr(0, comma);
            f.info = "LogOut";
        }
        break;
    case 2:
        f.info = "AccountManual";
        break;
    default:
        f.info = data;
        break;
    }
    return 6;
}

uint32_t parseFile(const std::string &type, const std::string &data, Fields &f)
{
    static const char *const kTypes[] = {"FileAccessError", "FileSearch", "FileAccess"};
    const int i = indexOf(kTypes, 3, type);
    if (i < 0)
        return 0;
    f.index = uint32_t(i);
    if (i == 0) {
        switch (data.empty() ? '\0' : data[0]) {
        case 'R':
            f.info = "ReadFileFailed";
            break;
        case 'W':
            f.info = "IWriteFileFailed";
            break;
        case 'D':
            f.info = "DeleteFileFailed";
            break;
        default:
            break;
        }
    } else if (i == 1) {
        int v[7];
        char kind = 0;
        if (std::sscanf(data.c_str(), "%d-%d-%d %d:%d:%d, %d, %c", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6],
                        &kind)
            == 8) {
            switch (kind) {
            case '*':
            case '?':
                f.info = "SearchAll";
                break;
            case 'A':
                f.info = "SearchAlarm";
                break;
            case 'H':
                f.info = "SearchHand";
                break;
            case 'M':
                f.info = "SearchDetect";
                break;
            default:
                break;
            }
        } else {
            splitAtComma(data, f);
        }
    } else if (const size_t comma = data.find(','); comma != std::string::npos) {
        static const char *const kWays[] = {"Backup", "PlayBack", "Download"};
        const int n = firstMatch(kWays, data);
        if (n >= 0)
            f.name = kWays[n];
        f.info = data.substr(comma + 1);
    } else {
        f.info = data;
    }
    return 7;
}

void copyText(char *field, size_t room, const std::string &text)
{
    std::memset(field, 0, room);
    std::memcpy(field, text.data(), std::min(text.size(), room - 1));
}

} // namespace

void CDeviceLogParser::parse(const char *typeText, const char *dataText, Zabrel_LogInfo &record)
{
    const std::string type = typeText ? typeText : "";
    const std::string data = dataText ? dataText : "";
    Fields f;
    using Parser = uint32_t (*)(const std::string &, const std::string &, Fields &);
    static const Parser kParsers[] = {parseSystem, parseConfig,  parseStorage, parseEvent,
                                      parseRecord, parseAccount, parseFile};
    uint32_t group = 0;
    for (Parser p : kParsers) {
        f = Fields();
        if ((group = p(type, data, f)) != 0)
            break;
    }
    if (group == 0) {
        f = Fields();
        splitAtComma(data, f);
        group = 8;
    }
    record.SubLogType = group;
    record.Status = f.index;
    copyText(record.DeviceName, sizeof record.DeviceName, f.name);
    copyText(record.Info, sizeof record.Info, f.info);
}
