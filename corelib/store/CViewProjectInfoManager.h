#pragma once
// The logged-in user's views: saved layouts of the live-view grid (a name, the window count and
// what each of the 64 windows shows), kept in view.db in the user folder. A view's key is its
// ProjectID, chosen by the store. Views are saved, listed, recalled and removed, never edited;
// the view export keeps names unique by looking the name up first.

#include <cstdint>
#include <optional>

#include <QByteArray>

#include "CProjectStore.h"

class CViewProjectInfoManager : public CProjectStore
{
    Q_OBJECT
public:
    // The store of the logged-in user's folder, created on first use.
    static CViewProjectInfoManager *instance();
    static void UnInstance();

    // A store on `folder` + "/view.db" (no file for an empty folder); for instance() and tests.
    explicit CViewProjectInfoManager(const QString &folder);

    bool readAllProjects() { return readAll(); }
    // Stores a view (Name, WindowMode, Windows of the view layout); the new ProjectID, or -1.
    int32_t insertProject(const Zabrel_ProjectInfo &view);
    std::optional<Zabrel_ProjectInfo> getProject(uint32_t id) const { return get(id); }
    // The first view in ProjectID order with exactly that name (byte for byte); none for an
    // empty name.
    std::optional<Zabrel_ProjectInfo> findProjectByName(const QByteArray &name) const;
    // Removes the view; true also when memory held none. A view that memory held is announced
    // with event (3, 22) on this thread before the call returns, with no lock of the store held.
    bool deleteProject(uint32_t id);
    std::optional<Zabrel_ProjectInfo> firstProject() { return first(); }
    std::optional<Zabrel_ProjectInfo> nextProject() { return next(); }

protected:
    uint32_t keyOf(const Zabrel_ProjectInfo &record) const override { return record.View.ID; }
    void setKey(Zabrel_ProjectInfo &record, uint32_t key) const override { record.View.ID = key; }
    const ProjectWindow *windowsOf(const Zabrel_ProjectInfo &record) const override { return record.View.Wnd; }
    QString projectColumns() const override;
    QVariantList projectValues(const Zabrel_ProjectInfo &record) const override;
    Zabrel_ProjectInfo readProjectRow(const QVariantList &row) const override;
};
