// The playback page's rules without widgets: the slider position a click seeks to, and which
// paths Open File plays with the record it sends.

#include <QTemporaryDir>
#include <QTest>
#include <cstring>

#include "playback/PlaybackPageRules.h"

using namespace PlaybackPageRules;

class TestPlaybackPageRules : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Writes a one-byte file and returns its path, or an empty string when opening or writing
    // fails. The files stay in m_dir while the test object lives, so a path made in a _data slot
    // is still valid when its row runs.
    QString makeFile(const QString &name)
    {
        const QString path = m_dir.filePath(name);
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write("x") == 1 ? path : QString();
    }

private slots:
    void sliderValueIsKeptOnTheSlider_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("value");
        QTest::newRow("middle") << 200 << 400 << 500;
        QTest::newRow("cut toward zero") << 1 << 3 << 333;
        QTest::newRow("left of the slider") << -40 << 400 << 0;
        QTest::newRow("right of the slider") << 900 << 400 << 1000;
        // A width of 0 must give the lower end, 0, instead of a division by zero.
        QTest::newRow("no width") << 10 << 0 << 0;
    }

    void sliderValueIsKeptOnTheSlider()
    {
        QFETCH(int, x);
        QFETCH(int, width);
        QFETCH(int, value);
        QCOMPARE(sliderValueAt(x, width, 0, 1000), value);
    }

    void localFilesOfOurOwnFormatsOnly_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("raw h264") << makeFile(QStringLiteral("a.h264")) << true;
        // The upper-case ending checks that formats are matched without regard to case.
        QTest::newRow("raw h265") << makeFile(QStringLiteral("b.H265")) << true;
        QTest::newRow("avi") << makeFile(QStringLiteral("c.avi")) << true;
        QTest::newRow("playlist") << makeFile(QStringLiteral("d.m3u8")) << false;
        // The address ends in an accepted format, so the ending alone must not be enough to accept
        // a path.
        QTest::newRow("address") << QStringLiteral("rtsp://127.0.0.1/x.h264") << false;
        QTest::newRow("missing") << m_dir.filePath(QStringLiteral("gone.h264")) << false;
        QTest::newRow("folder") << m_dir.path() << false;
    }

    void localFilesOfOurOwnFormatsOnly()
    {
        QFETCH(QString, path);
        QFETCH(bool, accepted);
        // Catches a makeFile that failed; otherwise the empty path could pass as an ordinary
        // refusal.
        QVERIFY(!path.isEmpty());
        Zabrel_RecordInfo record;
        // Filled with a non-zero pattern so that the zero ids and the terminated name below can
        // only come from localFileRecord.
        std::memset(&record, 0x5a, sizeof record);
        const QString refused = localFileRecord(path, &record);
        QCOMPARE(refused.isEmpty(), accepted);
        if (!accepted) {
            QCOMPARE(refused, QStringLiteral("Open file failed, only local record files can be played"));
            return;
        }
        QCOMPARE(record.OnDevice, 0u);
        QCOMPARE(record.DeviceID, 0u);
        // For a local file this field carries the length of the path in characters; the file
        // itself is one byte long.
        QCOMPARE(record.FileSizeKiB, uint32_t(path.size()));
        QCOMPARE(QString::fromLocal8Bit(record.FileName), path);
    }

    void pathLengthLimits_data()
    {
        QTest::addColumn<QString>("tail"); // the path is the folder + "/" + tail + ".avi"
        QTest::addColumn<int>("length");   // wanted length in characters of the whole path
        QTest::addColumn<bool>("tooLong");
        QTest::newRow("107 ASCII characters") << QStringLiteral("a") << 107 << false;
        QTest::newRow("108 ASCII characters (108 bytes)") << QStringLiteral("a") << 108 << true;
        QTest::newRow("109 characters") << QStringLiteral("a") << 109 << true;
        // The path is 5 + 51 + 4 = 60 characters, but in UTF-8 the 51 take three bytes each: 5 +
        // 153 + 4 = 162 bytes.
        QTest::newRow("few characters, too many bytes") << QStringLiteral("\u6587") << 60 << true;
    }

    void pathLengthLimits()
    {
        QFETCH(QString, tail);
        QFETCH(int, length);
        QFETCH(bool, tooLong);
        QString path = QStringLiteral("/tmp/");
        // Leaves four characters for ".avi": for 107, the 5 of "/tmp/" grow to 103. The tail has
        // to be a single UTF-16 unit, or the length could overshoot.
        while (path.size() < length - 4)
            path += tail;
        path += QStringLiteral(".avi");
        QCOMPARE(path.size(), length);
        Zabrel_RecordInfo record{};
        const QString refused = localFileRecord(path, &record);
        // The test creates none of these files, so the length has to be judged before existence.
        // The 107 row only demands that the refusal, if there is one, is not about length.
        QCOMPARE(refused == QStringLiteral("Open file failed, the record file path was too long"), tooLong);
    }

    void patternNamesEveryFormat()
    {
        QCOMPARE(recordFilePattern(), QStringLiteral("(*.h264 *.h265 *.avi)"));
        // In the page test the library reports 1 while playing, 2 when paused and 4 after a frame
        // step.
        QVERIFY(pausesInState(1) && pausesInState(2) && pausesInState(4));
        QVERIFY(!pausesInState(0) && !pausesInState(3));
    }
};

QTEST_MAIN(TestPlaybackPageRules)
#include "tst_playbackpagerules.moc"
