// The real updater started as the main program starts it, in the language of the installation's
// config.ini: every text its dialog and its questions show (written out by the showntexts plugin
// loaded into it) is in that language, from the download to the question about the running
// program, which the test answers with Cancel.
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "NginxServer.h"

namespace {

const QString kSource = QStringLiteral(KV_SOURCE_DIR);

bool sign(const QString &file)
{
    QProcess p;
    p.start(QStringLiteral("bash"), {kSource + QStringLiteral("/scripts/sign-installer.sh"), QStringLiteral("sign"),
                                     kSource + QStringLiteral("/tests/brimvale/keys/test-signing.key"), file});
    return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

} // namespace

class TestBrimvaleLanguages : public QObject
{
    Q_OBJECT
private slots:
    void textsInTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("Russian") << "Russian";
        QTest::newRow("SimpChinese") << "SimpChinese";
        QTest::newRow("TradChinese") << "TradChinese";
    }

    void textsInTheLanguage()
    {
        QFETCH(QString, language);
        NginxServer server;
        const QByteArray installer = QByteArray("#!/bin/sh\n") + QByteArray(32 * 1024, '#');
        QVERIFY(server.addFile(QStringLiteral("pkg/setup.run"), installer));
        QVERIFY2(server.start(), qPrintable(server.errorString()));
        QVERIFY(sign(server.root() + QStringLiteral("/pkg/setup.run")));

        // The installation: its language, its built translations and the test's signing key.
        QTemporaryDir home;
        const QString h = home.path();
        QFile ini(h + QStringLiteral("/config.ini"));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[Local]\nLanguage=" + language.toUtf8() + "\n");
        ini.close();
        QVERIFY(QFile::link(qEnvironmentVariable("KV_TOOLS_DIR") + QStringLiteral("/translations"),
                            h + QStringLiteral("/translations")));
        QVERIFY(QDir().mkpath(h + QStringLiteral("/keys")) && QDir().mkpath(h + QStringLiteral("/updates")));
        QVERIFY(QFile::copy(kSource + QStringLiteral("/tests/brimvale/keys/test-signing.pem"),
                            h + QStringLiteral("/keys/update-signing.pem")));
        // The main program runs, so that the updater asks for it to be quit.
        const int lock = ::open(QFile::encodeName(h + QStringLiteral("/SystemObject_Lunvik")).constData(),
                                O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        QVERIFY(lock >= 0);
        QCOMPARE(::flock(lock, LOCK_EX | LOCK_NB), 0);

        const QString shownFile = h + QStringLiteral("/shown.txt");
        QProcess updater;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("LUNVIK_HOME"), h);
        env.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(KV_PLUGIN_DIR));
        env.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("showntexts"));
        env.insert(QStringLiteral("KV_SHOWN_TEXTS"), shownFile);
        env.insert(QStringLiteral("KV_SHOWN_ANSWERS"), QStringLiteral("0,1")); // install now; then Cancel
        updater.setProcessEnvironment(env);
        updater.setProcessChannelMode(QProcess::ForwardedChannels);
        updater.start(qEnvironmentVariable("KV_TOOLS_DIR") + QStringLiteral("/Brimvale"),
                      {server.url(QStringLiteral("/pkg/setup.run")), h + QStringLiteral("/updates"),
                       QStringLiteral("Lunvik"), h});
        const bool ended = updater.waitForFinished(60000);
        ::close(lock);
        if (!ended)
            updater.kill();
        QVERIFY2(ended, "the updater did not end");
        QCOMPARE(updater.exitStatus(), QProcess::NormalExit);

        QFile shown(shownFile);
        QVERIFY(shown.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(shown.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QStringList windows, english;
        static const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
        for (const QString &line : lines) {
            const QStringList f = line.split(QLatin1Char('\t'));
            QCOMPARE(f.size(), 3);
            windows << f.at(0);
            QString words = f.at(2);
            words.remove(QStringLiteral("Lunvik")); // the program's name, as the main program gives it
            if (words.contains(latin))
                english << line;
        }
        windows.removeDuplicates();
        windows.sort();
        QVERIFY2(windows
                     == (QStringList{QStringLiteral("dialog"), QStringLiteral("message box 1"),
                                     QStringLiteral("message box 2")}),
                 qPrintable(QStringLiteral("not every window was seen:\n") + lines.join(QLatin1Char('\n'))));
        QVERIFY2(english.isEmpty(),
                 qPrintable(QStringLiteral("English in %1:\n").arg(language) + english.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestBrimvaleLanguages)
#include "tst_brimvale_languages.moc"
