#pragma once
// The pages that embed the device tree panel, and what a tree command came from.

enum DeviceTreeUsage : int {
    LiveView = 0,
    PlaybackDevice = 1,
    PlaybackLocal = 2,
    AlarmLink = 3,
    TourConfig = 7,
    DeviceConfig = 8,
    Thessor = 9,
};

enum Triggered_Source : int { DoubleClick = 0, ContextMenu = 1 };

// The operations of the tree's double-click and context menu.
enum DeviceTreeOperation : int {
    OpOpenMain = 0,
    OpOpenSub = 1,
    OpClose = 2,
    OpOpenAllMain = 3,
    OpOpenAllSub = 4,
    OpCloseAll = 5,
    OpReboot = 8,
    OpSyncTime = 9,
    OpRemoveGroup = 10,
    OpTalk = 11,
    OpConfig = 12,
    OpSyncGroupTime = 13,
    OpAddToThessor = 14,
};
