#pragma once
// What the view and tour tests share: layouts to store, a side connection on a store's file for
// looking at rows and planting faults, and one face for both stores so that their common
// behaviour is tested over each of them.

#include <cstring>
#include <functional>
#include <memory>
#include <optional>

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

#include "CTourInfoManager.h"
#include "CViewProjectInfoManager.h"

// Runs statements on a database file through a connection of its own, closed afterwards.
class SideConnection
{
public:
    explicit SideConnection(const QString &path)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kName);
        db.setDatabaseName(path);
        db.open();
    }
    ~SideConnection() { QSqlDatabase::removeDatabase(kName); }

    bool exec(const QString &sql, const QVariantList &values = {})
    {
        QSqlQuery q(QSqlDatabase::database(kName));
        q.prepare(sql);
        for (const QVariant &v : values)
            q.addBindValue(v);
        return q.exec();
    }
    QList<QVariantList> rows(const QString &sql)
    {
        QList<QVariantList> out;
        QSqlQuery q(QSqlDatabase::database(kName));
        if (!q.exec(sql))
            return out;
        while (q.next()) {
            QVariantList row;
            for (int c = 0; c < q.record().count(); ++c)
                row.append(q.value(c));
            out.append(row);
        }
        return out;
    }
    int count(const QString &sql) { return rows(sql).value(0).value(0).toInt(); }

private:
    static inline const QString kName = QStringLiteral("side");
};

// The two stores behind one face.
struct ProjectStoreFace
{
    QString fileName, keyColumn, windowKeyColumn;
    std::unique_ptr<CProjectStore> store;
    std::function<int32_t(Zabrel_ProjectInfo &)> insert; // the new key, or -1
    std::function<bool(uint32_t)> remove;
    std::function<ProjectWindow *(Zabrel_ProjectInfo &)> windows;
    std::function<uint32_t(const Zabrel_ProjectInfo &)> key;
    std::function<char *(Zabrel_ProjectInfo &)> name;
    // One file row of a layout (key and the columns behind it), for planting rows.
    std::function<QString(uint32_t key, const char *name)> projectRowSql;

    static ProjectStoreFace views(const QString &folder)
    {
        ProjectStoreFace f;
        f.fileName = folder + QStringLiteral("/view.db");
        f.keyColumn = f.windowKeyColumn = QStringLiteral("ProjectID");
        auto *store = new CViewProjectInfoManager(folder);
        f.store.reset(store);
        f.insert = [store](Zabrel_ProjectInfo &r) { // the view store leaves the caller's record alone
            const int32_t key = store->insertProject(r);
            if (key > 0)
                r.View.ID = uint32_t(key);
            return key;
        };
        f.remove = [store](uint32_t k) { return store->deleteProject(k); };
        f.windows = [](Zabrel_ProjectInfo &r) { return r.View.Wnd; };
        f.key = [](const Zabrel_ProjectInfo &r) { return r.View.ID; };
        f.name = [](Zabrel_ProjectInfo &r) { return r.View.Name; };
        f.projectRowSql = [](uint32_t k, const char *n) {
            return QStringLiteral("INSERT INTO Projects (ProjectID, Name, WindowMode, isValid) VALUES (%1, '%2', 4, 1)")
                .arg(k)
                .arg(QString::fromUtf8(n));
        };
        return f;
    }

    static ProjectStoreFace tours(const QString &folder)
    {
        ProjectStoreFace f;
        f.fileName = folder + QStringLiteral("/tour.db");
        f.keyColumn = QStringLiteral("TourIndex");
        f.windowKeyColumn = QStringLiteral("ProjectIndex");
        auto *store = new CTourInfoManager(folder);
        f.store.reset(store);
        f.insert = [store](Zabrel_ProjectInfo &r) { return store->insertTour(&r) ? int32_t(r.Tour.Index) : -1; };
        f.remove = [store](uint32_t k) { return store->deleteTour(k); };
        f.windows = [](Zabrel_ProjectInfo &r) { return r.Tour.Wnd; };
        f.key = [](const Zabrel_ProjectInfo &r) { return r.Tour.Index; };
        f.name = [](Zabrel_ProjectInfo &r) { return r.Tour.Name; };
        f.projectRowSql = [](uint32_t k, const char *n) {
            return QStringLiteral("INSERT INTO Projects (TourIndex, Name, StayTime, WindowMode, isValid) "
                                  "VALUES (%1, '%2', 5, 4, 1)")
                .arg(k)
                .arg(QString::fromUtf8(n));
        };
        return f;
    }

    static ProjectStoreFace make(bool tour, const QString &folder) { return tour ? tours(folder) : views(folder); }

    // A layout with a name and, in window n, device 100 + n, channel n % 8, stream n % 2 and
    // Valid for every third window.
    Zabrel_ProjectInfo layout(const char *text) const
    {
        Zabrel_ProjectInfo r;
        std::memset(&r, 0, sizeof r);
        std::strncpy(name(r), text, 63);
        ProjectWindow *w = windows(r);
        for (uint32_t n = 0; n < 64; ++n)
            w[n] = ProjectWindow{uint8_t(n % 3 == 0), {0, 0, 0}, 100 + n, n % 8, n % 2};
        if (keyColumn == QLatin1String("TourIndex")) {
            r.Tour.StayTime = 15;
            r.Tour.WndMode = 9;
        } else {
            r.View.WndMode = 9;
        }
        return r;
    }

    // Closes the store and opens a new one on the same file, loaded.
    void reopen(bool tour, const QString &folder)
    {
        store.reset();
        *this = make(tour, folder);
        store->readAll();
    }
};

inline bool sameRecord(const Zabrel_ProjectInfo &a, const Zabrel_ProjectInfo &b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}
