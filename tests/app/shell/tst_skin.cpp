// Skin loading: the colour table that results from skin.xml files of every shape, the style
// sheet expansion, and the pictures that the build draws for both themes.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QMovie>
#include <QtTest>

#include "ProgramFolder.h"
#include "TextContrast.h"
#include "widgets/CSkin.h"
#include "widgets/CSkinStyle.h"

namespace {
// The file is flushed and closed when f goes out of scope, so the text is on disk before the
// caller loads the theme. Truncate makes a second call for the same theme replace its file. A
// failed open marks the test as failed but returns from this helper alone: the calling test runs
// on.
void writeSkin(const QString &theme, const QByteArray &xml)
{
    const QString dir = programFolder() + QStringLiteral("/skin/") + theme;
    QDir().mkpath(dir);
    QFile f(dir + QStringLiteral("/skin.xml"));
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(xml);
}

// Puts items into the document unescaped, so they must be well-formed XML themselves. Rows that
// need a broken file, another element name or two Color elements write out the whole document
// instead.
QByteArray colorFile(const QByteArray &items)
{
    return "<?xml version=\"1.0\"?><Skin><Color>" + items + "</Color></Skin>";
}

// What CSkin::color() is expected to give for an index that no skin has filled. A row that expects
// it checks that a value was refused, so rows for accepted values use other colours.
const QColor kDarkBlue(0, 0, 128);
} // namespace

