#pragma once
// A device group's name as the operator reads it. The library keeps the built-in group (ID 0)
// under the fixed name "Default Group" and names a group it makes for the built-in group's
// overflow after it ("Default Group (2)", ...); those names are stored as they stand, in
// English, whatever the language. Shown, they read in the program's language; every other
// name is the operator's own and stands as stored.

#include <QString>

#include <cstdint>

namespace GroupNameText {

// The built-in group's name in the program's language.
QString defaultGroup();

// The name of group `id` whose stored name is `stored`, as shown.
QString shown(uint32_t id, const QString &stored);

// A stored group name, as shown, where the group's ID is not known.
QString shown(const QString &stored);

} // namespace GroupNameText
