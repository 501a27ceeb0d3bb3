#pragma once
// The PTZ presets and preset tours that the configuration model learns from the devices and
// changes on request, kept in memory only. Everything is filed under a text key of a device
// channel ("%1:%2" with device id and channel). Each of the three maps has its own lock, held
// for the whole of an operation.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include <QMutex>
#include <QString>

#include "PtzPresetRecord.h"

class CPtzPresetBook
{
public:
    using RunState = std::array<int32_t, 4>;

    // The key's preset with that number, or null. The pointer is good until the next change of
    // the key's presets.
    PtzPresetRecord *findPreset(const QString &key, uint8_t presetNo);
    // Overwrites the preset with the same number, else appends a copy.
    void setPreset(const QString &key, const PtzPresetRecord &preset);
    // Removes the first preset with that number.
    void removePreset(const QString &key, const PtzPresetRecord &preset);
    int presetCount(const QString &key) const;

    // Removes every point with that preset number from every tour of the key.
    void removePresetFromTours(const QString &key, const PtzPresetRecord &preset);
    // Appends a copy of the item's preset to the item's tour.
    void tourAddPoint(const QString &key, const PtzPresetTourItem &item);
    // Removes the first point of the item's tour with the item's preset number.
    void tourRemovePoint(const QString &key, const PtzPresetTourItem &item);
    // Removes the tour with all its points.
    void tourClear(const QString &key, int32_t tourNo);
    // The preset numbers of a tour's points, in order.
    std::vector<uint8_t> tourPoints(const QString &key, int32_t tourNo) const;

    // 0 and the key's run state, or -1 when the key has none.
    int32_t tourRunState(const QString &key, RunState *out) const;
    void setTourRunState(const QString &key, const RunState &state);

private:
    using PresetList = std::vector<std::unique_ptr<PtzPresetRecord>>;

    mutable QMutex m_presetLock;
    std::map<QString, PresetList> m_presets;
    mutable QMutex m_tourLock;
    std::map<QString, std::map<int32_t, PresetList>> m_tours;
    mutable QMutex m_runLock;
    std::map<QString, RunState> m_runStates;
};
