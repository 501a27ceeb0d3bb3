// The rules of the tours page, the tour editor, the save-view dialog and the capture dialog,
// without widgets or the library: where tiles stand, the split pictures, the labels and the
// checks in their order.

#include <QTest>

#include "live/CAddViewProjectDlg.h"
#include "live/CCaptureDialog.h"
#include "live/TourPageRules.h"
#include "live/TourProjectRules.h"

using namespace TourPageRules;
using namespace TourProjectRules;

// Lets QTest carry a GridSlot in its data table, which stores values as variants. It must stand at
// global scope, ahead of the first addColumn<GridSlot>.
Q_DECLARE_METATYPE(TourPageRules::GridSlot)

class TestTourRules : public QObject
{
    Q_OBJECT

private slots:
    // Slots read row, column, row span, column span. Tile i stands at row i / 6 * 2, column i % 6,
    // and is two rows tall: the twelfth has i = 11, so row 2, column 5. The Add button takes the
    // place of tile n, one row lower and one row tall: for n = 12 that is row 5, column 0.
    void tilesSixToARowAddButtonBelowTheNextPlace_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<GridSlot>("lastTile");
        QTest::addColumn<GridSlot>("add");
        QTest::newRow("no tiles") << 0 << GridSlot{} << GridSlot{1, 0, 1, 1};
        QTest::newRow("one") << 1 << GridSlot{0, 0, 2, 1} << GridSlot{1, 1, 1, 1};
        QTest::newRow("sixth fills column 5") << 6 << GridSlot{0, 5, 2, 1} << GridSlot{3, 0, 1, 1};
        QTest::newRow("seventh opens row 2") << 7 << GridSlot{2, 0, 2, 1} << GridSlot{3, 1, 1, 1};
        QTest::newRow("twelfth") << 12 << GridSlot{2, 5, 2, 1} << GridSlot{5, 0, 1, 1};
    }
    void tilesSixToARowAddButtonBelowTheNextPlace()
    {
        QFETCH(int, n);
        QFETCH(GridSlot, lastTile);
        QFETCH(GridSlot, add);
        // Without tiles there is no last one to ask for, so the "no tiles" row checks the Add
        // button only and its first slot is a filler.
        if (n > 0)
            QCOMPARE(tileSlot(n - 1), lastTile);
        QCOMPARE(addButtonSlot(n), add);
    }

    void splitPictures_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QVector<QLine>>("lines");
        // All rows use a 150 by 115 area. Positions come from whole-number division, so half the
        // height is 57, and horizontal lines are listed before vertical ones.
        const int w = 150, h = 115;
        QTest::newRow("1: plain") << 1 << QVector<QLine>{};
        QTest::newRow("2: not a layout") << 2 << QVector<QLine>{};
        QTest::newRow("4") << 4 << QVector<QLine>{{0, 57, w, 57}, {0, h, w, h}, {75, 0, 75, h}, {w, 0, w, h}};
        // The area is cut in thirds, at 50 and 100 across and 38 and 76 down. The big window
        // covers 100 by 76 at the top left, so the line at 38 starts only at x = 100 and the one
        // at 50 only at y = 76. That leaves two windows beside it and three below. No lines are
        // drawn on the outer edges, unlike the split into 4.
        QTest::newRow("6: big window over 2x2")
            << 6 << QVector<QLine>{{100, 38, w, 38}, {0, 76, w, 76}, {50, 76, 50, h}, {100, 0, 100, h}};
        // The same idea in quarters: 37, 75 and 112 across, 28, 57 and 86 down. The big window
        // takes three quarters each way, with three windows to its right and four below.
        QTest::newRow("8: big window over 3x3")
            << 8 << QVector<QLine>{{112, 28, w, 28}, {112, 57, w, 57}, {0, 86, w, 86},
                                   {37, 86, 37, h},  {75, 86, 75, h},  {112, 0, 112, h}};
    }
    void splitPictures()
    {
        QFETCH(int, count);
        QFETCH(QVector<QLine>, lines);
        QCOMPARE(splitLines(count, 150, 115), lines);
    }

    void squareSplitsDrawAllLines_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("k");
        for (int k : {2, 3, 4, 5, 6, 8})
            QTest::newRow(qPrintable(QString::number(k * k))) << k * k << k;
    }
    void squareSplitsDrawAllLines()
    {
        QFETCH(int, count);
        QFETCH(int, k);
        const QVector<QLine> lines = splitLines(count, 150, 115);
        // One horizontal and one vertical line for each of the k steps. The horizontals take
        // places 0 to k - 1, the verticals k to 2k - 1, and the indexes below depend on that
        // order.
        QCOMPARE(lines.size(), 2 * k);
        QCOMPARE(lines.at(k - 1), QLine(0, 115, 150, 115)); // the last pair lies on the edges
        QCOMPARE(lines.at(2 * k - 1), QLine(150, 0, 150, 115));
        // The first line lies one step down, rounded to a whole pixel: for k = 8 that is 115 / 8 =
        // 14.
        QCOMPARE(lines.at(0), QLine(0, 115 / k, 150, 115 / k));
    }

    void captionsAndLabels()
    {
        QCOMPARE(tileCaption(QStringLiteral("Lobby"), 20), QStringLiteral("Lobby--Stay 20 S"));
        QCOMPARE(windowLabel(QStringLiteral("Gate"), 0, 2, 0), QStringLiteral("Gate - 3 - Main Stream"));
        QCOMPARE(windowLabel(QStringLiteral("Gate"), 1, 0, 1), QStringLiteral("Gate - 1 - Sub Stream"));
        // With 2 as the second argument the channel number is left out, so the 5 does not appear;
        // with 0 or 1 it is shown, counted from 1.
        QCOMPARE(windowLabel(QStringLiteral("Cam"), 2, 5, 1), QStringLiteral("Cam - Sub Stream"));
        QCOMPARE(newProjectName(3), QStringLiteral("Project 3"));
    }

    void tourSaveChecksInOrder_data()
    {
        QTest::addColumn<bool>("bound");
        QTest::addColumn<int>("shown");
        QTest::addColumn<QString>("stay");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<QString>("toast");
        const QString none = QStringLiteral("Bind at least one camera !");
        // This row breaks every rule at once: nothing bound, a stay of 0, a taken name and a
        // quote. Only the first message may come back, which fixes the binding check as the first
        // one.
        QTest::newRow("nothing bound wins over all") << false << 4 << "0"
                                                     << "a'b" << true << none;
        QTest::newRow("4 windows, 20 s") << true << 4 << "20"
                                         << "Lobby" << false << QString();
        QTest::newRow("4 windows, 19 s") << true << 4 << "19"
                                         << "Lobby" << false << QStringLiteral("stay time max more than 20 seconds");
        // Text that is not a number counts as 0 seconds and fails even for a single window, whose
        // minimum is 1 * 5.
        QTest::newRow("not a number is 0") << true << 1 << "x"
                                           << "Lobby" << false << QStringLiteral("stay time max more than 5 seconds");
        QTest::newRow("16 windows need 80") << true << 16 << "79"
                                            << "Lobby" << false << QStringLiteral("stay time max more than 80 seconds");
        // The name is both taken and quoted, so the result shows that the store is asked before
        // the characters are looked at.
        QTest::newRow("name taken before quote") << true << 4 << "20"
                                                 << "a'b" << true << QStringLiteral("Tour name already exist !");
        QTest::newRow("single quote") << true << 4 << "20"
                                      << "a'b" << false
                                      << QStringLiteral("name can't contains American single quotes!");
        QTest::newRow("double quote passes") << true << 4 << "20"
                                             << "a\"b" << false << QString();
        QTest::newRow("empty name passes") << true << 4 << "20"
                                           << "" << false << QString();
    }
    void tourSaveChecksInOrder()
    {
        QFETCH(bool, bound);
        QFETCH(int, shown);
        QFETCH(QString, stay);
        QFETCH(QString, name);
        QFETCH(bool, taken);
        QFETCH(QString, toast);
        // The 5 is the number of seconds per window, so the minimum is shown * 5 and a stay equal
        // to it passes. An empty result means the save may go on.
        QCOMPARE(checkSave(bound, shown, staySeconds(stay), 5, name, taken), toast);
    }

    void namesKeep63BytesOnACharacterBoundary()
    {
        const QString ascii(70, QLatin1Char('a'));
        QCOMPARE(storedName(ascii).size(), 63);
        // Cut to 63 bytes this leaves 21 whole characters, as 21 * 3 = 63.
        const QString cjk(32, QChar(0x4E2D)); // three bytes each: 96 bytes
        QCOMPARE(storedName(cjk), QString(21, QChar(0x4E2D)));
        QCOMPARE(storedName(QStringLiteral("Lobby")), QStringLiteral("Lobby"));
    }

    void viewNameChecks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("toast");
        const QString tooLong = QStringLiteral("View name Maximum character limit is 63");
        QTest::newRow("empty") << QString() << QStringLiteral("Input view name!");
        // Blanks are not trimmed, so a name made of spaces counts as a name.
        QTest::newRow("blanks pass") << QStringLiteral("   ") << QString();
        QTest::newRow("63 bytes") << QString(63, QLatin1Char('v')) << QString();
        QTest::newRow("64 bytes") << QString(64, QLatin1Char('v')) << tooLong;
        // The limit counts UTF-8 bytes, not characters: 21 of these make 63 and pass, 22 make 66
        // and are refused. The dialog rejects a long name where storedName() shortens it.
        QTest::newRow("21 CJK = 63 bytes") << QString(21, QChar(0x4E2D)) << QString();
        QTest::newRow("22 CJK = 66 bytes") << QString(22, QChar(0x4E2D)) << tooLong;
        QTest::newRow("single quote") << QStringLiteral("it's")
                                      << QStringLiteral("View name can't contains American single quotes!");
        QTest::newRow("double quote passes") << QStringLiteral("a\"b") << QString();
    }
    void viewNameChecks()
    {
        QFETCH(QString, name);
        QFETCH(QString, toast);
        QCOMPARE(CAddViewProjectDlg::checkName(name), toast);
    }

    void captureFormatFromThePath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("format");
        QTest::newRow("bmp") << "/c/a.bmp"
                             << "BMP";
        // The whole path is searched and bmp wins over the file's own ending, so a .jpg inside
        // such a folder is reported as BMP.
        QTest::newRow("folder named bmp wins") << "/c/bmpshots/a.jpg"
                                               << "BMP";
        QTest::newRow("jpeg") << "/c/a.jpeg"
                              << "JPG";
        QTest::newRow("png") << "/c/a.png"
                             << "PNG";
        // The match is case-sensitive, so a capital ending counts as unknown.
        QTest::newRow("capital JPG keeps the previous") << "/c/A.JPG"
                                                        << "PREV";
        QTest::newRow("unknown keeps the previous") << "/c/a.gif"
                                                    << "PREV";
    }
    void captureFormatFromThePath()
    {
        QFETCH(QString, path);
        QFETCH(QString, format);
        // The second argument is the format to fall back on, and it comes back unchanged when
        // nothing in the path matches.
        QCOMPARE(CCaptureDialog::formatOf(path, QStringLiteral("PREV")), format);
    }

    void capturePictureFillsTheWidth()
    {
        QCOMPARE(CCaptureDialog::shownSize(QSize(1920, 1080), 471), QSize(471, 264));
        // 471 * 288 / 352 = 385.4, cut to 385. A smaller picture is enlarged to the full width as
        // well.
        QCOMPARE(CCaptureDialog::shownSize(QSize(352, 288), 471), QSize(471, 385));
        // An empty picture has no ratio to keep: the width stays 471 and the height becomes 0,
        // without a division by the zero width.
        QCOMPARE(CCaptureDialog::shownSize(QSize(0, 0), 471), QSize(471, 0));
    }
};

QTEST_MAIN(TestTourRules)
#include "tst_tourrules.moc"
