// The record-plan program's translators as it installs them from its program folder: its own
// texts from translations/Thessor and Qt's own texts (standard buttons, the line edit's menu)
// from translations, both following the language of its config.ini; without a language both
// stay English.

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "CIniFile.h"
#include "CRunStatus.h"
#include "CThessorApp.h"
#include "QtOwnTexts.h"
#include "core/CLanguageTranslators.h"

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
};

QTEST_MAIN(TestThessorLanguages)
#include "tst_thessor_languages.moc"
