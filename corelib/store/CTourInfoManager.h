#pragma once
// The logged-in user's tours: window layouts that the live view shows one after the other, each
// for its stay time, kept in tour.db in the user folder. A tour's key is its TourIndex, chosen by
// the store. Tours are edited in place; their names need not be unique. The one walk position
// is shared by every caller, the tour thread included.

#include <cstdint>
#include <optional>

#include "CProjectStore.h"

class CTourInfoManager : public CProjectStore
{
    Q_OBJECT
public:
    // The store of the logged-in user's folder, created on first use.
    static CTourInfoManager *instance();
    static void UnInstance();

    // A store on `folder` + "/tour.db" (no file for an empty folder); for instance() and tests.
    explicit CTourInfoManager(const QString &folder);

    bool readAllTours() { return readAll(); }
    int tourCount() const { return count(); }
    // Writes the new TourIndex into the caller's record (kept also when storing fails), stores
    // the tour and keeps a copy; false on failure.
    bool insertTour(Zabrel_ProjectInfo *tour);
    std::optional<Zabrel_ProjectInfo> getTour(uint32_t index) const { return get(index); }
    // Replaces name, stay time, window count and windows of a tour in memory; false when the
    // index is not in memory or storing failed.
    bool updateTour(uint32_t index, const Zabrel_ProjectInfo &tour) { return updateRecord(index, tour); }
    // Removes the tour; true also when memory held none.
    bool deleteTour(uint32_t index) { return deleteRecord(index); }
    std::optional<Zabrel_ProjectInfo> firstTour() { return first(); }
    std::optional<Zabrel_ProjectInfo> nextTour() { return next(); }

protected:
    uint32_t keyOf(const Zabrel_ProjectInfo &record) const override { return record.Tour.Index; }
    void setKey(Zabrel_ProjectInfo &record, uint32_t key) const override { record.Tour.Index = key; }
    const ProjectWindow *windowsOf(const Zabrel_ProjectInfo &record) const override { return record.Tour.Wnd; }
    QString projectColumns() const override;
    QVariantList projectValues(const Zabrel_ProjectInfo &record) const override;
    Zabrel_ProjectInfo readProjectRow(const QVariantList &row) const override;
};
