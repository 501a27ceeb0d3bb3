// The camera image and video overlay rules without widgets: manual exposure times and the
// exposure window, fish-eye scenes, overlay visibility by channel, the time label's text,
// positions between the picture and the record's 0-8192 space, title checks and the title
// picture's bits.

#include <QPainter>
#include <QtTest>
#include <cstring>
#include <memory>

#include "config/media/CameraParamRecord.h"
#include "config/media/OutputModeRecord.h"

namespace {
// Gives each case its own zeroed record on the heap, so a test sets just the fields its rule reads
// and counts, flags and positions start at 0.
std::unique_ptr<OUTPUT_MODE_CONFIG_INFO> overlayRecord()
{
    auto r = std::make_unique<OUTPUT_MODE_CONFIG_INFO>();
    std::memset(r.get(), 0, sizeof *r);
    return r;
}
// The same size as the picture on the overlay page. Neither 650 nor 500 divides 8192 evenly, so
// the rounding in the position rules really comes into play.
const QSize kPicture(650, 500);
} // namespace

class TestImageRules : public QObject
{
    Q_OBJECT
private slots:
    void manualTimes()
    {
        CAMERA_PARAM_INFO r;
        std::memset(&r, 0, sizeof r);
        r.manualCount = 4;
        const uint32_t times[4] = {10000, 40000, 33333, 20000};
        std::memcpy(r.manualTimes, times, sizeof times);
        // The sort works in place and returns the number of usable entries, which callers need
        // because the stored count may be larger than the list.
        QCOMPARE(CameraParams::sortManualTimes(r), 4);
        QCOMPARE((QList<uint32_t>{r.manualTimes[0], r.manualTimes[1], r.manualTimes[2], r.manualTimes[3]}),
                 (QList<uint32_t>{40000, 33333, 20000, 10000}));
        QCOMPARE(CameraParams::manualTimeText(40000), QStringLiteral("1/25"));
        // 1000000 / 33333 is slightly more than 30 and is shown as a whole number. A time of 0 has
        // a text of its own, "1/0", so an empty entry must not lead to a division by zero.
        QCOMPARE(CameraParams::manualTimeText(33333), QStringLiteral("1/30"));
        QCOMPARE(CameraParams::manualTimeText(0), QStringLiteral("1/0"));
        // A count beyond the record's room is bounded to it.
        r.manualCount = 1000;
        QCOMPARE(CameraParams::sortManualTimes(r), CameraParams::kMaxManualTimes);
    }

    void exposureWindow_data()
    {
        QTest::addColumn<int>("lower");
        QTest::addColumn<int>("upper");
        QTest::addColumn<QString>("lowerText");
        QTest::addColumn<QString>("upperText");
        // Only when both limits are 0 do the default texts "0" and "80.0" appear. With one limit
        // set, the other is shown as a plain value with three decimals, as in "0.000".
        QTest::newRow("unset") << 0 << 0 << "0"
                               << "80.0";
        QTest::newRow("full range") << 100 << 80000 << "0.100"
                                    << "80.000";
        QTest::newRow("one set") << 0 << 500 << "0.000"
                                 << "0.500";
    }
    void exposureWindow()
    {
        QFETCH(int, lower);
        QFETCH(int, upper);
        CAMERA_PARAM_INFO r;
        std::memset(&r, 0, sizeof r);
        r.exposureLower = lower;
        r.exposureUpper = upper;
        QTEST(CameraParams::exposureLowerText(r), "lowerText");
        QTEST(CameraParams::exposureUpperText(r), "upperText");
    }

