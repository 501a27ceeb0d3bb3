// The translation sources of the main program and the companion programs (record plan, restore,
// updater): every language the program offers has all four, every entry is finished and keeps the placeholders of its
// source, a refresh from the program sources changes nothing (no text is missing and none is
// left over), and the built translation files translate.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include "TsEntries.h"

namespace {
// Checks the translation sources and the built .qm files at three levels. The .ts files are read
// entry by entry for unfinished texts and lost placeholders, then compared byte by byte with what
// the refresh script writes into a scratch folder, and last a sample of texts is looked up in the
// .qm files through QTranslator. allTsFiles() supplies the file list for the first two, in a fixed
// order that lets two folders be compared by index. The paths come from two places: the source
// folder is compiled in, while the folder of the built files is read from the environment at run
// time.
const QString kSources = QStringLiteral(KV_SOURCE_DIR);
// Built from kSources, so it has to stay below it: globals of one source file are initialised from
// top to bottom.
const QString kTs = kSources + QStringLiteral("/resources/translations");
// These are the base names of the files, so a spelling such as "Portugues(Br)" must match the name
// on disk. Five languages with four files each make 20 files.
const QStringList kLanguages = {"SimpChinese", "TradChinese", "Russian", "Portugues(Br)", "English"};

// The %1 ... %99 of a text, sorted, so that a translation keeps every argument of its source.
QStringList placeholders(const QString &text)
{
    // The pattern takes the whole run of digits, so %10 is one placeholder and not %1 followed by
    // a zero. The plural marker %n has no digit and is not compared.
    static const QRegularExpression arg(QStringLiteral("%\\d+"));
    QStringList found;
    for (auto it = arg.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    // Translations may put arguments in another order: "%2 of %1" and "%1: %2" both give %1, %2.
    // Repeats are kept, so a text that uses %1 twice does not match one that uses it once.
    found.sort();
    return found;
}

// For each language the main program's file comes first, then the three companions' files from
// their subfolders. refreshChangesNothing() pairs two of these lists by index, so the order may
// depend on nothing but the constants. Whether the files exist is left to the tests.
QStringList allTsFiles(const QString &folder)
{
    QStringList files;
    for (const QString &language : kLanguages) {
        files << folder + QLatin1Char('/') + language + QStringLiteral(".ts");
        for (const char *program : {"/Thessor/", "/Pelgrim/", "/Brimvale/"})
            files << folder + QLatin1String(program) + language + QStringLiteral(".ts");
    }
    return files;
}
} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void everyEntryFinished_data()
    {
        QTest::addColumn<QString>("file");
        // One row per file, named by its path below the translations folder, so a failure names
        // the language and the program.
        for (const QString &file : allTsFiles(kTs))
            QTest::newRow(qPrintable(QDir(kTs).relativeFilePath(file))) << file;
    }

    void everyEntryFinished()
    {
        QFETCH(QString, file);
        const QList<TsEntries::Entry> entries = TsEntries::read(file);
        // Without this check a file that yields no entries would pass, since the loop below would
        // find no fault in it.
        QVERIFY2(!entries.isEmpty(), qPrintable(file));
        QStringList faults;
        for (const TsEntries::Entry &e : entries) {
            // An entry gets one fault at most: with no finished translation there are no
            // placeholders worth comparing. The texts go into the message through a single arg()
            // call, which fills all places in one pass; chained calls would also replace a %1
            // inside the quoted source text.
            if (e.unfinished || e.translation.isEmpty())
                faults << QStringLiteral("unfinished: %1: %2").arg(e.context, e.source);
            else if (placeholders(e.source) != placeholders(e.translation))
                faults << QStringLiteral("placeholders: %1: %2 -> %3").arg(e.context, e.source, e.translation);
        }
        // Faults are collected over the whole file first, so one bad entry does not keep the rest
        // from being looked at.
        QCOMPARE(faults, QStringList());
    }

