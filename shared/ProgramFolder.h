#pragma once
// The program folder and the guards for names that become file or folder names.

#include <QString>

// LUNVIK_HOME when set and not empty, else the folder of the running executable. Absolute,
// without a trailing slash.
QString programFolder();

// Reduces a name from outside (user, device, map, last segment of a download address) to one
// path component that is safe to join below a folder: separators, NUL and control characters
// become '_', leading dots and surrounding blanks are dropped, the result is cut to maxBytes
// bytes of UTF-8 on a character boundary, and an empty result (or "." / "..") becomes "_".
QString safePathComponent(const QString &name, int maxBytes = 200);

// True when path, after cleaning and resolving symbolic links of its existing part, lies in
// folder or below it. Relative paths are taken relative to folder.
bool isPathInside(const QString &folder, const QString &path);