    void exposureTimes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("micros");
        QTest::addColumn<bool>("inRange");
        // Text in milliseconds becomes whole microseconds, and both ends of the range, 100 and
        // 80000, are accepted. The rows just outside differ by a single microsecond, so a
        // conversion that lost it would let 80.001 pass as 80000.
        QTest::newRow("0.1") << "0.1" << 100 << true;
        QTest::newRow("80") << "80" << 80000 << true;
        QTest::newRow("80.001") << "80.001" << 80001 << false;
        QTest::newRow("0.099") << "0.099" << 99 << false;
        // Text that is no number gives 0, which lies below the range, so it is refused without a
        // separate error path.
        QTest::newRow("not a number") << "abc" << 0 << false;
        QTest::newRow("0 of an unset window") << "0" << 0 << false;
    }
    void exposureTimes()
    {
        QFETCH(QString, text);
        const int32_t micros = CameraParams::exposureMicros(text);
        QTEST(int(micros), "micros");
        QTEST(CameraParams::exposureInRange(micros), "inRange");
    }

    void cameraChoices()
    {
        QCOMPARE(CameraParams::fisheyeScenes(2).size(), 1);
        // Scene values are the record's own numbers and not list positions: the only scene of
        // mount 2 has the value 3, and the fourth of mount 0 has 10. Mount 1 offers none, so
        // callers must cope with an empty list.
        QCOMPARE(CameraParams::fisheyeScenes(2).first().value, 3);
        QVERIFY(CameraParams::fisheyeScenes(1).isEmpty());
        QCOMPARE(CameraParams::fisheyeScenes(0).at(3).value, 10);
        // Index and value do not always round-trip: 5 maps to index 2, and index 2 maps back to 4.
        // Loading and saving a record that holds 5 therefore turns it into 4.
        QCOMPARE(CameraParams::slowShutterIndex(5), 2);
        QCOMPARE(CameraParams::slowShutterValue(2), 4u);
        QVERIFY(!CameraParams::showsAdjustment(2) && CameraParams::showsAdjustment(3));
    }

    void overlayRows_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<bool>("allItems");
        QTest::addColumn<QString>("shown"); // t title, d display boxes, m masks, v device rows, k keep
        QTest::newRow("the device itself") << -1 << true << "v";
        QTest::newRow("all items") << 5 << true << "tdmv";
        QTest::newRow("analog") << 2 << false << "tdm";
        QTest::newRow("digital") << 5 << false << "t";
        QTest::newRow("beyond") << 9 << false << "k";
        // allItems is on here but does not lift the bound; a channel outside the record still gets
        // no rows.
        QTest::newRow("beyond the record") << 70 << true << "k";
    }
    void overlayRows()
    {
        QFETCH(int, channel);
        QFETCH(bool, allItems);
        auto r = overlayRecord();
        // Channels 0 to 3 are analog and 4 to 7 digital, so the rows use 2 and 5 as one of each
        // and 9 as a channel past both.
        r->analogCount = 4;
        r->digitalCount = 4;
        r->allItems = allItems ? 1 : 0;
        const Overlay::Rows w = Overlay::rows(*r, channel);
        // One letter per flag, added in a fixed order, lets a single comparison show every flag
        // that is wrong, including one set by mistake.
        QString shown;
        if (w.title)
            shown += 't';
        if (w.display)
            shown += 'd';
        if (w.masks)
            shown += 'm';
        if (w.device)
            shown += 'v';
        if (w.keep)
            shown += 'k';
        QTEST(shown, "shown");
    }

    void timeText_data()
    {
        QTest::addColumn<int>("order");
        QTest::addColumn<int>("separator");
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("hour");
        QTest::addColumn<QString>("text");
        QTest::newRow("12-hour noon") << 0 << 1 << 1 << 12 << "2021-3-7 12:5:9 AM";
        QTest::newRow("12-hour midnight") << 0 << 0 << 1 << 0 << "2021.3.7 0:5:9 AM";
        // Hour 13 is shown as 1 with PM, and order 1 puts the month first. Numbers are not padded,
        // so minute 5 and second 9 stay single digits.
        QTest::newRow("12-hour afternoon") << 1 << 1 << 1 << 13 << "3-7-2021 1:5:9 PM";
        QTest::newRow("day first") << 2 << 2 << 0 << 13 << "7/3/2021 13:5:9";
        // An unknown order leaves the date empty and an unknown format leaves the time empty, so
        // only the space that joins them remains.
        QTest::newRow("unknown order and format") << 3 << 5 << 2 << 13 << " ";
    }
    void timeText()
    {
        QFETCH(int, order);
        QFETCH(int, separator);
        QFETCH(int, format);
        QFETCH(int, hour);
        auto r = overlayRecord();
        r->year = 2021, r->month = 3, r->day = 7, r->hour = hour, r->minute = 5, r->second = 9;
        r->dateOrder = order, r->dateSeparator = separator, r->timeFormat = format;
        QTEST(Overlay::dateTimeText(*r), "text");
    }

    void placing_data()
    {
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("textWidth");
        QTest::addColumn<QPoint>("at");
        QTest::newRow("middle top") << 4096 << 0 << 80 << QPoint(325, 0);
        // At 325 a text 400 wide would end at 725, past the picture's 650, so it is moved left to
        // 650 - 400 = 250. The bottom row works the same way with the label's height of 24: 500 -
        // 24 = 476.
        QTest::newRow("too wide: ends at the edge") << 4096 << 0 << 400 << QPoint(250, 0);
        QTest::newRow("bottom edge") << 0 << 8192 << 80 << QPoint(0, 476);
        QTest::newRow("negative") << -100 << -5 << 80 << QPoint(0, 0);
    }
    void placing()
    {
        QFETCH(int, left);
        QFETCH(int, top);
        QFETCH(int, textWidth);
        QTEST(Overlay::labelOffset(kPicture, left, top, textWidth), "at");
    }

    void positions()
    {
        QCOMPARE(Overlay::toSpace(650, 0), 0);
        QCOMPARE(Overlay::toSpace(650, 325), 4096);
        OverlayItem whole{};
        whole.right = whole.bottom = 8192;
        QCOMPARE(Overlay::maskRect(kPicture, whole), QRect(0, 0, 650, 500));
        // A new rectangle saved where it appears: the picture's corner, 100 x 100.
        OverlayItem fresh{};
        Overlay::storeMask(fresh, kPicture, QRect(0, 0, 100, 100));
        // Edges are rounded up: 100 * 8192 / 650 is about 1260.3 and is stored as 1261, and 100 *
        // 8192 / 500 is 1638.4 and is stored as 1639. With 1260 the edge would scale back to just
        // under 100 pixels. The far edge is taken as x plus width, not as QRect::right(), which is
        // one less.
        QCOMPARE((QList<int>{fresh.left, fresh.top, fresh.right, fresh.bottom, fresh.shown}),
                 (QList<int>{0, 0, 1261, 1639, 1}));
    }

    // A label or mask saved where it stands comes back on the same pixel, so unchanged saves
    // never move it.
    void positionsSurviveSaving()
    {
        for (const int length : {650, 500, 704, 576}) {
            // The end pixel, equal to the length, is included because a mask's far edge may lie
            // there; rounding up must not push it past 8192. Pixel 1 of 650 shows why the
            // direction matters: 12.6 is stored as 13 and comes back as 1, whereas 12 would come
            // back as 0.
            for (int pixel = 0; pixel <= length; ++pixel) {
                const int32_t value = Overlay::toSpace(length, pixel);
                QVERIFY2(Overlay::toPixels(length, value) == pixel && value <= Overlay::kSpace,
                         qPrintable(QStringLiteral("pixel %1 of %2 came back as %3")
                                        .arg(pixel)
                                        .arg(length)
                                        .arg(Overlay::toPixels(length, value))));
            }
        }
        OverlayItem mask{};
        // Odd offsets and sizes make every edge need rounding, so position and size are both
        // tested for a loss of one pixel.
        const QRect placed(13, 27, 101, 77);
        Overlay::storeMask(mask, kPicture, placed);
        QCOMPARE(Overlay::maskRect(kPicture, mask), placed);
    }

    void titleChecks_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("check");
        // The enum is passed as int so that the column needs no registered type and QTEST can
        // compare it directly.
        QTest::newRow("plain") << "Gate 1" << int(Overlay::TitleCheck::Accepted);
        QTest::newRow("double quote") << "Ga\"te" << int(Overlay::TitleCheck::BadCharacter);
        QTest::newRow("backslash") << "Ga\\te" << int(Overlay::TitleCheck::BadCharacter);
        // The length is counted in encoded bytes, not characters: this character takes three in
        // UTF-8, so 14 make 42 and pass, while 15 make 45 and are too long.
        QTest::newRow("42 bytes") << QString(14, QChar(0x95E8)) << int(Overlay::TitleCheck::Accepted);
        QTest::newRow("45 bytes") << QString(15, QChar(0x95E8)) << int(Overlay::TitleCheck::TooLong);
    }
    void titleChecks()
    {
        QFETCH(QString, title);
        QTEST(int(Overlay::checkTitle(title)), "check");
    }

    void titleBitmap()
    {
        auto r = overlayRecord();
        // 16 x 2: the first row dark from pixel 3 on, the second light but for pixel 8.
        QImage drawing(16, 2, QImage::Format_RGB32);
        drawing.fill(Qt::white);
        for (int x = 3; x < 16; ++x)
            drawing.setPixel(x, 0, qRgb(10, 10, 10));
        drawing.setPixel(8, 1, qRgb(199, 199, 199));
        drawing.setPixel(9, 1, qRgb(200, 10, 10)); // not dark: red is not below 200
        QVERIFY(Overlay::writeTitleBitmap(*r, drawing));
        QCOMPARE(r->bitmapWidth, 16);
        QCOMPARE(r->bitmapHeight, 2);
        // Each row is packed eight pixels to a byte, leftmost pixel in the highest bit, and a set
        // bit means dark. Row one has three light pixels and then thirteen dark ones, giving 0x1F
        // and 0xFF. In row two only pixel 8 is dark, the top bit of its second byte, giving 0x00
        // and 0x80.
        QCOMPARE((QList<int>{r->bitmap[0], r->bitmap[1], r->bitmap[2], r->bitmap[3]}),
                 (QList<int>{0x1F, 0xFF, 0x00, 0x80}));
        // A drawing beyond the record's room writes nothing.
        QVERIFY(!Overlay::writeTitleBitmap(*r, QImage(8000, 40, QImage::Format_RGB32)));
        // The width from the accepted drawing is still there, so the size is checked before any
        // field of the record is touched.
        QCOMPARE(r->bitmapWidth, 16);
    }
};

QTEST_MAIN(TestImageRules)
#include "tst_imagerules.moc"
