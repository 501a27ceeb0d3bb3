#pragma once
// The records the playback handle and the playback model share through the playback store:
// a file-list playback (or a download by file), a download by time and the raw results of one
// round of a record search on a device.

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "DeviceConnectionTypes.h"
#include "RecordFileRow.h"

// Position reports of a playback or a download: (window or download handle, per mille or -1 at
// the end of a file, played time in seconds since 1970, user pointer).
using PositionCallback = void (*)(int32_t window, int32_t position, int64_t time, void *user);

// One file-list playback (handle = its play window's number) or one download by file (handle =
// a fresh download handle). Shared by pointer: the handle moves currentIndex on its threads
// while the model reads it on its own.
struct PlaybackSession
{
    int32_t handle = 0;
    int32_t deviceId = 0;
    int32_t channel = 0;
    int32_t window = -1;
    uintptr_t nativeWindow = 0; // the registered frame sink's id
    int64_t startTime = 0;      // where to begin inside the first file; 0 from its beginning
    std::atomic<int32_t> currentIndex{0};
    int32_t provider = 0; // the Vendor of the last record given, for local files
    std::vector<RecordFileRow> files;
    uint8_t flag1 = 0;
    uint8_t flag2 = 0;
    PositionCallback callback = nullptr;
    void *user = nullptr;

    int32_t fileCount() const { return int32_t(files.size()); }
    // The file at the current index as the device connections take it; false past the end.
    bool currentEntry(RecordFileEntry &entry) const;
};

// A download of a time span.
struct TimeDownloadRecord
{
    int32_t handle = 0;
    uint32_t begin = 0; // seconds since 1970
    uint32_t end = 0;
    int32_t deviceId = 0;
    int32_t channel = 0;
    int32_t window = -1; // -1: none
    PositionCallback callback = nullptr;
    void *user = nullptr;
};

// One round of a record search: the files as the device connection delivered them.
struct SearchResultRecord
{
    int32_t count = 0;
    int32_t count2 = 0;
    int32_t deviceId = 0;
    std::shared_ptr<std::vector<DeviceRecordFile>> files; // owned by the entry
    int32_t reserved1 = 0;
    int32_t reserved2 = 0;
};

// The record of a row, for the connections (device files) and the record exports.
RecordFileEntry recordEntryOf(const RecordFileRow &row);
