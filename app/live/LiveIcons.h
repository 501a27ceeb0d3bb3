#pragma once
// Icons of the video cells' buttons: the image of the program's resources when it has one,
// else a glyph drawn at the button's size. One icon per name, shared by every cell (GUI thread).

#include <QIcon>

namespace LiveIcons {
// name: "record", "unrecord", "snapshot", "audio", "unaudio", "ptz", "color", "plate", "close".
QIcon icon(const QString &name);
// A checkable button's icon: off image while unchecked, on image while checked.
QIcon toggleIcon(const QString &offName, const QString &onName);
} // namespace LiveIcons
