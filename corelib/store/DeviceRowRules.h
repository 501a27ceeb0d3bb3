#pragma once
// The one rule a device row meets before it is stored, whether it is added by address or by
// serial, edited, moved to another group or imported: a text the record could not hold whole
// (longer than its field, or not whole UTF-8 where the field holds the local code page) is
// refused, never cut; a text with a NUL inside is refused; the name and the user are not
// empty; the login type, the vendor and the channel counts are ones the library knows; the
// port is one a socket can use (from 1 for a device reached by address). Whatever the rule
// takes survives the device list's export and import. Duplicates of name and address and the
// room of a group are the store's to check, since they depend on the rows stored.

#include <functional>

#include <QHash>
#include <QString>
#include <QVariant>

#include "zabrel_records.h"

namespace DeviceRowRules {

constexpr int kDeviceLimit = 1000;    // devices one user's list holds
constexpr int kMaxGroupDevices = 512; // devices one group holds: the group lists carry 512
constexpr int kMaxChannels = 256;     // per kind of channel, the most a device reports
constexpr int kFieldBytes = 63;       // a 64-byte text field with its terminator
constexpr int kMacBytes = 31;         // the 32-byte MAC field

bool isKnownLoginType(qlonglong loginType);

// The reason the row (values by lower-case column name; columns it lacks are not checked) is
// refused, or an empty text. Texts may be QString (as the database holds them) or QByteArray
// (the record's 8-bit bytes). `groupExists` says whether a group ID is stored.
QString problem(const QHash<QString, QVariant> &row, const std::function<bool(qlonglong)> &groupExists);

// The part of the rule that the record itself needs: the ID and group in range and texts its
// fields hold whole. A stored row that breaks it cannot be read into a record and is kept
// aside; a row that keeps it but breaks the rest (an earlier version's empty user name or
// port 0, an unknown vendor) is listed, said and mended by an edit.
QString unreadableProblem(const QHash<QString, QVariant> &row);

// The reason an edit from `before` to `after` is refused: the rule over the values it changes
// and the login type (with the port and address when the login type changes). A fault the
// stored row has already in a value the edit leaves (a listed row of an earlier version) is
// no reason, so such a row can be edited, and mended, value by value.
QString changeProblem(const Zabrel_DeviceInfo &before, const Zabrel_DeviceInfo &after);

// The row of a record: its texts as the fields hold them (a field without terminator is 64
// bytes, too long), its numbers as the record holds them. The group is left out: callers
// check it against the groups in memory.
QHash<QString, QVariant> rowOf(const Zabrel_DeviceInfo &device);

// The name of the number-th group made after `base`: `base` itself for 1, else
// "<base> (<number>)", the base cut on a character boundary so that the name fits its field.
QByteArray numberedName(const QByteArray &base, int number);

// Whether a C text given for a field of `fieldBytes` bytes fits it whole (the callers check
// it before the text is copied into a record, where it would be cut). A null text fits.
bool textFits(const char *text, int fieldBytes = kFieldBytes);

} // namespace DeviceRowRules
