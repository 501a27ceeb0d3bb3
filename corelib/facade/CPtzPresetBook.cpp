/*
 * Files presets, tour points and tour run states under the channel key. No method takes two of the
 * locks, so there is no lock order to keep. Tours own copies of their presets: setPreset leaves
 * the copies as they are, and dropping a preset everywhere takes both removePreset and
 * removePresetFromTours.
 */
#include "CPtzPresetBook.h"

#include <algorithm>

#include <QMutexLocker>

namespace {
// Captures the number by value, so the predicate does not depend on the caller's argument. It
// dereferences without a null test, which holds because the lists are filled only from
// make_unique.
auto byNumber(uint8_t presetNo)
{
    return [presetNo](const std::unique_ptr<PtzPresetRecord> &p) { return p->PresetNo == presetNo; };
}
} // namespace

PtzPresetRecord *CPtzPresetBook::findPreset(const QString &key, uint8_t presetNo)
{
    QMutexLocker lock(&m_presetLock);
    // find rather than operator[], so that asking for an unknown key does not create an empty
    // list.
    auto list = m_presets.find(key);
    if (list == m_presets.end())
        return nullptr;
    auto it = std::find_if(list->second.begin(), list->second.end(), byNumber(presetNo));
    return it == list->second.end() ? nullptr : it->get();
}

void CPtzPresetBook::setPreset(const QString &key, const PtzPresetRecord &preset)
{
    QMutexLocker lock(&m_presetLock);
    PresetList &list = m_presets[key];
    auto it = std::find_if(list.begin(), list.end(), byNumber(preset.PresetNo));
    // Assigning through the pointer keeps the record's address and its place in the list, and
    // keeps each number unique within the key.
    if (it != list.end())
        **it = preset;
    else
        list.push_back(std::make_unique<PtzPresetRecord>(preset));
}

void CPtzPresetBook::removePreset(const QString &key, const PtzPresetRecord &preset)
{
    QMutexLocker lock(&m_presetLock);
    auto list = m_presets.find(key);
    if (list == m_presets.end())
        return;
    auto it = std::find_if(list->second.begin(), list->second.end(), byNumber(preset.PresetNo));
    if (it != list->second.end())
        list->second.erase(it);
}

int CPtzPresetBook::presetCount(const QString &key) const
{
    QMutexLocker lock(&m_presetLock);
    auto list = m_presets.find(key);
    return list == m_presets.end() ? 0 : static_cast<int>(list->second.size());
}

void CPtzPresetBook::removePresetFromTours(const QString &key, const PtzPresetRecord &preset)
{
    QMutexLocker lock(&m_tourLock);
    auto tours = m_tours.find(key);
    if (tours == m_tours.end())
        return;
    // A tour may visit a preset several times, so all matches go: points 1, 3, 1, 5 without preset
    // 1 become 3, 5. A tour left empty stays in the map.
    for (auto &tour : tours->second) {
        PresetList &points = tour.second;
        points.erase(std::remove_if(points.begin(), points.end(), byNumber(preset.PresetNo)), points.end());
    }
}

void CPtzPresetBook::tourAddPoint(const QString &key, const PtzPresetTourItem &item)
{
    QMutexLocker lock(&m_tourLock);
    // Both operator[] calls create what is missing, so the first point creates the tour. Repeated
    // numbers are allowed here, unlike in the preset list.
    m_tours[key][item.TourNo].push_back(std::make_unique<PtzPresetRecord>(item.Preset));
}

void CPtzPresetBook::tourRemovePoint(const QString &key, const PtzPresetTourItem &item)
{
    QMutexLocker lock(&m_tourLock);
    auto tours = m_tours.find(key);
    if (tours == m_tours.end())
        return;
    auto tour = tours->second.find(item.TourNo);
    if (tour == tours->second.end())
        return;
    PresetList &points = tour->second;
    // Only the first visit goes: points 1, 3, 1 without preset 1 become 3, 1.
    auto it = std::find_if(points.begin(), points.end(), byNumber(item.Preset.PresetNo));
    if (it != points.end())
        points.erase(it);
}

void CPtzPresetBook::tourClear(const QString &key, int32_t tourNo)
{
    QMutexLocker lock(&m_tourLock);
    auto tours = m_tours.find(key);
    if (tours != m_tours.end())
        tours->second.erase(tourNo);
}

std::vector<uint8_t> CPtzPresetBook::tourPoints(const QString &key, int32_t tourNo) const
{
    std::vector<uint8_t> numbers;
    QMutexLocker lock(&m_tourLock);
    auto tours = m_tours.find(key);
    if (tours == m_tours.end())
        return numbers;
    auto tour = tours->second.find(tourNo);
    if (tour == tours->second.end())
        return numbers;
    for (const auto &point : tour->second)
        numbers.push_back(point->PresetNo);
    return numbers;
}

int32_t CPtzPresetBook::tourRunState(const QString &key, RunState *out) const
{
    QMutexLocker lock(&m_runLock);
    auto it = m_runStates.find(key);
    if (it == m_runStates.end())
        return -1;
    // A null out is allowed and merely asks whether a state exists.
    if (out)
        *out = it->second;
    return 0;
}

void CPtzPresetBook::setTourRunState(const QString &key, const RunState &state)
{
    QMutexLocker lock(&m_runLock);
    m_runStates[key] = state;
}
