#pragma once
// The one rule a device row meets before it is stored, whether it is added by address, edited
// or imported: a text the record could not hold whole (longer than its field) is refused, never
// cut; a text with a NUL inside is refused; a device reached by address has a port from 1 to
// 65535. Imported rows also carry what a device entered by hand always has (a name, a user,
// known kinds and channel counts). Duplicates of name and address and the room of a group are
// the store's to check, since they depend on the rows stored.

#include <functional>

#include <QHash>
#include <QString>
#include <QVariant>

#include "zabrel_records.h"

namespace DeviceRowRules {

constexpr int kDeviceLimit = 1000;    // devices one user's list holds
constexpr int kMaxGroupDevices = 512; // devices one group holds: the group lists carry 512
constexpr int kMaxChannels = 64;      // per kind of channel
constexpr int kFieldBytes = 63;       // a 64-byte text field with its terminator
constexpr int kMacBytes = 31;         // the 32-byte MAC field

bool isKnownVendor(qlonglong vendor);

// The reason the row (values by lower-case column name; columns it lacks are not checked) is
// refused, or an empty text. Texts may be QString (stored as UTF-8) or QByteArray (the record's
// 8-bit bytes). `groupExists` says whether a group ID is stored.
QString problem(const QHash<QString, QVariant> &row, const std::function<bool(qlonglong)> &groupExists);

// problem(), and what an imported row must fill that a device added by hand always gets.
QString importProblem(const QHash<QString, QVariant> &row, const std::function<bool(qlonglong)> &groupExists);

// The row of an edited record: its texts as the fields hold them (a field without terminator
// is 64 bytes, too long), and its port with the login type when that is a known one.
QHash<QString, QVariant> rowOf(const Zabrel_DeviceInfo &device);

} // namespace DeviceRowRules