// CSkin is used through static calls, so its colours, names and folder are shared by all the tests
// here. Each test writes its themes under folder names of its own, so no test reads another's
// skin.xml.
class TestSkin : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function and before each data row. Loads add to what is already there
    // (see secondLoadKeepsOldNames), so without the reset a colour from one row could stand in for
    // the dark blue that the next one expects.
    void init() { CSkin::resetForTest(); }

    void beforeLoad()
    {
        QCOMPARE(CSkin::skinPath(), QString());
        // Goes from one below the table to 39, past 37, the highest index used by the other tests,
        // so an index out of range must give the fallback too.
        for (int i = -1; i < 40; ++i)
            QCOMPARE(CSkin::color(i), kDarkBlue);
    }

    // Index 3 is the place of #Border. The refused values are tried there with no other key in the
    // file, so there is no earlier colour to carry over and the result is dark blue.
    void colorTable_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<int>("index");
        QTest::addColumn<QColor>("expected");

        // An empty xml tells colorTable() to write no file at all.
        QTest::newRow("missing file") << QByteArray() << 3 << kDarkBlue;
        // The name and value are complete, but the tag never closes: the item must not count.
        QTest::newRow("malformed") << QByteArray("<Skin><Color><Item name=\"#Border\" value=\"#FF0000\"") << 3
                                   << kDarkBlue;
        QTest::newRow("no Color element")
            << QByteArray("<Skin><Colour><Item name=\"#Border\" value=\"#FF0000\"/></Colour></Skin>") << 3 << kDarkBlue;
        // The blanks are dropped for the colour table, while expandStyleSheet() puts the value
        // into the sheet with them.
        QTest::newRow("hex with blanks") << colorFile("<Item name=\"#Border\" value=\" #FF0000 \"/>") << 3
                                         << QColor(255, 0, 0);
        QTest::newRow("RGB upper case") << colorFile("<Item name=\"#Border\" value=\"RGB(10,20,30)\"/>") << 3
                                        << QColor(10, 20, 30);
        QTest::newRow("two components") << colorFile("<Item name=\"#Border\" value=\"rgb(10,20)\"/>") << 3 << kDarkBlue;
        QTest::newRow("four components") << colorFile("<Item name=\"#Border\" value=\"rgba(1,2,3,4)\"/>") << 3
                                         << kDarkBlue;
        QTest::newRow("five digits") << colorFile("<Item name=\"#Border\" value=\"#12345\"/>") << 3 << kDarkBlue;
        // Six digits are the right length, so the value is accepted and the unreadable part counts
        // as 0: the result is black, not the dark blue of a refused value.
        QTest::newRow("not hex reads 0") << colorFile("<Item name=\"#Border\" value=\"#GG0000\"/>") << 3
                                         << QColor(0, 0, 0);
        QTest::newRow("named colour") << colorFile("<Item name=\"#Border\" value=\"red\"/>") << 3 << kDarkBlue;
        // One component out of range refuses the whole colour; it is not clamped to 255,0,0.
        QTest::newRow("component above 255")
            << colorFile("<Item name=\"#Border\" value=\"rgb(300,0,0)\"/>") << 3 << kDarkBlue;
        QTest::newRow("item without value") << colorFile("<Item name=\"#Border\"/>") << 3 << kDarkBlue;
        QTest::newRow("later name wins")
            << colorFile("<Item name=\"#Border\" value=\"#010101\"/><Item name=\"#Border\" value=\"#020202\"/>") << 3
            << QColor(2, 2, 2);
        QTest::newRow("only the first Color element")
            << QByteArray("<Skin><Color><Item name=\"#Border\" value=\"#010101\"/></Color>"
                          "<Color><Item name=\"#Border\" value=\"#020202\"/></Color></Skin>")
            << 3 << QColor(1, 1, 1);
        // Index 37 has no item in this file and takes the colour of #StaticText, whereas index 6
        // in the next row has no key and stays dark blue under the same file.
        QTest::newRow("carried over from #StaticText")
            << colorFile("<Item name=\"#StaticText\" value=\"#00FF00\"/>") << 37 << QColor(0, 255, 0);
        QTest::newRow("index without key")
            << colorFile("<Item name=\"#StaticText\" value=\"#00FF00\"/>") << 6 << kDarkBlue;
        // "bad" is no colour, so #MainTitleBackEnd takes that of the key before it: #0A0B0C, which
        // is 10, 11, 12.
        QTest::newRow("carry-over of the key before") << colorFile(
            "<Item name=\"#MainTitleBackBegin\" value=\"#0A0B0C\"/><Item name=\"#MainTitleBackEnd\" value=\"bad\"/>")
                                                      << int(MainTitleBackEnd) << QColor(10, 11, 12);
    }

    void colorTable()
    {
        QFETCH(QByteArray, xml);
        QFETCH(int, index);
        QFETCH(QColor, expected);
        // The row's tag names its theme folder, "hex with blanks" becoming hex_with_blanks. Tags
        // must therefore stay unique, or a row such as "missing file" could find a skin.xml that
        // another row wrote.
        const QString theme = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'));
        if (!xml.isEmpty())
            writeSkin(theme, xml);
        CSkin::loadTheme(theme);
        // Holds for the rows whose file is absent or malformed as well: the folder is set whether
        // or not any colour was read.
        QCOMPARE(CSkin::skinPath(), programFolder() + QStringLiteral("/skin/") + theme);
        QCOMPARE(CSkin::color(index), expected);
    }

    // A load merges into the names already known. #Border is in both themes and takes the second's
    // value; #Extra is in the first alone and must still expand after the second load.
    void secondLoadKeepsOldNames()
    {
        writeSkin(QStringLiteral("one"),
                  colorFile("<Item name=\"#Border\" value=\"#FF0000\"/><Item name=\"#Extra\" value=\"#123456\"/>"));
        writeSkin(QStringLiteral("two"), colorFile("<Item name=\"#Border\" value=\"#00FF00\"/>"));
        CSkin::loadTheme(QStringLiteral("one"));
        CSkin::loadTheme(QStringLiteral("two"));
        QCOMPARE(CSkin::color(Border), QColor(0, 255, 0));
        QString sheet = QStringLiteral("a{color:#Extra}");
        CSkin::expandStyleSheet(sheet);
        QCOMPARE(sheet, QStringLiteral("a{color:#123456}"));
        // A load that stops early changes only the folder.
        CSkin::loadTheme(QStringLiteral("absent"));
        QCOMPARE(CSkin::color(Border), QColor(0, 255, 0));
        QVERIFY(CSkin::skinPath().endsWith(QLatin1String("/skin/absent")));
    }

    void expandStyleSheet()
    {
        // An item without a name is left out: it would be put between every two characters.
        writeSkin(QStringLiteral("exp"),
                  colorFile("<Item name=\"#MainBack\" value=\"#202020\"/><Item name=\"\" value=\"#ABCDEF\"/>"
                            "<Item name=\"#Border\" value=\" #FF0000 \"/>"));
        CSkin::loadTheme(QStringLiteral("exp"));
        // The last word differs from #MainBack in case alone and must come out unchanged, which
        // shows that names are matched by case.
        QString sheet = QStringLiteral("QWidget{background:#MainBack;border:1px solid #Border;"
                                       "image:url(@skinpath/image/x.png)} #MainBACK");
        CSkin::expandStyleSheet(sheet);
        // The two blanks before #FF0000 are the sheet's own and the one that the value starts
        // with.
        QCOMPARE(sheet, QStringLiteral("QWidget{background:#202020;border:1px solid  #FF0000 ;image:url(")
                            + CSkin::skinPath() + QStringLiteral("/image/x.png)} #MainBACK"));
    }

    void resourceIconMissing() { QVERIFY(resourceIcon(QStringLiteral("no-such-image.png")).isNull()); }

    // The two themes the build draws: every key is filled, and the pictures the program asks
    // for exist and can be read.
    void builtThemes_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::newRow("default") << QStringLiteral("default");
        QTest::newRow("light") << QStringLiteral("light");
    }

    void builtThemes()
    {
        QFETCH(QString, theme);
        // The variable must name the folder that holds the built skin folder. When it is unset the
        // path starts at /skin, and the check below fails with that path in its message.
        const QString built = qEnvironmentVariable("KV_TOOLS_DIR") + QStringLiteral("/skin/") + theme;
        QVERIFY2(QFile::exists(built + QStringLiteral("/skin.xml")), qPrintable(built));
        QVERIFY(QFile::exists(built + QStringLiteral("/style.ss")));
        // The link needs its parent folder to exist. QFile::link() does not overwrite, so it fails
        // if the program folder already has an entry with the theme's name; the other tests must
        // not write themes called default or light.
        QDir().mkpath(programFolder() + QStringLiteral("/skin"));
        QVERIFY(QFile::link(built, programFolder() + QStringLiteral("/skin/") + theme));
        CSkin::loadTheme(theme);
        // Indexes 1, 6, 7 and 8 are left out; colorTable() expects 6 to stay dark blue. As dark
        // blue stands for "not filled", a theme that really used 0,0,128 for one of the listed
        // indexes would fail here.
        for (int i : {0,  2,  3,  4,  5,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20,
                      21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37})
            QVERIFY2(CSkin::color(i) != kDarkBlue, qPrintable(QString::number(i)));
        const QString sheet = CSkin::styleSheet();
        QVERIFY(!sheet.isEmpty());
        QVERIFY2(!sheet.contains(QLatin1String("#MainBack")) && !sheet.contains(QLatin1String("@skinpath")),
                 "every key of the style sheet is in skin.xml");
        // Paths are relative to the theme's folder. On a file system that tells case apart, the
        // capitals matter, and icon and icons are two different folders.
        const char *const files[] = {
            "logos/logo.png",           "logos/logoout.png",          "logos/logo_top2.png",
            "logos/logo_top_login.png", "logos/logo_top_main.png",    "buttons/sys_min.png",
            "buttons/sys_max.png",      "buttons/sys_normal.png",     "buttons/sys_cls.png",
            "buttons/sys_help.png",     "buttons/skin.png",           "buttons/update.png",
            "buttons/arrowdown.png",    "buttons/tab_close.png",      "buttons/Home.png",
            "buttons/decoder.png",      "buttons/Thessor_normal.png", "buttons/Thessor_press.png",
            "buttons/Thessor_dis.png",  "buttons/Monitor_normal.png", "buttons/split16.png",
            "icons/lunvik.png",         "icons/DVR_Connected.png",    "icons/Channel_NoSource.png",
            "image/Loading.png",        "icon/AddTourPlan.png"};
        for (const char *f : files) {
            QImageReader reader(built + QLatin1Char('/') + QLatin1String(f));
            QVERIFY2(reader.canRead(), f);
        }
        for (const char *gif : {"image/loading_124_124.gif", "image/loading_64_64.gif", "image/alarmtip.gif"}) {
            QMovie movie(built + QLatin1Char('/') + QLatin1String(gif));
            QVERIFY2(movie.isValid(), gif);
            // A valid movie may still hold a single frame and stand still, so the frames are
            // counted, and two reads in a row decode the first and then the second.
            QImageReader frames(built + QLatin1Char('/') + QLatin1String(gif));
            QVERIFY(frames.imageCount() > 1);
            QVERIFY(!frames.read().isNull());
            QVERIFY(!frames.read().isNull());
        }
    }

    // The skin's loader makes its style the application's: a disabled picture is the picture in
    // the greys as light as its colours (so it keeps its contrast on the ground it was drawn
    // for, where Qt's own greying follows a palette colour the sheet leaves black), and its
    // alpha stays, so that its shape is the enabled one's.
    void disabledPictureKeepsItsLight()
    {
        // The content matters little here: the load is what installs the style that the next check
        // looks for.
        writeSkin(QStringLiteral("greys"), colorFile("<Item name=\"#StaticText\" value=\"#D8DEE6\"/>"));
        CSkin::loadTheme(QStringLiteral("greys"));
        QVERIFY(qobject_cast<CSkinStyle *>(QApplication::style()));
        // The width must match the number of colours below, one pixel for each. The last one is
        // half transparent, to show that alpha survives.
        QImage picture(4, 1, QImage::Format_ARGB32);
        const QList<QRgb> colours = {qRgba(255, 255, 255, 255), qRgba(46, 196, 182, 255), qRgba(39, 49, 59, 255),
                                     qRgba(242, 158, 31, 128)};
        for (int x = 0; x < colours.size(); ++x)
            picture.setPixel(x, 0, colours.at(x));
        const QImage disabled = QApplication::style()
                                    ->generatedIconPixmap(QIcon::Disabled, QPixmap::fromImage(picture), nullptr)
                                    .toImage()
                                    .convertToFormat(QImage::Format_ARGB32);
        // Contrast is checked on a dark and on a light ground, since a grey that is too dark or
        // too light could pass on one of them and fade on the other.
        for (const QColor ground : {QColor(0x20, 0x28, 0x30), QColor(0xED, 0xF0, 0xF4)})
            for (int x = 0; x < colours.size(); ++x) {
                const QRgb was = colours.at(x), now = disabled.pixel(x, 0);
                QVERIFY2(qRed(now) == qGreen(now) && qGreen(now) == qBlue(now), qPrintable(QString::number(x)));
                QCOMPARE(qAlpha(now), qAlpha(was));
                // Alpha is forced to opaque on both sides, so the half transparent pixel is
                // compared by its colour alone.
                const double before = TextContrast::ratio(was | 0xff000000, ground.rgb());
                const double after = TextContrast::ratio(now | 0xff000000, ground.rgb());
                // A fifth of the contrast may be lost: a pixel that had 5.0 against the ground
                // passes from 4.0 upwards.
                QVERIFY2(after >= before * 0.8,
                         qPrintable(QStringLiteral("%1: %2 against %3").arg(x).arg(after).arg(before)));
            }
    }
};

// With Qt Widgets in use this creates a QApplication, which the style and the pixmaps need. The
// moc include after it is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestSkin)
#include "tst_skin.moc"
