// Time from Zabrel_Client_UserLogin to event (3, 21) for a user with 1,000 devices in 128 groups.
// Prints the figures; never fails.

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <vector>

#include <QCoreApplication>
#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>

#include "BenchFigures.h"
#include "ProgramFolder.h"
#include "RunLoopback.h"
#include "StorePasswords.h"
#include "zabrel_client.h"

namespace {
// Fills a fresh user database with devices, then times repeated log-ins against it and judges the
// median. main wipes the data folder, logs in once so that the databases exist, shuts the library
// down and has seed write the rows straight into devices.db. loginOnce and onEvent meet in
// g_passes, guarded by g_lock: the callback counts finished loads and wakes the waiting log-in
// through g_loaded.
constexpr int kDevices = 1000;
constexpr int kGroups = 128;
constexpr int kRounds = 20;

std::mutex g_lock;
std::condition_variable g_loaded;
int g_passes = 0;

void onEvent(int32_t eventClass, int32_t code, int32_t, int32_t, int32_t, intptr_t, int32_t, int32_t, void *)
{
    if (eventClass == ClientEvent_Media && code == MediaEvent_UserDataLoaded) {
        std::lock_guard<std::mutex> lock(g_lock);
        ++g_passes;
        g_loaded.notify_all();
    }
}

bool seed(const QString &folder)
{
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("seed"));
        db.setDatabaseName(folder + QStringLiteral("/devices.db"));
        // One transaction for all rows spares SQLite a commit to disk per insert. A failure turns
        // ok false, which ends both loops and skips the commit.
        ok = db.open() && db.transaction();
        QSqlQuery q(db);
        for (int g = 1; ok && g <= kGroups; ++g) {
            q.prepare(QStringLiteral("INSERT INTO Groups (Name) VALUES (?)"));
            q.addBindValue(QStringLiteral("group %1").arg(g));
            ok = q.exec();
        }
        q.prepare(QStringLiteral("INSERT INTO Devices (GroupID, Name, Address, Port, CloudID, MAC, UserName, Password, "
                                 "AnalogChan, DigitalChan, AlarmChan, DeviceType, LoginType, Vendor, AlarmInputChan) "
                                 "VALUES (?, ?, ?, 34567, '', '', 'admin', ?, 16, 0, 4, 2, 0, 0, 4)"));
        for (int i = 0; ok && i < kDevices; ++i) {
            // Runs through 0 to 128: device 128 gets 128 and device 129 starts again at 0.
            q.addBindValue(i % (kGroups + 1));
            q.addBindValue(QStringLiteral("camera %1").arg(i));
            q.addBindValue(bench::thousandLoopback(i, 2));
            q.addBindValue(encipherDevicePassword(QByteArray("password-") + QByteArray::number(i)));
            ok = q.exec();
        }
        ok = ok && db.commit();
    }
    // db and q have gone out of scope by here; Qt wants no handle or query left on a connection
    // when it is removed.
    QSqlDatabase::removeDatabase(QStringLiteral("seed"));
    return ok;
}

double loginOnce()
{
    int before;
    {
        std::lock_guard<std::mutex> lock(g_lock);
        // Read before the log-in call, as the event may come before the wait begins: with 3 read
        // here and 4 counted by then, the wait returns at once.
        before = g_passes;
    }
    const auto start = std::chrono::steady_clock::now();
    if (Zabrel_Client_UserLogin("admin", "", 0, nullptr) != 1)
        return -1;
    std::unique_lock<std::mutex> lock(g_lock);
    // The predicate also absorbs spurious wake-ups. After 30 s without the event the result is -1,
    // as for a refused log-in.
    if (!g_loaded.wait_for(lock, std::chrono::seconds(30), [&] { return g_passes > before; }))
        return -1;
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QDir(programFolder() + QStringLiteral("/data")).removeRecursively();

    // First start: users.db, the user's folder and an empty devices.db; then the rows.
    Zabrel_Client_Init(0, &onEvent, nullptr, 0);
    if (loginOnce() < 0) {
        std::printf("bench_userlogin: the first log-in failed\n");
        return 0;
    }
    Zabrel_Client_UnInit();
    if (!seed(programFolder() + QStringLiteral("/data/users/admin"))) {
        std::printf("bench_userlogin: seeding devices.db failed\n");
        return 0;
    }

    std::vector<double> times;
    for (int round = 0; round < kRounds; ++round) {
        // Init and UnInit stay outside the measured time.
        Zabrel_Client_Init(0, &onEvent, nullptr, 0);
        const double ms = loginOnce();
        Zabrel_Client_UnInit();
        // A failed round is left out, since its -1 would pull the median down.
        if (ms >= 0)
            times.push_back(ms);
    }
    if (times.empty()) {
        std::printf("bench_userlogin: no log-in completed\n");
        return 0;
    }
    std::sort(times.begin(), times.end());
    bench::Runs runs;
    for (double t : times)
        runs.add(t);
    bench::figure(QStringLiteral("UserLogin -> event (3, 21), %1 devices in %2 groups").arg(kDevices).arg(kGroups),
                  runs.text("%.1f", "ms"), QStringLiteral("< 100 ms"), bench::verdict(runs.median() < 100));
    return 0;
}
