// The record-plan program's translators as it installs them from its program folder: its own
// texts from translations/Thessor and Qt's own texts (standard buttons, the line edit's menu)
// from translations, both following the language of its config.ini; without a language both
// stay English. The dialog shows its texts whole in each language.

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "CIniFile.h"
#include "CRunStatus.h"
#include "CThessorApp.h"
#include "IThessorSession.h"
#include "QtOwnTexts.h"
#include "TextRoom.h"
#include "Thessor.h"
#include "core/CLanguageTranslators.h"

namespace {
// A session that never logs in: the dialog is only looked at.
struct QuietSession : IThessorSession
{
    int login(const QString &, const QString &) override { return -1; }
    bool hasRecordRight() override { return false; }
    bool loggedInUser(QString *, QString *) override { return false; }
    void registerWindows(int) override {}
    void stopAllRecord() override {}
};
} // namespace

class TestThessorLanguages : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        qputenv("LUNVIK_HOME", m_home.path().toUtf8());
        QVERIFY(QFile::link(qEnvironmentVariable("KV_TOOLS_DIR") + QStringLiteral("/translations"),
                            m_home.filePath(QStringLiteral("translations"))));
    }

    void textsFollowTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("autoRun");
        QTest::newRow("SimpChinese") << "SimpChinese"
                                     << "随Windows启动自动运行";
        QTest::newRow("TradChinese") << "TradChinese"
                                     << "隨Windows啟動自動執行";
        QTest::newRow("Russian") << "Russian"
                                 << "Запускать вместе с системой";
        QTest::newRow("Portugues(Br)") << "Portugues(Br)"
                                       << "Executar automaticamente ao iniciar o sistema";
        QTest::newRow("English") << "English"
                                 << "Auto Run with Window Start";
        QTest::newRow("none chosen") << ""
                                     << "Auto Run with Window Start";
    }

    void textsFollowTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, autoRun);
        {
            CIniFile ini(CRunStatus::configPath());
            ini.setValue(QStringLiteral("Local/Language"), language);
            ini.sync();
        }
        CLanguageTranslators translators;
        QCOMPARE(CThessorApp::installTranslators(translators), !language.isEmpty());
        if (!language.isEmpty()) {
            QVERIFY2(translators.programLoaded(),
                     qPrintable(QStringLiteral("Thessor/") + language + QStringLiteral(".qm")));
            QVERIFY2(translators.qtLoaded(), qPrintable(language + QStringLiteral("_Qt.qm")));
        }
        QCOMPARE(QCoreApplication::translate("Thessor", "Auto Run with Window Start"), autoRun);
        const QtOwnTexts::Texts shown = QtOwnTexts::shown();
        QCOMPARE(shown.cancel, QtOwnTexts::expected(language).cancel);
        QCOMPARE(shown.undo, QtOwnTexts::expected(language).undo);
    }

    // The record-plan dialog shows each of its texts whole in every language (the field
    // captions beside their fields among them).
    void dialogTextsWhole_data()
    {
        QTest::addColumn<QString>("language");
        for (const char *language : {"English", "SimpChinese", "TradChinese", "Russian", "Portugues(Br)"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }

    void dialogTextsWhole()
    {
        QFETCH(QString, language);
        {
            CIniFile ini(CRunStatus::configPath());
            ini.setValue(QStringLiteral("Local/Language"), language);
            ini.sync();
        }
        CLanguageTranslators translators;
        QVERIFY(CThessorApp::installTranslators(translators));
        QuietSession session;
        Thessor dialog(&session, 3600 * 1000);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QStringList cut = TextRoom::cutTexts(&dialog);
        dialog.stopWatcher();
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestThessorLanguages)
#include "tst_thessor_languages.moc"
