// The alarm sounds that the build installs: an alarm whose type has its sound switched on plays
// that type's file from the sound folder of the language, the file is there in every language,
// is a short PCM WAV that QSoundEffect can play, and no two types sound alike.

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QtEndian>
#include <QtTest>

#include "ProgramFolder.h"
#include "core/AlarmState.h"
#include "core/CGlobalData.h"
#include "core/CGlobalLogic.h"
#include "core/CMainIni.h"
#include "core/IAlarmSound.h"

namespace {
// Takes the place of the real player through IAlarmSound::setInstance. It makes no sound and keeps
// each path in call order, so a test can compare the exact list of what was asked for.
class RecordingSound : public IAlarmSound
{
public:
    QStringList played;
    void play(const QString &file) override { played << file; }
};

using Switch = void (*)(bool);

// The defaults describe a file that could not be read: pcm is false and seconds is 0, so a WavInfo
// returned early fails the checks of the test.
struct WavInfo
{
    bool pcm = false;
    int channels = 0, rate = 0, bits = 0;
    double seconds = 0;
};

// Reads the RIFF header of a WAV file: format, channels, rate, sample size and length.
WavInfo readWav(const QByteArray &data)
{
    WavInfo info;
    // 44 bytes is the smallest usual PCM file: 12 for the RIFF header, 24 for the "fmt " chunk and
    // 8 for the header of "data".
    if (data.size() < 44 || !data.startsWith("RIFF") || data.mid(8, 4) != "WAVE")
        return info;
    int pos = 12;
    int byteRate = 0;
    // Walks the chunks by their own sizes, so an extra chunk between "fmt " and "data" is stepped
    // over. A chunk needs 8 bytes for its id and size, and fewer left over end the walk.
    while (pos + 8 <= data.size()) {
        const QByteArray id = data.mid(pos, 4);
        const quint32 size = qFromLittleEndian<quint32>(data.constData() + pos + 4);
        const char *body = data.constData() + pos + 8;
        if (id == "fmt " && size >= 16) {
            info.pcm = qFromLittleEndian<quint16>(body) == 1;
            info.channels = qFromLittleEndian<quint16>(body + 2);
            info.rate = int(qFromLittleEndian<quint32>(body + 4));
            byteRate = int(qFromLittleEndian<quint32>(body + 8));
            info.bits = qFromLittleEndian<quint16>(body + 14);
        } else if (id == "data" && byteRate > 0) {
            // A data chunk that claims more bytes than the file holds means a cut-off file. The
            // empty result makes the test fail instead of measuring a length that is not there.
            if (pos + 8 + qint64(size) > data.size())
                return WavInfo();
            // The byte rate comes from "fmt ", so that chunk has to precede "data"; otherwise
            // seconds stays 0. For example, 16000 bytes at 32000 bytes per second are 0.5 seconds.
            info.seconds = double(size) / byteRate;
        }
        // RIFF pads a chunk of odd size with one byte that its size does not count: a size of 5
        // moves on by 8 + 5 + 1 = 14.
        pos += 8 + int(size) + int(size & 1);
    }
    return info;
}

const QString builtSounds()
{
    return qEnvironmentVariable("KV_TOOLS_DIR") + QStringLiteral("/sound");
}
} // namespace

class TestAlarmSounds : public QObject
{
    Q_OBJECT
    RecordingSound sound;

private slots:
    void initTestCase()
    {
        // The tests look for the sounds below the program folder, so the built folder is linked in
        // there. The link cannot be made if something of that name already exists.
        QVERIFY(QFile::link(builtSounds(), programFolder() + QStringLiteral("/sound")));
        IAlarmSound::setInstance(&sound);
        CGlobalLogic::Instance();
    }

    void cleanupTestCase()
    {
        // The recorder is a member of this test object, so it is taken out before the object goes
        // away.
        IAlarmSound::setInstance(nullptr);
        CGlobalLogic::UnInstance();
    }

