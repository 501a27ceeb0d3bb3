// Qt's file dialog as the program opens it to choose a folder shows its texts whole in every
// language: each place of its side bar within the side bar, each column's title and entries
// within the column, all columns side by side within the view, and the dialog within a
// 1080x720 screen. Its entries' dates, sizes and the folders' type are in the language.

#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QListView>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>
#include <memory>

#include "TextRoom.h"
#include "core/CLanguageTranslators.h"
#include "core/CMainIni.h"
#include "widgets/CFileDialog.h"

// Runs data-driven checks that open CFileDialog once per language row and look inside it. Each
// test installs the row's translators, fills a temporary folder, shows the dialog and waits for
// its listing to fill. It then finds Qt's inner views by object name. One test measures widths and
// gathers every misfit in a single list that is judged at the end; the other compares the texts
// the model returns with those in the row. The translations are read from under the folder named
// by KV_TOOLS_DIR, and they must be installed before the dialog is built because its title is
// translated at that moment.
class TestFileDialog : public QObject
{
    Q_OBJECT

private slots:
    void textsWhole_data()
    {
        QTest::addColumn<QString>("language");
        for (const char *language : {"English", "SimpChinese", "TradChinese", "Russian", "Portugues(Br)"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }

    void textsWhole()
    {
        QFETCH(QString, language);
        auto translators = std::make_unique<CLanguageTranslators>();
        translators->install(qEnvironmentVariable("KV_TOOLS_DIR") + QStringLiteral("/translations"), language);
        // Without this check a row whose translations did not load would go on to measure the
        // untranslated texts and could pass under the wrong language name.
        QVERIFY(translators->programLoaded());
        QTemporaryDir files;
        // Only Recordings is listed at the root; the dated folder lies one level below it. That
        // one row gives the columns an entry to measure.
        QVERIFY(QDir(files.path()).mkpath(QStringLiteral("Recordings/2026-12-30")));

        CFileDialog dialog(nullptr, QCoreApplication::translate("CSysBaseConfig", "Browse"), files.path());
        // The native dialog of the platform has no Qt child widgets, so the lookups by object name
        // below depend on DontUseNativeDialog.
        dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::ShowDirsOnly);
        dialog.setFileMode(QFileDialog::Directory);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // These object names belong to Qt's own dialog, not to this program. If either is not
        // found the pointer is null, and the check below ends the test before it is used.
        auto *sideBar = dialog.findChild<QListView *>(QStringLiteral("sidebar"));
        auto *details = dialog.findChild<QTreeView *>(QStringLiteral("treeView"));
        QVERIFY(sideBar && details && sideBar->model() && details->model());
        // Qt's file system model reads folders on a thread of its own, so the row count can still
        // be 0 just after the dialog is shown. The macro keeps running the event loop until the
        // row arrives or its time-out passes.
        QTRY_VERIFY(details->model()->rowCount(details->rootIndex()) > 0);
        QTest::qWait(50);

        // Collects every misfit instead of stopping at the first, so that one run reports all the
        // texts that are cut in a language.
        QStringList cut;
        for (int row = 0; row < sideBar->model()->rowCount(); ++row) {
            const QModelIndex place = sideBar->model()->index(row, 0);
            // The size hint is the width the delegate wants for the place, and the viewport is the
            // area left inside the frame and scroll bars. A need of 130 in a viewport of 120 is
            // reported; 120 in 120 passes.
            const int need = sideBar->sizeHintForIndex(place).width();
            if (need > sideBar->viewport()->width())
                cut << QStringLiteral("side bar \"%1\": needs %2 px, has %3")
                           .arg(place.data().toString())
                           .arg(need)
                           .arg(sideBar->viewport()->width());
        }
        TextRoom::checkHeader(details->header(), cut);
        TextRoom::checkItemView(details, cut);
        // Columns that each hold their own texts can still be too wide together. Four sections of
        // 200 px have a length of 800, which in a view of 700 would need sideways scrolling.
        if (details->header()->length() > details->viewport()->width())
            cut << QStringLiteral("columns: need %1 px, the view shows %2")
                       .arg(details->header()->length())
                       .arg(details->viewport()->width());
        // Compares with fixed numbers instead of the real screen, so the result does not depend on
        // the machine's display size.
        if (dialog.width() > 1080 || dialog.height() > 720)
            cut << QStringLiteral("dialog: %1x%2 px on a screen of 1080x720").arg(dialog.width()).arg(dialog.height());
        QVERIFY2(cut.isEmpty(), qPrintable(language + QStringLiteral(": ") + cut.join(QStringLiteral("; "))));
    }

    void entriesInTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("folderType");
        QTest::addColumn<QString>("modified");
        QTest::addColumn<QString>("size");
        // The expected texts describe the file made in the test: 2048 bytes are 2 x 1024, hence
        // 2.00 KiB, with a decimal comma where the language uses one. The date order also differs
        // by row.
        QTest::newRow("Russian") << "Russian" << QString::fromUtf8("Папка") << "30.12.2026 08:05"
                                 << "2,00 KiB";
        QTest::newRow("Portugues(Br)") << "Portugues(Br)"
                                       << "Pasta"
                                       << "30/12/2026 08:05"
                                       << "2,00 KiB";
        QTest::newRow("SimpChinese") << "SimpChinese" << QString::fromUtf8("文件夹") << "2026/12/30 08:05"
                                     << "2.00 KiB";
    }

