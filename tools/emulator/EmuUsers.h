#pragma once
// The accounts of an emulated device (settings record 1018, 721,972 bytes): the user and group
// operations a client sends (records 1019 to 1025) change the stored list, which the next read
// of the list reports.

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace zvemu {

constexpr int32_t kUserListRecord = 1018;
constexpr int32_t kFirstUserOperation = 1019;
constexpr int32_t kLastUserOperation = 1025;

// The list of a fresh device: every right it has, a group "admin" holding all of them and a
// group "user" with the viewing ones, and the log-in accounts (name and password) in "admin",
// the account "admin" marked reserved as a real device keeps its owner.
std::vector<uint8_t> defaultUserList(const std::map<std::string, std::string> &accounts);

// Carries out the operation of a record (add user 1019, add group 1020, modify user 1021,
// modify group 1022, password 1023, delete user 1024, delete group 1025) on the stored list
// (zeros when the device had none) and answers with a device result: CARROW_OK, or
// CARROW_ERR_INVALID_PARAM for a name that exists or is missing, a full list, a group that
// still has users or a wrong old password.
int32_t applyUserOperation(std::vector<uint8_t> &list, int32_t record, const uint8_t *data, size_t length);

} // namespace zvemu
