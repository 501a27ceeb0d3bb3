#pragma once
// The rules an imported device row meets before it is stored: the same limits the add and edit
// dialogs and the add exports apply to a device entered by hand. A value the record could not
// hold whole (a text longer than its field, a port above 65535) is refused, never cut.

#include <functional>

#include <QHash>
#include <QString>
#include <QVariant>

namespace DeviceRowRules {

constexpr int kDeviceLimit = 1000;   // devices one user's list holds
constexpr int kMaxChannels = 64;     // per kind of channel
constexpr int kFieldBytes = 63;      // a 64-byte text field with its terminator
constexpr int kMacBytes = 31;        // the 32-byte MAC field

bool isKnownVendor(qlonglong vendor);

// The reason the row (values by lower-case column name; columns it lacks take the table's
// defaults) is refused, or an empty text. `groupExists` says whether a group ID is stored.
QString problem(const QHash<QString, QVariant> &row, const std::function<bool(qlonglong)> &groupExists);

} // namespace DeviceRowRules
