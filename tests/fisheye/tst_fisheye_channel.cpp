#include <QtTest>

#include "CDecodeSoftChannel.h"
#include "COpenGLThread.h"
#include "FishEyeControls.h"
#include "PrivateClip.h"
#include "Vispel.h"
#include "zabrel_framesink.h"

// A decode channel with a stream whose lens record comes and goes: the window's render thread
// takes the window over while the kind is above 0 and gives it back to the player at kind 0.
namespace {

QByteArray lensRecord(int8_t kind)
{
    FishEyeParams params;
    params.kind = kind;
    return PrivateClip::infoPacket(4, QByteArray(reinterpret_cast<const char *>(&params), sizeof params));
}

VispelPortStats portStats(int32_t port)
{
    VispelPortStats stats;
    Vispel_GetPortStats(port, &stats);
    return stats;
}

} // namespace

class tst_fisheye_channel : public QObject
{
    Q_OBJECT
    PrivateClip m_clip;
    QTemporaryDir m_dir;
    int m_next = 0;

    bool feed(CDecodeSoftChannel &channel, const QByteArray &bytes)
    {
        return channel.InputData(0, reinterpret_cast<const uint8_t *>(bytes.constData()), uint32_t(bytes.size()), 0, 0,
                                 0, 0);
    }
    // The next few pictures of the clip, from a key frame on.
    void feedPictures(CDecodeSoftChannel &channel, int count)
    {
        for (int i = 0; i < count; ++i, ++m_next)
            feed(channel, m_clip.privateFrame(m_next % m_clip.frames.size()));
    }

    // Feeds a picture every 20 ms until the condition holds (the stream goes on as a camera's).
    template <typename F> bool feedUntil(CDecodeSoftChannel &channel, F condition)
    {
        for (int i = 0; i < 1000; ++i) {
            if (condition())
                return true;
            feedPictures(channel, 1);
            QTest::qWait(20);
        }
        return condition();
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_clip.make(m_dir.path(), 352, 288, 25, 25, false, &error), qPrintable(error));
    }

    void lensRecordTakesTheWindowAndGivesItBack()
    {
        const int32_t port = 61;
        const uintptr_t handle = 0xF15E;
        auto sink = std::make_shared<ZabrelLatestFrameSink>(ZabrelSinkFormat{ZabrelPixelLayout::Rgb32, 200, 150});
        FishEyeControls controls;
        sink->setFishEyeView(&controls);
        Zabrel_FrameSink_Register(handle, sink);
        {
            CDecodeSoftChannel channel(port);
            channel.setWnd(handle);
            QVERIFY(channel.open(0, 0, true));
            QVERIFY(channel.StartPreview(0));
            QVERIFY(feedUntil(channel, [&] { return portStats(port).presented >= 3; }));
            QVERIFY(!channel.showsFishEye());

            // Kind 3: view type 1, whose single mount is 4.
            feed(channel, lensRecord(3));
            QVERIFY(feedUntil(channel, [&] { return channel.showsFishEye() && !controls.reported.isEmpty(); }));
            QCOMPARE(controls.reported.last(), (QVector<int>{3, 4, 0}));
            QVERIFY(!portStats(port).render);
            const uint64_t byPlayer = portStats(port).presented;
            const uint64_t before = sink->delivered();
            QVERIFY(feedUntil(channel, [&] { return sink->delivered() >= before + 3; }));
            QCOMPARE(sink->latestFrame().sourceWidth, 352);
            QCOMPARE(sink->latestFrame().width, 200);
            QCOMPARE(portStats(port).presented, byPlayer);

            // Kind 0: the player shows the round picture again.
            feed(channel, lensRecord(0));
            QTRY_VERIFY_WITH_TIMEOUT(!channel.showsFishEye(), 20000);
            QVERIFY(portStats(port).render);
            QVERIFY(feedUntil(channel, [&] { return portStats(port).presented >= byPlayer + 3; }));

            // A new lens record starts the views again; the stop ends them for good.
            feed(channel, lensRecord(2));
            QVERIFY(feedUntil(channel, [&] { return channel.showsFishEye(); }));
            QVERIFY(channel.StopPreview(0, 0));
            QVERIFY(!channel.showsFishEye());
            QVERIFY(portStats(port).render);
            feed(channel, lensRecord(2));
            feedPictures(channel, 3);
            QTest::qWait(200);
            QVERIFY(!channel.showsFishEye());
            QVERIFY(channel.close(0));
        }
        QTRY_VERIFY_WITH_TIMEOUT(controls.reported.last() == (QVector<int>{0, 0, 0}), 20000);
        Zabrel_FrameSink_Unregister(handle);
    }

    // Lens records of another port, or too short, start nothing.
    void foreignOrShortRecordsAreIgnored()
    {
        COpenGLThread thread(5, 0);
        FishEyeParams params;
        params.kind = 2;
        thread.onInfoFrame(6, 0, 4, &params, sizeof params);
        thread.onInfoFrame(-1, 0, 4, &params, sizeof params);
        thread.onInfoFrame(5, 0, 4, &params, sizeof params - 1);
        QVERIFY(!thread.rendering());
        thread.onInfoFrame(5, 0, 4, &params, sizeof params);
        QVERIFY(thread.rendering());
    }

    void shadingLanguageRule_data()
    {
        QTest::addColumn<QByteArray>("version");
        QTest::addColumn<bool>("supported");
        QTest::newRow("1.50") << QByteArray("1.50 NVIDIA") << true;
        QTest::newRow("4.60") << QByteArray("4.60") << true;
        QTest::newRow("1.20") << QByteArray("1.20") << false;
        QTest::newRow("1.10") << QByteArray("1.10 Mesa") << false;
        QTest::newRow("none") << QByteArray() << false;
    }
    void shadingLanguageRule()
    {
        QFETCH(QByteArray, version);
        QFETCH(bool, supported);
        QCOMPARE(COpenGLThread::versionSupported(version.isNull() ? nullptr : version.constData()), supported);
    }
};

QTEST_MAIN(tst_fisheye_channel)
#include "tst_fisheye_channel.moc"
