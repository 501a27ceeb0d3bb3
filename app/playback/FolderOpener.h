#pragma once
// Shows a recording or a downloaded file to the operator by opening the folder that holds it in
// the desktop's file manager. No shell command is built: the folder goes to the desktop as a
// local file address. Tests put their own opener in place.

#include <functional>

#include <QString>

namespace FolderOpener {

using Opener = std::function<void(const QString &folder)>;

// Opens the folder of file; false when the file names no existing folder.
bool showFile(const QString &file);
// Null puts the desktop opener back.
void setOpener(Opener opener);

} // namespace FolderOpener
