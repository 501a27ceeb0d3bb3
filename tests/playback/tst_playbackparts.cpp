#include <QtTest>

#include "CPlayBackMdl.h"
#include "CPlaybackCenter.h"
#include "CPlaybackSession.h"
#include "IPlaybackListener.h"
#include "PlaybackErrorText.h"
#include "zabrel_records.h"

// The pieces of playback and download that need no device: texts, file names, the store's
// slots, the interface record of a found file and the session's position reports.
namespace {

struct Listener : IPlaybackListener
{
    QVector<QPair<int32_t, int32_t>> events;
    int32_t onPlaybackEvent(int32_t event, CPlaybackSession *, int32_t value) override
    {
        events.append({event, value});
        return 0;
    }
};

LogicMessage message(int32_t code, int32_t kind, int32_t result)
{
    LogicMessage msg;
    msg.setCode(code);
    msg.setKind(kind);
    msg.setResult(result);
    return msg;
}

} // namespace

class tst_playbackparts : public QObject
{
    Q_OBJECT
private slots:
    void errorTexts_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("text");
        QTest::newRow("progress notice") << 7 << 2 << 0 << "Tip.Playback or download error!";
        QTest::newRow("busy") << 403 << 1 << 2 << "Tip.The channel is opened!";
        QTest::newRow("open failed") << 403 << 1 << 3 << "Tip.Open file failed!";
        QTest::newRow("no power") << 403 << 1 << 4 << "Tip.No power!";
        QTest::newRow("removed") << 403 << 1 << 5 << "Tip.The device is removed!";
        QTest::newRow("failed") << 403 << 1 << -1 << "Tip.Unknown error!";
        QTest::newRow("started") << 403 << 1 << 0 << "";
        QTest::newRow("other reply") << 404 << 1 << -1 << "";
        QTest::newRow("start request") << 403 << 0 << 2 << "";
    }

    void errorTexts()
    {
        QFETCH(int, code);
        QFETCH(int, kind);
        QFETCH(int, result);
        QFETCH(QString, text);
        QCOMPARE(playbackErrorText(message(code, kind, result)), text);
    }

    void downloadNamesStayOneComponent_data()
    {
        QTest::addColumn<QByteArray>("device");
        QTest::addColumn<int>("channel");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << QByteArray("Hall") << 0 << "Hall_1_201885739.h264";
        QTest::newRow("separators") << QByteArray("../up/Hall") << 3 << "_up_Hall_4_201885739.h264";
        QTest::newRow("empty") << QByteArray("") << 1 << "__2_201885739.h264";
    }

    void downloadNamesStayOneComponent()
    {
        QFETCH(QByteArray, device);
        QFETCH(int, channel);
        QFETCH(QString, name);
        std::tm when {};
        when.tm_year = 2018 - 1900;
        when.tm_mon = 7;
        when.tm_mday = 5;
        when.tm_hour = 7;
        when.tm_min = 3;
        when.tm_sec = 9;
        const QString made = QString::fromStdString(CPlaybackSession::downloadFileName(device.constData(), channel, when));
        QCOMPARE(made, name);
        QVERIFY(!made.contains('/'));
    }

    void searchSlotsFillFromTheLowest()
    {
        CPlaybackCenter *store = CPlaybackCenter::instance();
        store->clear();
        QCOMPARE(store->getDeviceRecord(1, nullptr), -1);
        SearchResultRecord round;
        round.count = round.count2 = 2;
        QCOMPARE(store->firstFreeSearchSlot(), 0);
        store->setSearchResult(0, round);
        store->setSearchResult(1, round); // no file array: still removable
        QCOMPARE(store->firstFreeSearchSlot(), 2);
        QCOMPARE(store->removeSearchResult(0), 0);
        QCOMPARE(store->firstFreeSearchSlot(), 0);
        QCOMPARE(store->removeSearchResult(0), -1);
        SearchResultRecord out;
        QCOMPARE(store->getSearchResult(1, &out), 0);
        QCOMPARE(out.count, 2);
        auto first = std::make_shared<PlaybackSession>();
        auto second = std::make_shared<PlaybackSession>();
        store->setSession(256, first);
        store->setSession(256, second);
        QCOMPARE(store->findSession(256), second);
        QVERIFY(store->nextDownloadHandle() >= 0x10000);
        store->clear();
    }

    void foundFileBecomesAnInterfaceRecord()
    {
        DeviceRecordFile file {};
        file.channel = 2;
        file.fileSize = 4096;
        file.recordType = 2;
        std::strcpy(file.fileName, "/idea0/2026-03-04/003/10.00.00-11.00.00[M].h264");
        file.begin = {2026, 3, 4, 0, 10, 0, 0, 0};
        file.end = {2026, 3, 4, 0, 11, 0, 0, 7};
        file.extra = 9;
        Zabrel_RecordInfo info;
        CPlayBackMdl::fillRecordInfo(info, 5, file);
        QCOMPARE(info.DeviceID, 5u);
        QCOMPARE(info.Channel, 2u);
        QCOMPARE(info.OnDevice, 1u);
        QCOMPARE(info.RecordType, 2u);
        QCOMPARE(info.Unused20, 7u);
        QCOMPARE(info.Provider, 9u);
        QCOMPARE(info.FileSizeKiB, 4096u);
        QCOMPARE(QByteArray(info.FileName), QByteArray(file.fileName));
        QCOMPARE(info.StartTime, QDateTime(QDate(2026, 3, 4), QTime(10, 0)).toSecsSinceEpoch());
        QCOMPARE(info.EndTime - info.StartTime, int64_t(3600));
    }

    void positionsBecomePerMille_data()
    {
        QTest::addColumn<uint>("total");
        QTest::addColumn<uint>("done");
        QTest::addColumn<int>("events");
        QTest::addColumn<int>("value");
        QTest::newRow("no total") << 0u << 5u << 0 << 0;
        QTest::newRow("part") << 3000u << 1000u << 1 << 333;
        QTest::newRow("large") << 4000000000u << 3999999999u << 1 << 999;
        QTest::newRow("end") << 500u << 0xFFFFFFFFu << 1 << 1000;
    }

    void positionsBecomePerMille()
    {
        QFETCH(uint, total);
        QFETCH(uint, done);
        QFETCH(int, events);
        QFETCH(int, value);
        Listener listener;
        CPlaybackSession session(&listener);
        CPlaybackSession::onProgress(1, total, done, &session);
        CPlaybackSession::onProgress(1, total, done, nullptr); // no session: nothing
        QCOMPARE(listener.events.size(), events);
        if (events) // an idle session is no download: its positions are playback positions
            QCOMPARE(listener.events.first(), qMakePair(int32_t(PlaybackEvent_PlayPosition), int32_t(value)));
        QCOMPARE(CPlaybackSession::onPlayData(1, 0, nullptr, 0, &session), 0); // no window
    }

    void idleSessionStopsQuietly()
    {
        Listener listener;
        CPlaybackSession session(&listener);
        QVERIFY(session.Stop());
        QVERIFY(session.StopDownload());
        QVERIFY(!session.Pause());
        QVERIFY(!session.SetSpeed(2));
        QVERIFY(!session.NextFrame());
        QCOMPARE(session.window(), -1);
        QVERIFY(listener.events.isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_playbackparts)
#include "tst_playbackparts.moc"
