#pragma once
// Files the library names after a time stamp (downloads, snapshots, local recordings) are made
// new: a stamp has steps of a second or a millisecond, and two files of one source started in
// one step would otherwise share one name, the second written over the first. The name is
// taken with an exclusive create, so no other writer, in this program or another, holds it.

#include <QString>

// Makes `folder` + "/" + `name` as a new empty file (mode 0644 before the umask; never through
// a link), or, when that name exists, the first free of "<stem>_2<suffix>", "<stem>_3<suffix>",
// ... (the suffix is the name's last extension). The path made, or an empty text when none
// could be made (the folder missing or not writable, ten thousand names taken).
QString createNewFile(const QString &folder, const QString &name);
