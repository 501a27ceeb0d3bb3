// The record-plan lookups of one recording-model pass (1,000 devices x 64 channels, answered
// from the caches), and the record-file index: inserts per second, a channel search and one
// overwrite pass over 5,000 rows. Prints figures; never fails.

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <mutex>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "BenchFigures.h"
#include "CDataCenter.h"
#include "CRecordSettingCache.h"
#include "CStorageManager.h"
#include "zabrel_client.h"

namespace {
constexpr int kDevices = 1000;
constexpr int kChannels = 64;
constexpr int kRows = 5000;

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

bool loginAndWait()
{
    int before;
    {
        std::lock_guard<std::mutex> lock(g_lock);
        before = g_passes;
    }
    if (Zabrel_Client_UserLogin("admin", "", 0, nullptr) != 1)
        return false;
    std::unique_lock<std::mutex> lock(g_lock);
    return g_loaded.wait_for(lock, std::chrono::seconds(30), [&] { return g_passes > before; });
}

double msSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}
} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    qputenv("LUNVIK_HOME", home.path().toUtf8());
    qputenv("QT_LOGGING_RULES", "*.debug=false");
    QCoreApplication app(argc, argv);

    Zabrel_Client_Init(0, &onEvent, nullptr, 1);
    if (!loginAndWait()) {
        std::printf("bench_recstore: log-in failed\n");
        return 0;
    }
    for (int slot = 1; slot <= ZabrelThessorSlots; ++slot) {
        ThessorDeviceInfo d;
        std::memset(&d, 0, sizeof d);
        d.DeviceID = slot * 25;
        d.RecordChannel = slot % 4;
        Zabrel_Client_AddThessorDevice(d);
        ThessorTimeInfo t;
        std::memset(&t, 0, sizeof t);
        t.DeviceID = d.DeviceID;
        t.Channel = d.RecordChannel;
        for (ThessorDayPlan &day : t.Days)
            day.Periods[0] = {ThessorRecordType_Normal, 0, 86399};
        Zabrel_Client_AddThessorTime(&t);
    }
    Zabrel_Client_UnInit();
    Zabrel_Client_Init(0, &onEvent, nullptr, 1);
    loginAndWait();

    CDataCenter *facade = CDataCenter::instance();
    const QDateTime now = QDateTime::currentDateTime();
    auto start = std::chrono::steady_clock::now();
    int planned = 0;
    for (int device = 1; device <= kDevices; ++device) {
        for (int channel = 0; channel < kChannels; ++channel) {
            if (facade->isInThessor(device, channel) <= 0)
                continue;
            ThessorTimeInfo week;
            if (facade->GetThessorTimeByIDandChannel(&week, device, channel, CDataCenter::ThessorFromMemory)) {
                CRecordSettingCache::instance().applyDevicePlan(week, now);
                ++planned;
            }
        }
    }
    bench::figure(
        QStringLiteral("record plan pass, %1 device channels (%2 planned)").arg(kDevices * kChannels).arg(planned),
        QStringLiteral("%1 ms").arg(msSince(start), 0, 'f', 2), QStringLiteral("-"));

    const QString disk = home.path() + QStringLiteral("/disk");
    QDir().mkpath(disk + QStringLiteral("/Records"));
    MainRecordSettings main;
    main.disks = {disk};
    CRecordSettingCache::instance().setMainSettings(main);
    facade->setClientType(0);
    CStorageManager *store = CStorageManager::instance();
    start = std::chrono::steady_clock::now();
    for (int i = 0; i < kRows; ++i) {
        RecordFileRow row;
        row.deviceId = uint32_t(i % 50);
        row.channel = uint32_t(i % 4);
        row.startTime = uint32_t(1772445600 + i * 60);
        row.endTime = row.startTime + 60;
        row.type = 4;
        row.path = (disk + QStringLiteral("/Records/f%1.h264").arg(i)).toUtf8();
        store->insertRecordFile(row);
    }
    const double insertMs = msSince(start);
    bench::figure(QStringLiteral("record index: %1 inserts").arg(kRows),
                  QStringLiteral("%1 ms (%2 /s)").arg(insertMs, 0, 'f', 0).arg(kRows * 1000.0 / insertMs, 0, 'f', 0),
                  QStringLiteral("-"));

    start = std::chrono::steady_clock::now();
    QList<RecordFileRow> rows;
    store->queryRecordFiles(7, 3, 0, INT32_MAX, rows, 0);
    bench::figure(QStringLiteral("record index: channel search over %1 rows (%2 found)").arg(kRows).arg(rows.size()),
                  QStringLiteral("%1 ms").arg(msSince(start), 0, 'f', 2), QStringLiteral("-"));
    start = std::chrono::steady_clock::now();
    store->RemoveFile();
    bench::figure(QStringLiteral("record index: one overwrite pass"),
                  QStringLiteral("%1 ms").arg(msSince(start), 0, 'f', 2), QStringLiteral("-"));

    Zabrel_Client_UnInit();
    return 0;
}
