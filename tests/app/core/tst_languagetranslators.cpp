// The chosen language's translators as the program installs them: both files of every offered
// language load from the built translations folder, and Qt's own texts follow the language:
// the standard buttons, the line edit's menu and the file dialog; so do the dates that date-time
// editors made afterwards show. A unit after a number takes the plural form the language gives
// that number.

#include <QApplication>
#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

#include "QtOwnTexts.h"
#include "core/CLanguageTranslators.h"
#include "live/TourProjectRules.h"
#include "widgets/CUnitLabel.h"

// Installs one language's translators per data row and compares the texts that Qt's widgets, the
// unit labels and the tour check then give with literal expected texts. Slots with a _data twin
// run once for each row and fetch the row's columns by name. Each slot owns its
// CLanguageTranslators as a local object, so one row's language is gone before the next row
// installs its own; the last slot proves that removal. The translations folder is found through
// the environment variable KV_TOOLS_DIR, which must be set before the run.
class TestLanguageTranslators : public QObject
{
    Q_OBJECT

private slots:
    // Only the file dialog's label and the date are spelled out here; the expected Cancel and Undo
    // texts come from QtOwnTexts::expected for the same language name.
    void qtTextsFollowTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("lookIn");
        QTest::addColumn<QString>("date");
        QTest::newRow("SimpChinese") << "SimpChinese"
                                     << "查找范围："
                                     << "2026/12/30 08:05";
        // The one row with a 12-hour clock: the day-part word stands before the hour, and the hour
        // has no leading zero (8:05, not 08:05).
        QTest::newRow("TradChinese") << "TradChinese"
                                     << "尋找於："
                                     << "30/12/2026 上午8:05";
        QTest::newRow("Russian") << "Russian"
                                 << "Перейти к:"
                                 << "30.12.2026 08:05";
        QTest::newRow("Portugues(Br)") << "Portugues(Br)"
                                       << "Procurar em:"
                                       << "30/12/2026 08:05";
        // English is checked like the others, and its date differs from theirs by a short month
        // name and by showing seconds.
        QTest::newRow("English") << "English"
                                 << "Look in:"
                                 << "30 Dec 2026 08:05:00";
    }

    void qtTextsFollowTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, lookIn);
        CLanguageTranslators translators;
        // Must come before any widget below is built, since the dialog and the editor are read as
        // they stand right after construction.
        translators.install(qEnvironmentVariable("KV_TOOLS_DIR") + QStringLiteral("/translations"), language);
        QVERIFY2(translators.programLoaded(), qPrintable(language));
        QVERIFY2(translators.qtLoaded(), qPrintable(language + QStringLiteral("_Qt.qm")));

        const QtOwnTexts::Texts shown = QtOwnTexts::shown();
        QCOMPARE(shown.cancel, QtOwnTexts::expected(language).cancel);
        QCOMPARE(shown.undo, QtOwnTexts::expected(language).undo);
        QFileDialog files;
        // A native dialog would have no Qt child widgets to search; with this option Qt builds its
        // own dialog, whose label carries the object name looked up next.
        files.setOption(QFileDialog::DontUseNativeDialog);
        auto *label = files.findChild<QLabel *>(QStringLiteral("lookInLabel"));
        // findChild gives null when no child has that name and type, so the slot stops here rather
        // than reading through a null pointer.
        QVERIFY(label);
        QCOMPARE(label->text(), lookIn);
        // As the record search form shows its begin and end.
        QDateTimeEdit edit(QDateTime(QDate(2026, 12, 30), QTime(8, 5)));
        // QTEST fetches the row's "date" column itself, which is why that column has no QFETCH
        // above.
        QTEST(edit.text(), "date");
    }

    // The operator types a number into an edit (or picks it in a box); the unit beside it
    // follows in the language's plural form, as the pages that show one read it.
    void unitsFollowTheNumber_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("unit");
        // The row's name is built from its first three values, for example "Russian CSysBaseConfig
        // 21", so a failure tells the case. Only the unit needs UTF-8; the other texts are plain
        // ASCII.
        const auto row = [](const char *language, const char *context, const char *typed, const char *unit) {
            QTest::addRow("%s %s %s", language, context, typed)
                << QString::fromLatin1(language) << QString::fromLatin1(context) << QString::fromLatin1(typed)
                << QString::fromUtf8(unit);
        };
        row("Russian", "CSysBaseConfig", "1", "секунда");
        row("Russian", "CSysBaseConfig", "3", "секунды");
        row("Russian", "CSysBaseConfig", "60", "секунд");
        // 21 takes the same form as 1, while 60 takes another: the Russian form goes by the last
        // digits, not by the size of the number.
        row("Russian", "CSysBaseConfig", "21", "секунда");
        // An empty edit has no number, yet a unit is still shown, in the same form as for 60.
        row("Russian", "CSysBaseConfig", "", "секунд");
        row("Portugues(Br)", "CSysBaseConfig", "1", "segundo");
        row("Portugues(Br)", "CSysBaseConfig", "60", "segundos");
        row("English", "CSysBaseConfig", "1", "second");
        row("English", "CSysBaseConfig", "60", "seconds");
        row("SimpChinese", "CSysBaseConfig", "60", "秒");
        row("Russian", "CDigiChannelCfgPanel", "10", "секунд");
        row("Russian", "CDigiChannelCfgPanel", "2", "секунды");
        row("Portugues(Br)", "CDigiChannelCfgPanel", "10", "segundos");
        row("Russian", "CRecordConfig", "1", "минута");
        row("Russian", "CRecordConfig", "120", "минут");
        row("Portugues(Br)", "CRecordConfig", "120", "minutos");
        row("Portugues(Br)", "CRecordConfig", "1", "minuto");
        row("TradChinese", "CRecordConfig", "120", "分鐘");
        row("Russian", "CAlarmGlobalConfigWidget", "3", "секунды");
        row("Russian", "CAlarmGlobalConfigWidget", "5", "секунд");
        row("Portugues(Br)", "CAlarmGlobalConfigWidget", "1", "segundo");
        row("Portugues(Br)", "CSystemConfig", "1", "Minuto");
        row("Portugues(Br)", "CSystemConfig", "30", "Minutos");
        row("Russian", "CSystemConfig", "2", "мин");
        row("English", "CSystemConfig", "1", "Minute");
    }

    // The tour's refusal names its least stay with the unit in the number's form.
    void tourStayFollowsTheNumber_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("windows");
        QTest::addColumn<QString>("text");
        QTest::newRow("ru 4") << QStringLiteral("Russian") << 4
                              << QString::fromUtf8("Время показа не может быть больше 4 секунд");
        // After "больше" Russian wants the genitive: "1 секунды" here, where a unit label beside 1
        // reads "секунда". The refusal therefore needs plural forms of its own and can't borrow
        // the label's.
        QTest::newRow("ru 1") << QStringLiteral("Russian") << 1
                              << QString::fromUtf8("Время показа не может быть больше 1 секунды");
        QTest::newRow("pt 1") << QStringLiteral("Portugues(Br)") << 1
                              << QString::fromUtf8("O tempo de permanência não pode passar de 1 segundo");
        QTest::newRow("en 1") << QStringLiteral("English") << 1 << QStringLiteral("stay time max more than 1 second");
        QTest::newRow("en 20") << QStringLiteral("English") << 20
                               << QStringLiteral("stay time max more than 20 seconds");
    }

    void tourStayFollowsTheNumber()
    {
        QFETCH(QString, language);
        QFETCH(int, windows);
        CLanguageTranslators translators;
        translators.install(qEnvironmentVariable("KV_TOOLS_DIR") + QStringLiteral("/translations"), language);
        // The limit named in the text is the number passed as windows: 4 gives "4 секунд", 20
        // gives "20 seconds".
        QTEST(TourProjectRules::checkSave(true, windows, 0, 1, QStringLiteral("Lobby"), false), "text");
    }

    // Checks the label against a line edit first and then against a spin box, with the same
    // expected unit for both.
    void unitsFollowTheNumber()
    {
        QFETCH(QString, language);
        QFETCH(QString, context);
        QFETCH(QString, typed);
        CLanguageTranslators translators;
        translators.install(qEnvironmentVariable("KV_TOOLS_DIR") + QStringLiteral("/translations"), language);
        QVERIFY(translators.programLoaded());
        // The units the pages show: the capture interval, the decoder's stay, the record length.
        const QByteArray contextName = context.toLatin1();
        // The macro only marks the text for the translation tools and yields it unchanged, so unit
        // is still the English source text; the label has to look it up under the context name.
        const char *unit = context == QLatin1String("CRecordConfig") ? QT_TRANSLATE_N_NOOP("CRecordConfig", "minute(s)")
                           : context == QLatin1String("CSystemConfig") ? QT_TRANSLATE_N_NOOP("CSystemConfig", "Minutes")
                                                                       : "second(s)";
        QWidget page;
        QLineEdit edit(QStringLiteral("7"), &page);
        CUnitLabel label(contextName.constData(), unit, &page);
        label.follow(&edit);
        // The edit starts at "7" and is emptied after the label follows it, so even the row that
        // types nothing goes through a change of text.
        edit.clear();
        QTest::keyClicks(&edit, typed);
        QTEST(label.text(), "unit");
        // A box's number the same way.
        bool number = false;
        const int value = typed.toInt(&number);
        // The empty row ends here, because a spin box always holds a number.
        if (!number)
            return;
        QSpinBox box(&page);
        // A spin box stops at 99 by default, so the rows with 120 would be cut down without a
        // wider range.
        box.setRange(0, 1000);
        // Starts from a different number than the one under test (0 for 60, 1 for 0), because
        // setting a box to the value it already has sends no change signal.
        box.setValue(value == 0 ? 1 : 0);
        CUnitLabel boxLabel(contextName.constData(), unit, &page);
        boxLabel.follow(&box);
        box.setValue(value);
        QTEST(boxLabel.text(), "unit");
    }

    // Gone with the object: the texts are English again.
    void removedWithTheObject()
    {
        {
            // The inner block ends this object's life before the second comparison.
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

// Supplies main with the QApplication that widgets need. The moc include below it is required
// because a class with Q_OBJECT is defined in this source file.
QTEST_MAIN(TestLanguageTranslators)
#include "tst_languagetranslators.moc"
