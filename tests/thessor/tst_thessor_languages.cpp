// The record-plan program's translators as it installs them from its program folder: its own
// texts from translations/Thessor and Qt's own texts (standard buttons, the line edit's menu)
// from translations, both following the language of its config.ini; without a language both
// stay English.

#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "CIniFile.h"
#include "CRunStatus.h"
#include "CThessorApp.h"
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
        QTest::addColumn<QString>("cancel");
        QTest::addColumn<QString>("undo");
        QTest::newRow("SimpChinese") << "SimpChinese" << "随Windows启动自动运行" << "取消" << "撤消(&U)";
        QTest::newRow("TradChinese") << "TradChinese" << "隨Windows啟動自動執行" << "取消" << "復原(&U)";
        QTest::newRow("Russian") << "Russian" << "Запускать вместе с системой" << "Отмена" << "&Отменить действие";
        QTest::newRow("Portugues(Br)") << "Portugues(Br)" << "Executar automaticamente ao iniciar o sistema"
                                       << "Cancelar" << "&Desfazer";
        QTest::newRow("English") << "English" << "Auto Run with Window Start" << "Cancel" << "&Undo";
        QTest::newRow("none chosen") << "" << "Auto Run with Window Start" << "Cancel" << "&Undo";
    }

    void textsFollowTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, autoRun);
        QFETCH(QString, cancel);
        QFETCH(QString, undo);
        {
            CIniFile ini(CRunStatus::configPath());
            ini.setValue(QStringLiteral("Local/Language"), language);
            ini.sync();
        }
        CLanguageTranslators translators;
        QCOMPARE(CThessorApp::installTranslators(translators), !language.isEmpty());
        if (!language.isEmpty()) {
            QVERIFY2(translators.programLoaded(), qPrintable(QStringLiteral("Thessor/") + language + QStringLiteral(".qm")));
            QVERIFY2(translators.qtLoaded(), qPrintable(language + QStringLiteral("_Qt.qm")));
        }
        QCOMPARE(QCoreApplication::translate("Thessor", "Auto Run with Window Start"), autoRun);
        QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), cancel);
        QLineEdit edit;
        const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
        QVERIFY(!menu->actions().isEmpty());
        QCOMPARE(menu->actions().first()->text().section(QLatin1Char('\t'), 0, 0), undo);
    }
};

QTEST_MAIN(TestThessorLanguages)
#include "tst_thessor_languages.moc"