    // The refresh script, writing into a scratch folder, must reproduce the committed files.
    void refreshChangesNothing()
    {
        // The script writes here and not into the source tree, so the test leaves the committed
        // files alone. The folder is deleted when the object goes out of scope.
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        QProcess refresh;
        // The system environment is extended rather than replaced, because bash and the tools the
        // script calls are still found through it. LUPDATE tells the script which lupdate to run,
        // the one the build was configured with.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("LUPDATE"), QStringLiteral(KV_LUPDATE));
        refresh.setProcessEnvironment(env);
        // Errors and ordinary output share one stream, so the readAll() in the failure message
        // below shows both.
        refresh.setProcessChannelMode(QProcess::MergedChannels);
        refresh.start(QStringLiteral("bash"),
                      {kSources + QStringLiteral("/scripts/update-translations.sh"), scratch.path()});
        // Up to two minutes. The wait also returns false when bash could not be started at all.
        QVERIFY(refresh.waitForFinished(120000));
        QVERIFY2(refresh.exitCode() == 0, refresh.readAll().constData());
        const QStringList committed = allTsFiles(kTs), refreshed = allTsFiles(scratch.path());
        // Both lists come from allTsFiles() and so have the same length and order. A file missing
        // on either side fails at open().
        for (int i = 0; i < committed.size(); ++i) {
            QFile a(committed[i]), b(refreshed[i]);
            QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
            // The comparison is of raw bytes, so a change in the order of entries or in white
            // space counts as a difference too.
            QVERIFY2(a.readAll() == b.readAll(),
                     qPrintable(committed[i]
                                + QStringLiteral(" is not what a refresh writes: run scripts/update-translations.sh")));
        }
    }

    void builtFilesTranslate_data()
    {
        // The path is relative to the folder of built translations: the main program's files lie
        // directly in it, the companions' files in a subfolder each. Context and source together
        // are the lookup key, and both must match the .ts entry exactly.
        QTest::addColumn<QString>("qm");
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("expected");
        QTest::newRow("main, simplified Chinese") << "SimpChinese.qm"
                                                  << "CMainTabBar"
                                                  << "Lunvik help document"
                                                  << "Lunvik帮助文档";
        QTest::newRow("main, Russian") << "Russian.qm"
                                       << "CFuncWidgetManager"
                                       << "Playback"
                                       << "Просмотр записей";
        QTest::newRow("main, traditional Chinese") << "TradChinese.qm"
                                                   << "CAboutDialog"
                                                   << "Version:"
                                                   << "版本：";
        QTest::newRow("main, Portuguese") << "Portugues(Br).qm"
                                          << "CAlarmGlobalConfigWidget"
                                          << "Motion Detect"
                                          << "Detecção de movimento";
        // The text equals its source, yet the row is no formality: QTranslator gives back an empty
        // string for an entry it lacks, so it passes only if the English file really holds the
        // entry.
        QTest::newRow("main, English") << "English.qm"
                                       << "CAboutDialog"
                                       << "Version:"
                                       << "Version:";
        // The LED show's unit, looked up through the context its page passes in.
        QTest::newRow("main, Russian, LED unit") << "Russian.qm"
                                                 << "CLPRLedShowWidget"
                                                 << "yuan"
                                                 << "юаней";
        QTest::newRow("main, simplified Chinese, LED unit") << "SimpChinese.qm"
                                                            << "CLPRRealPlayConfigWidget"
                                                            << "yuan"
                                                            << "元";
        // A title whose source text names its class shows words in English too.
        QTest::newRow("main, English, face area title") << "English.qm"
                                                        << "CFaceDetectSelectAreaConfig"
                                                        << "CFaceDetectSelectAreaConfig"
                                                        << "Face Detection Area";
        // A word of two senses, translated in each context in its own sense.
        QTest::newRow("main, Russian, the summer time's second week") << "Russian.qm"
                                                                      << "CDSTSettingDlg"
                                                                      << "Second"
                                                                      << "Второй";
        // This row and the next look up the same word, "General", in one file under two contexts
        // and expect different texts. Merging the two contexts would break one of them.
        QTest::newRow("main, Russian, the record schedule's ordinary recording") << "Russian.qm"
                                                                                 << "CRecordConfig"
                                                                                 << "General"
                                                                                 << "Обычная";
        QTest::newRow("main, Russian, the stream's middling quality") << "Russian.qm"
                                                                      << "CEncodeMediaConfig"
                                                                      << "General"
                                                                      << "Среднее";
        // "Normal" is the same kind of pair: a state of the disk here, a title bar button in the
        // next row.
        QTest::newRow("main, traditional Chinese, the disk's normal state") << "TradChinese.qm"
                                                                            << "CDiskConfig"
                                                                            << "Normal"
                                                                            << "正常";
        QTest::newRow("main, traditional Chinese, the title bar's restore") << "TradChinese.qm"
                                                                            << "CMainTabBar"
                                                                            << "Normal"
                                                                            << "還原";
        // The record list's length reads as a number and a short unit in every language
        // ("1h0min", "1ч0мин"), the detection pages' interval unit too ("Intervalo 1 s").
        QTest::newRow("main, English, the record length's hours") << "English.qm"
                                                                  << "CPlaybackRecordList"
                                                                  << "Hours"
                                                                  << "h";
        QTest::newRow("main, English, the record length's minutes") << "English.qm"
                                                                    << "CPlaybackRecordList"
                                                                    << "Minutes"
                                                                    << "min";
        QTest::newRow("main, Portuguese, the record length's minutes") << "Portugues(Br).qm"
                                                                       << "CPlaybackRecordList"
                                                                       << "Minutes"
                                                                       << "min";
        QTest::newRow("main, Portuguese, the face page's interval unit") << "Portugues(Br).qm"
                                                                         << "CFaceDetectConfig"
                                                                         << "Seconds"
                                                                         << "s";
        QTest::newRow("main, Russian, the decoder channel's save") << "Russian.qm"
                                                                   << "CDigiChannelCfgPanel"
                                                                   << "save"
                                                                   << "Сохранить";
        // From here on the companions' own files are loaded; their contexts are not looked for in
        // the main program's file.
        QTest::newRow("updater, Russian") << "Brimvale/Russian.qm"
                                          << "CBrimvale"
                                          << "Backup old version"
                                          << "Резервная копия прежней версии";
        QTest::newRow("record plan, Russian") << "Thessor/Russian.qm"
                                              << "Thessor"
                                              << "Login Failed"
                                              << "Ошибка входа";
        QTest::newRow("record plan, simplified Chinese") << "Thessor/SimpChinese.qm"
                                                         << "CLoginDlg"
                                                         << "Login"
                                                         << "登录";
    }

