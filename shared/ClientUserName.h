#pragma once
// A client user's name becomes the name of the user's folder, so only names that are one plain
// path component are accepted: no "/", "\", NUL or control characters, not "." or "..", no
// leading dot, at most 63 bytes.

#include <cstdint>

#include <QByteArray>
#include <QString>

bool isAcceptableUserName(const QByteArray &name);

// The user's folder: program folder + "/data/users/" + name for a local account (type 0),
// "/data/cloudusers/" + name for a cloud account (type 1); empty for another type or a name
// whose folder would not stay inside its parent.
QString userFolderFor(const QByteArray &name, uint32_t accountType);
