#pragma once
// Small path and text helpers of the recording, playback and record-index code.

#include <cstddef>

#include <QString>

class QSemaphore;

// Longest folder path makePath accepts, in bytes.
constexpr size_t kMakePathMaxBytes = 499;

// Makes every missing level of a folder path (slashes or backslashes), from the top down.
// True when every level exists afterwards; false when a level could not be made or the path
// is longer than 499 bytes.
bool makePath(const char *folder);
bool makePath(const QString &folder);

// The part before the first colon (the drive of a Windows path); empty without a colon.
QString cutAtMarker(const QString &path);

// The two parts joined as they are, nothing inserted between them.
QString appendPath(const QString &first, const QString &second);

// Copies zero-terminated UTF-8 text into out (outSize bytes) in the local code page, which is
// UTF-8 here: whole valid sequences only, invalid bytes skipped, never a character split at the
// end, and always zero-terminated within outSize. Returns the bytes written (no terminator).
size_t utf8ToLocal(const char *utf8, char *out, size_t outSize);

// Takes every resource the semaphore has at the call, waiting at most 100 ms for them.
void drainSemaphore(QSemaphore &semaphore);
