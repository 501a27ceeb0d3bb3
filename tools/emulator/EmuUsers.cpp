#include "EmuUsers.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "Carrow.h"
#include "ObrinRecords.h"

namespace zvemu {
namespace {
// The list: the device's rights, its groups and its users (see the users page's records).
constexpr size_t kGroupCountAt = 6404, kGroupsAt = 6408, kGroupSize = 6468, kMaxGroups = 50;
constexpr size_t kUserCountAt = 329808, kUsersAt = 329812, kUserSize = 6536, kMaxUsers = 60;
constexpr size_t kGroupNameAt = 36;
constexpr size_t kUserGroupAt = 6404, kUserNameAt = 6468, kUserPasswordAt = 6500;
constexpr size_t kText = 32;

std::string text(const uint8_t *field)
{
    return std::string(reinterpret_cast<const char *>(field), strnlen(reinterpret_cast<const char *>(field), kText));
}

struct Table
{
    std::vector<uint8_t> &list;
    size_t countAt, first, size, max, nameAt;

    int32_t count() const
    {
        int32_t n = 0;
        std::memcpy(&n, list.data() + countAt, sizeof n);
        return n < 0 ? 0 : n > int32_t(max) ? int32_t(max) : n;
    }
    void setCount(int32_t n) { std::memcpy(list.data() + countAt, &n, sizeof n); }
    uint8_t *entry(int32_t i) { return list.data() + first + size_t(i) * size; }
    int32_t find(const std::string &name)
    {
        for (int32_t i = 0; i < count(); ++i)
            if (text(entry(i) + nameAt) == name)
                return i;
        return -1;
    }
    bool add(const uint8_t *data)
    {
        const int32_t n = count();
        if (n >= int32_t(max) || find(text(data + nameAt)) >= 0)
            return false;
        std::memcpy(entry(n), data, size);
        setCount(n + 1);
        return true;
    }
    bool remove(const std::string &name)
    {
        const int32_t i = find(name);
        if (i < 0)
            return false;
        const int32_t n = count();
        std::memmove(entry(i), entry(i + 1), size_t(n - 1 - i) * size);
        std::memset(entry(n - 1), 0, size);
        setCount(n - 1);
        return true;
    }
};
void putText(uint8_t *field, const std::string &value)
{
    std::memset(field, 0, kText);
    std::memcpy(field, value.data(), std::min(value.size(), kText - 1));
}

void putCount(uint8_t *at, int32_t n)
{
    std::memcpy(at, &n, sizeof n);
}

// The rights a recorder offers, in the order it lists them.
std::vector<std::string> deviceRights()
{
    std::vector<std::string> rights = {
        "Account",        "AlarmConfig",     "AlarmIO",       "AutoMaintain", "Backup",       "ChannelTitle",
        "CommConfig",     "CtrlPanel",       "DefaultConfig", "DelLog",       "EncodeConfig", "GeneralConfig",
        "ModifyLanguage", "ModifyVideoMode", "NetConfig",     "OutputConfig", "PTZControl",   "PtzConfig",
        "QueryLog",       "TourConfig",      "Record",        "RecordConfig", "ShutDown",     "StorageManager",
        "SysInfo",        "SysUpgrade",      "Talk_01",       "VideoConfig"};
    for (int c = 1; c <= 4; ++c)
        rights.push_back("Monitor_0" + std::to_string(c));
    for (int c = 1; c <= 4; ++c)
        rights.push_back("Replay_0" + std::to_string(c));
    return rights;
}

// A count and up to 200 rights of 32 bytes at at.
void putRights(uint8_t *at, const std::vector<std::string> &rights)
{
    putCount(at, int32_t(rights.size()));
    for (size_t i = 0; i < rights.size(); ++i)
        putText(at + 4 + i * kText, rights[i]);
}
} // namespace

std::vector<uint8_t> defaultUserList(const std::map<std::string, std::string> &accounts)
{
    std::vector<uint8_t> list(size_t(obrin::rawRecordSize(kUserListRecord)), 0);
    const std::vector<std::string> all = deviceRights();
    std::vector<std::string> viewing;
    for (const std::string &r : all)
        if (r.rfind("Monitor", 0) == 0 || r.rfind("Replay", 0) == 0 || r == "QueryLog" || r == "SysInfo")
            viewing.push_back(r);
    putRights(list.data(), all);

    putCount(list.data() + kGroupCountAt, 2);
    uint8_t *admin = list.data() + kGroupsAt;
    // A group keeps its count of rights first, then memo and name, then the rights.
    putText(admin + 4, "administrator group");
    putText(admin + kGroupNameAt, "admin");
    putCount(admin, int32_t(all.size()));
    for (size_t i = 0; i < all.size(); ++i)
        putText(admin + 68 + i * kText, all[i]);
    uint8_t *user = admin + kGroupSize;
    putCount(user, int32_t(viewing.size()));
    putText(user + 4, "user group");
    putText(user + kGroupNameAt, "user");
    for (size_t i = 0; i < viewing.size(); ++i)
        putText(user + 68 + i * kText, viewing[i]);

    int32_t n = 0;
    for (const auto &[name, password] : accounts) {
        if (size_t(n) >= kMaxUsers)
            break;
        uint8_t *u = list.data() + kUsersAt + size_t(n++) * kUserSize;
        putRights(u, all);
        putText(u + kUserGroupAt, "admin");
        putText(u + kUserGroupAt + kText, name == "admin" ? "admin's account" : "");
        putText(u + kUserNameAt, name);
        putText(u + kUserPasswordAt, password);
        u[6532] = name == "admin" ? 1 : 0; // the device's own account
        u[6533] = 1;                       // may be logged in from several places at once
    }
    putCount(list.data() + kUserCountAt, n);
    return list;
}

int32_t applyUserOperation(std::vector<uint8_t> &list, int32_t record, const uint8_t *data, size_t length)
{
    if (size_t(obrin::rawRecordSize(record)) != length || !data)
        return CARROW_ERR_INVALID_PARAM;
    list.resize(size_t(obrin::rawRecordSize(kUserListRecord)), 0);
    Table groups{list, kGroupCountAt, kGroupsAt, kGroupSize, kMaxGroups, kGroupNameAt};
    Table users{list, kUserCountAt, kUsersAt, kUserSize, kMaxUsers, kUserNameAt};
    bool done = false;
    switch (record) {
    case kFirstUserOperation:
        done = users.add(data);
        break;
    case kFirstUserOperation + 1:
        done = groups.add(data);
        break;
    case kFirstUserOperation + 2: { // old name, then the user; the password stays
        const int32_t i = users.find(text(data));
        const int32_t other = users.find(text(data + kText + kUserNameAt));
        done = i >= 0 && (other < 0 || other == i);
        if (done) {
            uint8_t password[kText];
            std::memcpy(password, users.entry(i) + kUserPasswordAt, kText);
            std::memcpy(users.entry(i), data + kText, kUserSize);
            std::memcpy(users.entry(i) + kUserPasswordAt, password, kText);
        }
        break;
    }
    case kFirstUserOperation + 3: { // old name, then the group; its users follow a rename
        const std::string old = text(data);
        const int32_t i = groups.find(old);
        const int32_t other = groups.find(text(data + kText + kGroupNameAt));
        done = i >= 0 && (other < 0 || other == i);
        if (done) {
            std::memcpy(groups.entry(i), data + kText, kGroupSize);
            for (int32_t u = 0; u < users.count(); ++u)
                if (text(users.entry(u) + kUserGroupAt) == old)
                    std::memcpy(users.entry(u) + kUserGroupAt, data + kText + kGroupNameAt, kText);
        }
        break;
    }
    case kFirstUserOperation + 4: { // user name, old password, new password
        const int32_t i = users.find(text(data));
        if (i < 0)
            return CARROW_ERR_INVALID_PARAM;
        if (text(users.entry(i) + kUserPasswordAt) != text(data + kText))
            return CARROW_ERR_INVALID_PARAM;
        std::memset(users.entry(i) + kUserPasswordAt, 0, kText);
        std::memcpy(users.entry(i) + kUserPasswordAt, data + 2 * kText, kText - 1);
        done = true;
        break;
    }
    case kFirstUserOperation + 5:
        done = users.remove(text(data));
        break;
    case kLastUserOperation: {
        const std::string name = text(data);
        bool inUse = false;
        for (int32_t u = 0; u < users.count(); ++u)
            inUse = inUse || text(users.entry(u) + kUserGroupAt) == name;
        done = !inUse && groups.remove(name);
        break;
    }
    default:
        break;
    }
    return done ? CARROW_OK : CARROW_ERR_INVALID_PARAM;
}

} // namespace zvemu