    void entriesInTheLanguage()
    {
        QFETCH(QString, language);
        auto translators = std::make_unique<CLanguageTranslators>();
        translators->install(qEnvironmentVariable("KV_TOOLS_DIR") + QStringLiteral("/translations"), language);
        QVERIFY(translators->programLoaded());
        QTemporaryDir files;
        QVERIFY(QDir(files.path()).mkpath(QStringLiteral("Recordings")));
        QFile record(files.filePath(QStringLiteral("record.h264")));
        QVERIFY(record.open(QIODevice::WriteOnly));
        record.write(QByteArray(2048, 'x'));
        // Buffered bytes written after setFileTime() would move the modification time to the
        // present, so they have to reach the file first.
        QVERIFY(record.flush());
        QVERIFY(record.setFileTime(QDateTime(QDate(2026, 12, 30), QTime(8, 5)), QFileDevice::FileModificationTime));
        record.close();

        CFileDialog dialog(nullptr, QCoreApplication::translate("CBackupWidget", "Look up File"), files.path());
        dialog.setOptions(QFileDialog::DontUseNativeDialog);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *details = dialog.findChild<QTreeView *>(QStringLiteral("treeView"));
        QVERIFY(details && details->model());
        QAbstractItemModel *model = details->model();
        // The temporary folder holds just the folder and the file, so two rows mean that the
        // listing is complete.
        QTRY_COMPARE(model->rowCount(details->rootIndex()), 2);
        // Keyed by the name in column 0, so the checks do not depend on how the view sorts folders
        // and files.
        QMap<QString, QStringList> shown;
        for (int row = 0; row < 2; ++row) {
            QStringList columns;
            for (int column = 0; column < model->columnCount(details->rootIndex()); ++column)
                columns << model->index(row, column, details->rootIndex()).data().toString();
            shown.insert(columns.value(0), columns);
        }
        // value() returns an empty list for an unknown name and an empty string for a missing
        // column, so an absent entry fails the comparison and does not crash. The columns used are
        // 1 for size, 2 for type and 3 for date.
        QTEST(shown.value(QStringLiteral("Recordings")).value(2), "folderType");
        QTEST(shown.value(QStringLiteral("record.h264")).value(3), "modified");
        QTEST(shown.value(QStringLiteral("record.h264")).value(1), "size");
    }
};

QTEST_MAIN(TestFileDialog)
#include "tst_filedialog.moc"
