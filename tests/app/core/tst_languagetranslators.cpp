// The chosen language's translators as the program installs them: both files of every offered
// language load from the built translations folder, and Qt's own texts follow the language:
// the standard buttons, the line edit's menu and the file dialog; so do the dates that date-time
// editors made afterwards show.

#include <QApplication>
#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "QtOwnTexts.h"
#include "core/CLanguageTranslators.h"

class TestLanguageTranslators : public QObject
{
    Q_OBJECT

private slots:
    void qtTextsFollowTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("lookIn");
        QTest::addColumn<QString>("date");
        QTest::newRow("SimpChinese") << "SimpChinese"
                                     << "查找范围："
                                     << "2026/12/30 08:05";
        QTest::newRow("TradChinese") << "TradChinese"
                                     << "尋找於："
                                     << "30/12/2026 上午8:05";
        QTest::newRow("Russian") << "Russian"
                                 << "Перейти к:"
                                 << "30.12.2026 08:05";
        QTest::newRow("Portugues(Br)") << "Portugues(Br)"
                                       << "Procurar em:"
                                       << "30/12/2026 08:05";
        QTest::newRow("English") << "English"
                                 << "Look in:"
                                 << "30 Dec 2026 08:05:00";
    }

    void qtTextsFollowTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, lookIn);
        CLanguageTranslators translators;
        translators.install(qEnvironmentVariable("KV_TOOLS_DIR") + QStringLiteral("/translations"), language);
        QVERIFY2(translators.programLoaded(), qPrintable(language));
        QVERIFY2(translators.qtLoaded(), qPrintable(language + QStringLiteral("_Qt.qm")));

        const QtOwnTexts::Texts shown = QtOwnTexts::shown();
        QCOMPARE(shown.cancel, QtOwnTexts::expected(language).cancel);
        QCOMPARE(shown.undo, QtOwnTexts::expected(language).undo);
        QFileDialog files;
        files.setOption(QFileDialog::DontUseNativeDialog);
        auto *label = files.findChild<QLabel *>(QStringLiteral("lookInLabel"));
        QVERIFY(label);
        QCOMPARE(label->text(), lookIn);
        // As the record search form shows its begin and end.
        QDateTimeEdit edit(QDateTime(QDate(2026, 12, 30), QTime(8, 5)));
        QTEST(edit.text(), "date");
    }

    // Gone with the object: the texts are English again.
    void removedWithTheObject()
    {
        {
            CLanguageTranslators translators;
            translators.install(qEnvironmentVariable("KV_TOOLS_DIR") + QStringLiteral("/translations"),
                                QStringLiteral("Russian"));
            QCOMPARE(QDialogButtonBox(QDialogButtonBox::Cancel).button(QDialogButtonBox::Cancel)->text(),
                     QStringLiteral("Отмена"));
        }
        QCOMPARE(QDialogButtonBox(QDialogButtonBox::Cancel).button(QDialogButtonBox::Cancel)->text(),
                 QStringLiteral("Cancel"));
    }
};

QTEST_MAIN(TestLanguageTranslators)
#include "tst_languagetranslators.moc"
