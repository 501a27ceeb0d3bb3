#pragma once
// Data roles of the map tree (item model EMapTree), which only the electronic map page fills.

#include <Qt>

enum EMapTreeRole : int {
    EMapIdRole = Qt::UserRole + 34,   // map id or camera key
    EMapKindRole = Qt::UserRole + 36, // the element's tag: "Map", "Camera", "Device", "AlarmDev", ...
    EMapNameRole = Qt::UserRole + 68, // sub-map: its name
    EMapPosXRole = Qt::UserRole + 74, // position on the parent map
    EMapPosYRole = Qt::UserRole + 75,
};
