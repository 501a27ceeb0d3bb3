#pragma once
// The item models of the device management and the data roles their items carry. The numbers
// are shared by every page that reads the models, so they never change.

#include <Qt>

enum ItemModelId : int {
    DeviceTree = 0,   // groups, devices; channels while the device is connected
    PlaybackTree = 1, // groups, devices and channels, all checkable
    DecoderTree = 2,  // groups; connected devices of type 3 with digital channels
    DecoderTree2 = 3, // groups; connected IP cameras and devices with analog channels
    SpareTree = 4,    // groups and devices
    LanSearch = 5,    // one row per search result
    AddedDevices = 6, // one row per device of the user
    ViewProjects = 7, // one item per saved view
    AlarmList = 8,    // one row per alarm
    EMapTree = 9,     // the electronic map's items
    TourPlans = 10,   // tour plans
    UpgradeList = 11, // one row per device of the user
    ItemModelCount = 12
};

enum DeviceTreeRole : int {
    ValueRole = Qt::UserRole + 1,
    NameRole = Qt::UserRole + 2,
    IdRole = Qt::UserRole + 3,
    KindRole = Qt::UserRole + 4,       // 0 group, 1 device, 2 channel
    Kind2Role = Qt::UserRole + 5,      // device: 1 an IP camera
    DeviceIdRole = Qt::UserRole + 6,   // device: 1 connected; channel: the device id
    DeviceKindRole = Qt::UserRole + 7, // device: DeviceType
    TreeRole = Qt::UserRole + 8,       // the ItemModelId of the holding tree
    RowNameRole = Qt::UserRole + 9,
    AddressRole = Qt::UserRole + 10,
    PortRole = Qt::UserRole + 11,
    SerialRole = Qt::UserRole + 12,
    MacRole = Qt::UserRole + 13,
    VendorRole = Qt::UserRole + 14,
    TypeRole = Qt::UserRole + 15,
    StatusRole = Qt::UserRole + 16,
    SpareRole = Qt::UserRole + 17,
    UserNameRole = Qt::UserRole + 18,
    PasswordRole = Qt::UserRole + 19,
    GroupIdRole = Qt::UserRole + 20,
    PlayingRole = Qt::UserRole + 21,
    SourceStateRole = Qt::UserRole + 25,
    PlayStreamRole = Qt::UserRole + 31,
    MaskRole = Qt::UserRole + 34,
    GatewayRole = Qt::UserRole + 35,
    FishEyeRole = Qt::UserRole + 45,
    FishEyeModeRole = Qt::UserRole + 46,
};

// Item kinds of the trees (KindRole).
enum DeviceTreeItemKind : int { GroupItem = 0, DeviceItem = 1, ChannelItem = 2 };

// DeviceType of an IP camera, which stands for its single channel.
constexpr int kIpCameraType = 2;