    void soundOnPlaysTheTypesFile_data()
    {
        QTest::addColumn<int>("type");
        // A column needs a type known to the meta-type system, which void * is. The setter travels
        // as void * and is cast back to Switch before it is called.
        QTest::addColumn<void *>("setSound");
        QTest::addColumn<QString>("file");
        // The number is the SubLogType that the alarm will carry, and the setter must be the one
        // for that same type. The other columns alone tie the two together.
        QTest::newRow("video loss") << 0 << reinterpret_cast<void *>(&CMainIni::setSoundVL) << "lost.wav";
        QTest::newRow("IO alarm") << 1 << reinterpret_cast<void *>(&CMainIni::setSoundIOAlarm) << "outAlarm.wav";
        QTest::newRow("motion") << 2 << reinterpret_cast<void *>(&CMainIni::setSoundMD) << "motion.wav";
        QTest::newRow("video analyse") << 3 << reinterpret_cast<void *>(&CMainIni::setSoundVA) << "analyze.wav";
        QTest::newRow("camera masking") << 4 << reinterpret_cast<void *>(&CMainIni::setSoundBD) << "cover.wav";
        QTest::newRow("disk full") << 5 << reinterpret_cast<void *>(&CMainIni::setSoundDF) << "diskfull.wav";
        QTest::newRow("disk error") << 6 << reinterpret_cast<void *>(&CMainIni::setSoundDE) << "diskerror.wav";
    }

    void soundOnPlaysTheTypesFile()
    {
        QFETCH(int, type);
        QFETCH(void *, setSound);
        QFETCH(QString, file);
        const Switch set = reinterpret_cast<Switch>(setSound);
        const QStringList languages = QDir(builtSounds()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        // Compared as sets, so the order of the folder listing does not matter, while a missing
        // language and an extra folder both fail.
        QCOMPARE(QSet<QString>(languages.begin(), languages.end()),
                 (QSet<QString>{"SimpChinese", "TradChinese", "Russian", "Portugues(Br)", "English"}));
        for (const QString &language : languages) {
            // The closing slash is needed because the expected path is soundDir() with the file
            // name appended directly.
            CGlobalData::Instance()->setSoundDir(programFolder() + QStringLiteral("/sound/") + language
                                                 + QLatin1Char('/'));
            Zabrel_LogInfo alarm{};
            alarm.LogType = 1;
            alarm.SubLogType = uint32_t(type);
            alarm.DeviceID = 1;
            alarm.Status = AlarmState::Started; // an alarm sounds when it starts
            set(false);
            sound.played.clear();
            // Nothing runs the event loop between the emit and the comparison, so the sound has to
            // be asked for during the emit itself.
            emit CGlobalLogic::Instance()->alarmInfo(alarm);
            QCOMPARE(sound.played, QStringList());
            set(true);
            // The switch is turned off again before the comparison, because a failing QCOMPARE
            // leaves the function and would otherwise leave the sound on for the next row.
            emit CGlobalLogic::Instance()->alarmInfo(alarm);
            set(false);
            // The whole list is compared, so playing the file twice fails as well. It also
            // guarantees the one entry that first() needs below.
            QCOMPARE(sound.played, QStringList{CGlobalData::Instance()->soundDir() + file});
            QFile wav(sound.played.first());
            QVERIFY2(wav.open(QIODevice::ReadOnly), qPrintable(wav.fileName()));
            const WavInfo info = readWav(wav.readAll());
            QVERIFY(info.pcm);
            QCOMPARE(info.channels, 1);
            QCOMPARE(info.bits, 16);
            QVERIFY(info.rate >= 8000);
            QVERIFY2(info.seconds >= 0.2 && info.seconds <= 2.0, qPrintable(QString::number(info.seconds)));
        }
    }

    void everyTypeSoundsDifferent()
    {
        QSet<QByteArray> digests;
        const QStringList files = {"lost.wav",  "outAlarm.wav", "motion.wav",   "analyze.wav",
                                   "cover.wav", "diskfull.wav", "diskerror.wav"};
        for (const QString &name : files) {
            QFile wav(builtSounds() + QStringLiteral("/English/") + name);
            QVERIFY(wav.open(QIODevice::ReadOnly));
            // Skips the 44 header bytes so that the digest covers the samples. Two files with the
            // same samples share one digest, and the set would then hold 6 entries for 7 files.
            digests.insert(QCryptographicHash::hash(wav.readAll().mid(44), QCryptographicHash::Sha1));
        }
        QCOMPARE(digests.size(), files.size());
    }
};

QTEST_MAIN(TestAlarmSounds)
#include "tst_alarmsounds.moc"
