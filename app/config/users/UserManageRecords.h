#pragma once
// The device's user accounts and groups as the library hands them over (DeviceConfig_UserManager
// and its refresh DeviceConfig_UserList, 721,972 bytes) and the request records of the user
// operations (DeviceConfig_AddUser to DeviceConfig_DeleteGroup). Texts are zero-terminated UTF-8 in 32-byte fields;
// every authority list is 200 such identifiers with a count in front.
//
// The rules the users page and its dialogs share live beside the records (UserManageRules).

#include <cstddef>
#include <cstdint>

#include "zabrel_configcommands.h"

constexpr int kUserTextRoom = 32;
constexpr int kMaxAuthorities = 200;
constexpr int kMaxGroups = 50;
constexpr int kMaxUsers = 60;

using AuthorityId = char[kUserTextRoom];

struct _USER_INFO
{
    int32_t authorityCount;
    AuthorityId authorities[kMaxAuthorities];
    char groupName[kUserTextRoom];
    char memo[kUserTextRoom];
    char name[kUserTextRoom];
    char password[kUserTextRoom];
    uint8_t reserved; // reported by the device, passed on unchanged
    uint8_t sharable;
    uint8_t pad[2];
};
static_assert(sizeof(_USER_INFO) == 6536, "_USER_INFO is 6,536 bytes");
static_assert(offsetof(_USER_INFO, groupName) == 6404 && offsetof(_USER_INFO, name) == 6468
                  && offsetof(_USER_INFO, reserved) == 6532,
              "_USER_INFO offsets");

struct _USER_GROUP_INFO
{
    int32_t authorityCount;
    char memo[kUserTextRoom];
    char name[kUserTextRoom];
    AuthorityId authorities[kMaxAuthorities];
};
static_assert(sizeof(_USER_GROUP_INFO) == 6468, "_USER_GROUP_INFO is 6,468 bytes");
static_assert(offsetof(_USER_GROUP_INFO, name) == 36 && offsetof(_USER_GROUP_INFO, authorities) == 68,
              "_USER_GROUP_INFO offsets");

struct _USER_MANAGE_INFO
{
    int32_t authorityCount;
    AuthorityId authorities[kMaxAuthorities];
    int32_t groupCount;
    _USER_GROUP_INFO groups[kMaxGroups];
    int32_t userCount;
    _USER_INFO users[kMaxUsers];
};
static_assert(sizeof(_USER_MANAGE_INFO) == 721972, "_USER_MANAGE_INFO is 721,972 bytes");
static_assert(offsetof(_USER_MANAGE_INFO, groups) == 6408 && offsetof(_USER_MANAGE_INFO, userCount) == 329808
                  && offsetof(_USER_MANAGE_INFO, users) == 329812,
              "_USER_MANAGE_INFO offsets");

struct _CONF_MODIFYUSER
{
    char oldName[kUserTextRoom];
    _USER_INFO user;
};
static_assert(sizeof(_CONF_MODIFYUSER) == 6568, "_CONF_MODIFYUSER is 6,568 bytes");

struct _CONF_MODIFYGROUP
{
    char oldName[kUserTextRoom];
    _USER_GROUP_INFO group;
};
static_assert(sizeof(_CONF_MODIFYGROUP) == 6500, "_CONF_MODIFYGROUP is 6,500 bytes");

struct _CONF_MODIFY_PSW
{
    char userName[kUserTextRoom];
    char oldPassword[kUserTextRoom];
    char newPassword[kUserTextRoom];
};
static_assert(sizeof(_CONF_MODIFY_PSW) == 96, "_CONF_MODIFY_PSW is 96 bytes");