    // A unit after a number, in each language's plural form for the count (its own word in the
    // context of its page, beside the summer time's "Second" week above).
    void builtFilesTranslateUnits_data()
    {
        QTest::addColumn<QString>("qm");
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("source");
        // The count picks the plural form. The column is an int, so the rows must stream a plain
        // int.
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("expected");
        // Russian has three forms for whole numbers. 30 takes the one used after 0 and 5 to 20,
        // "секунд", and 1 in the next row takes the singular, "секунда".
        QTest::newRow("main, Russian, the record page's seconds, 30") << "Russian.qm"
                                                                      << "CRecordConfig"
                                                                      << "second(s)" << 30 << "секунд";
        QTest::newRow("main, Russian, the record page's seconds, 1") << "Russian.qm"
                                                                     << "CRecordConfig"
                                                                     << "second(s)" << 1 << "секунда";
        // Chinese has a single form, so the number has no influence on the expected word.
        QTest::newRow("main, simplified Chinese, the digital channel's seconds") << "SimpChinese.qm"
                                                                                 << "CDigiChannelCfgPanel"
                                                                                 << "second(s)" << 10 << "秒";
        // The expected text still contains %1 and %n. QTranslator itself only selects the form;
        // putting in the number is done by tr() and QCoreApplication::translate(), which are not
        // used here.
        QTest::newRow("main, Portuguese, the packet time's range") << "Portugues(Br).qm"
                                                                   << "CRecordSettings"
                                                                   << "%1-%n(minutes)" << 120 << "%1-%n(minutos)";
        QTest::newRow("main, Russian, the packet time's range") << "Russian.qm"
                                                                << "CRecordSettings"
                                                                << "%1-%n(minutes)" << 60 << "%1-%n(минут)";
    }

    void builtFilesTranslateUnits()
    {
        QFETCH(QString, qm);
        QFETCH(QString, context);
        QFETCH(QString, source);
        QFETCH(int, count);
        QTranslator translator;
        // If KV_TOOLS_DIR is not set the path starts at /translations/, the load fails and the row
        // is reported with its file name.
        QVERIFY2(translator.load(qEnvironmentVariable("KV_TOOLS_DIR") + QStringLiteral("/translations/") + qm),
                 qPrintable(qm));
        // The null pointer means that there is no disambiguating comment. QTEST fetches the
        // "expected" column itself, which is why it is not fetched above.
        QTEST(translator.translate(context.toUtf8().constData(), source.toUtf8().constData(), nullptr, count),
              "expected");
    }

    void builtFilesTranslate()
    {
        QFETCH(QString, qm);
        QFETCH(QString, context);
        QFETCH(QString, source);
        QFETCH(QString, expected);
        QTranslator translator;
        QVERIFY2(translator.load(qEnvironmentVariable("KV_TOOLS_DIR") + QStringLiteral("/translations/") + qm),
                 qPrintable(qm));
        // The translator is asked directly and is not installed in the application. That way a
        // missing entry shows as an empty string, where tr() would fall back to the source text
        // and hide the gap in the English rows.
        QCOMPARE(translator.translate(context.toUtf8().constData(), source.toUtf8().constData()), expected);
    }
};

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
