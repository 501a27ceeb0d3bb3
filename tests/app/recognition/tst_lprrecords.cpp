/*
 * Checks, without a window, the rules that turn form values into the device's fixed-size records
 * and back, and the geometry of the plate area drawn on a label. Most tests are pairs of a data
 * table and a body that runs once per row. The writing side is compared byte by byte, often over a
 * record filled with stale bytes, so that both what is written and what must be left alone show
 * up. The LED and list mode tests also send a value through both directions. Every test builds its
 * own record, form or geometry, so none depends on another having run.
 */
#include <QtTest>
#include <cstring>

#include "config/recognition/LprRecordRules.h"
#include "config/recognition/PlateAreaGeometry.h"

using namespace LprRecordRules;

namespace {
// Copies the record's raw memory, so reserved and leftover bytes are compared too. Being a deep
// copy, it can also serve as a snapshot of a record that is changed afterwards.
QByteArray bytesOf(const void *record, int size)
{
    return QByteArray(static_cast<const char *>(record), size);
}
} // namespace

class TestLprRecords : public QObject
{
    Q_OBJECT

private slots:
    // The small records the panel and the pages build from their widgets.
    void formsToBytes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("expected");
        // Generic, so one helper takes the different record types. The record is a temporary, but
        // its bytes are copied before it goes away.
        const auto b = [](const auto &r) { return bytesOf(&r, int(sizeof r)); };
        // The second argument is a list index and the record stores index + 1: index 4 becomes
        // level 5. The index -1 of a list without a current item therefore becomes 0 in the next
        // row.
        QTest::newRow("light open, level 5") << b(light(1, 4)) << QByteArray::fromHex("01050000");
        QTest::newRow("light level without item") << b(light(2, -1)) << QByteArray::fromHex("02000000");
        // 300 is 0x012c and only 0x2c fits the byte, so 44 is stored. 25 goes into a little-endian
        // 32-bit field as 19 00 00 00.
        QTest::newRow("led show 300 s keeps the low byte")
            << b(ledShow(1, 1, "300", "25")) << QByteArray::fromHex("01022c0019000000");
        QTest::newRow("led show texts that are no numbers")
            << b(ledShow(0, 0, "ten", "")) << QByteArray::fromHex("0001000000000000");
        // The first index is stored as it is, so -1 becomes ff, while the second is stored plus
        // one and becomes 00. Spaces around a number are ignored, and -2 keeps its sign as fe ff
        // ff ff.
        QTest::newRow("led show without current items")
            << b(ledShow(-1, -1, " 7 ", "-2")) << QByteArray::fromHex("ff000700feffffff");
        // The record is one byte followed by a name field of 24 bytes, which is zeroed up to its
        // end.
        QTest::newRow("entry without current item")
            << b(entryExit(-1, "")) << (QByteArray::fromHex("ff") + QByteArray(24, '\0'));
        // 23 bytes of text at most, cut before a character that would not fit whole.
        QTest::newRow("exit name at its limit")
            << b(entryExit(1, QString(23, 'a') + "b")) << (QByteArray::fromHex("01") + QByteArray(23, 'a') + '\0');
        // This character takes three bytes in UTF-8: seven of them and the x make 22 bytes, which
        // still fit, and two zeros fill the field.
        QTest::newRow("exit name cut on a character")
            << b(entryExit(1, QString(7, QChar(0x95e8)) + "x"))
            << (QByteArray::fromHex("01") + QString(7, QChar(0x95e8)).toUtf8() + "x" + QByteArray(2, '\0'));
        // Eight characters would need 24 bytes, one more than the limit. The eighth is dropped
        // whole, since keeping two of its bytes would leave invalid UTF-8; 21 bytes and three
        // zeros remain.
        QTest::newRow("exit name one character over")
            << b(entryExit(1, QString(8, QChar(0x95e8))))
            << (QByteArray::fromHex("01") + QString(7, QChar(0x95e8)).toUtf8() + QByteArray(3, '\0'));
    }
    void formsToBytes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, expected);
        QCOMPARE(bytes.toHex(), expected.toHex());
    }

    void entryExitNameReadsToItsTerminator()
    {
        LprEntryExitConfig r{};
        // Copies eight bytes, the terminator and the xyz after it included, as a shorter name
        // written over a longer one would leave them. Reading has to stop at the terminator.
        std::memcpy(r.cameraName, "gate\0xyz", 8);
        QCOMPARE(entryExitName(r), QStringLiteral("gate"));
        std::memset(r.cameraName, 'z', sizeof r.cameraName); // a full field without terminator
        // The read is bounded by the field's 24 bytes; relying on a terminator would run on into
        // the memory behind it.
        QCOMPARE(entryExitName(r), QString(24, 'z'));
    }

    // LED contents: the role's half is packed in content order, first line first, only where
    // offered; the other role's half keeps its bytes.
    void ledPacking_data()
    {
        QTest::addColumn<int>("role");
        QTest::addColumn<QList<int>>("checkedIds"); // group * 8 + content type
        QTest::addColumn<QStringList>("customs");   // per group
        QTest::addColumn<QStringList>("idle");      // slot: "line:type[:text]"
        QTest::addColumn<QStringList>("busy");
        QTest::newRow("nothing checked") << 0 << QList<int>{} << QStringList{} << QStringList{} << QStringList{};
        QTest::newRow("entry idle with custom on both lines")
            << 0 << QList<int>{8 + 7, 0 + 1, 7, 8 + 0} << QStringList{"up", "down", "", ""}
            << QStringList{"2:0", "1:1", "1:7:up", "2:7:down"} << QStringList{};
        // Type 4 in idle and type 5 in busy are checked but not offered at the entry; they leave
        // no gap, and the two remaining contents take slots 0 and 1.
        QTest::newRow("entry drops what it does not offer")
            << 0 << QList<int>{4, 16 + 2, 24 + 3, 16 + 5} << QStringList{} << QStringList{}
            << QStringList{"1:2", "2:3"};
        QTest::newRow("exit busy four contents") << 1 << QList<int>{16 + 6, 24 + 5, 16 + 4, 16 + 2} << QStringList{}
                                                 << QStringList{} << QStringList{"1:2", "1:4", "2:5", "1:6"};
    }
    void ledPacking()
    {
        QFETCH(int, role);
        QFETCH(QList<int>, checkedIds);
        QFETCH(QStringList, customs);
        QFETCH(QStringList, idle);
        QFETCH(QStringList, busy);
        LprLedSetConfig record;
        std::memset(&record, 0x5a, sizeof record); // stale bytes everywhere
        const QByteArray otherRole = bytesOf(&record.items[1 - role], int(sizeof record.items[0]));
        LedContentForm form;
        // Splits the id back into its parts: 15 is group 1, content 7.
        for (int id : checkedIds)
            form.checked[id / 8][id % 8] = true;
        for (int g = 0; g < customs.size(); ++g)
            form.custom[g] = customs[g];
        ledWrite(record, role, form);
        // Ordered like the record's state index, idle at 0 and busy at 1.
        const QStringList *expected[2] = {&idle, &busy};
        for (int state = 0; state < 2; ++state) {
            for (int slot = 0; slot < 8; ++slot) {
                const LprLedItem &item = record.items[role][state][slot];
                if (slot >= expected[state]->size()) {
                    // Slots behind the last packed content must be zero in all their 124 bytes. A
                    // stale 0x5a left in one could be taken for a used item.
                    QVERIFY2(bytesOf(&item, 124) == QByteArray(124, '\0'), qPrintable(QString::number(slot)));
                    continue;
                }
                const QStringList want = expected[state]->at(slot).split(':');
                QCOMPARE(int(item.used), 1);
                QCOMPARE(int(item.reserved), 0);
                QCOMPARE(int(item.line), want[0].toInt());
                QCOMPARE(int(item.contentType), want[1].toInt());
                // value(2) gives an empty string for entries without a text part, where want[2]
                // would be out of range.
                QCOMPARE(QString::fromUtf8(item.text), want.value(2));
            }
        }
        QCOMPARE(bytesOf(&record.items[1 - role], int(sizeof record.items[0])), otherRole);
        // Reading the role back gives the offered part of the form.
        LedContentForm offered = form;
        // Contents the role does not offer were not written and cannot come back, so they are
        // taken out of the expected form; g / 2 is the state.
        for (int g = 0; g < 4; ++g)
            for (int t = 0; t < 8; ++t)
                offered.checked[g][t] = offered.checked[g][t] && ledOffered(role, g / 2, t);
        // A custom text is stored only inside a checked Custom item. Without that item the text is
        // lost on writing, so the expected form must have it empty.
        for (int g = 0; g < 4; ++g)
            if (!offered.checked[g][LprLedContentType::Custom])
                offered.custom[g].clear();
        QVERIFY(ledRead(record, role) == offered);
    }

    void ledReadSkipsUnusedAndUnknownItems()
    {
        LprLedSetConfig record{};
        record.items[0][0][0] = {1, 0, 0, LprLedContentType::VehLeft, {}}; // line 0 counts as the first
        record.items[0][0][1] = {0, 0, 2, LprLedContentType::Time, {}};    // not used
        record.items[0][0][2] = {1, 0, 2, 9, {}};                          // no such content
        record.items[0][1][0] = {1, 0, 2, LprLedContentType::VehPay, {}};  // not offered at the entry: read, shown
        LedContentForm form = ledRead(record, 0);
        QVERIFY(form.checked[0][LprLedContentType::VehLeft]);
        QVERIFY(!form.checked[1][LprLedContentType::Time]);
        QVERIFY(form.checked[3][LprLedContentType::VehPay]);
        // Counts every tick, so an item that should be skipped cannot slip in at another place.
        // Content 9 in particular lies past the eight columns of a group and must not be used as
        // an index.
        int count = 0;
        for (auto &g : form.checked)
            for (bool c : g)
                count += c;
        QCOMPARE(count, 2);
        // The next write of the role drops what the entry does not offer and writes line 1.
        ledWrite(record, 0, form);
        QCOMPARE(int(record.items[0][0][0].line), 1);
        QCOMPARE(int(record.items[0][1][0].used), 0);
    }

    // Within one state a content stands on one line only: checking 8 + 1 clears 0 + 1. Custom,
    // type 7, is exempt because each line has a text of its own. Idle and busy do not affect each
    // other.
    void ledClickKeepsOneLinePerContent()
    {
        LedContentForm form;
        ledClick(form, 0 + 1, true);
        ledClick(form, 8 + 1, true);
        QVERIFY(!form.checked[0][1] && form.checked[1][1]);
        ledClick(form, 7, true);
        ledClick(form, 8 + 7, true);
        QVERIFY(form.checked[0][7] && form.checked[1][7]);
        ledClick(form, 16 + 2, true);
        QVERIFY(form.checked[2][2] && !form.checked[0][2]);
    }

    // Each line joins the samples of its checked contents with a space, in content order, so the
    // time comes before the custom text. The time is passed in, which keeps the expected text
    // fixed, and its parts are not padded: 05:06 reads 5Hour6Minute.
    void ledPreviewJoinsSamples()
    {
        LedContentForm form;
        form.checked[0][LprLedContentType::Time] = form.checked[0][LprLedContentType::Custom] =
            form.checked[1][LprLedContentType::VehLeft] = true;
        form.custom[0] = QStringLiteral("hello");
        const QDateTime now(QDate(2026, 3, 4), QTime(5, 6));
        const auto lines = ledPreview(form, Idle, now);
        QCOMPARE(lines.first, QStringLiteral("2026Year3Month4Day5Hour6Minute hello"));
        QCOMPARE(lines.second, QStringLiteral("Free parking :999"));
        QCOMPARE(ledPreview(form, Busy, now).first, QString());
    }

    void listModes_data()
    {
        // The four bytes are list type, work mode, match flags and length, in this order.
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<int>("work");
        QTest::addColumn<int>("flags");
        QTest::addColumn<int>("length");
        QTest::newRow("plain") << QByteArray::fromHex("00020a02") << 2 << 0x0a << 2;
        // Only the low four flag bits count, so 0xf1 loads as 0x01. A length of 0 is raised to 1.
        QTest::newRow("length 0 shows 1, high flags ignored") << QByteArray::fromHex("0001f100") << 1 << 0x01 << 1;
        QTest::newRow("work mode 5 keeps the form's") << QByteArray::fromHex("00050403") << 0 << 0x04 << 3;
    }
    void listModes()
    {
        QFETCH(QByteArray, entry);
        QFETCH(int, work);
        QFETCH(int, flags);
        QFETCH(int, length);
        LprListModeEntry e;
        std::memcpy(&e, entry.constData(), 4);
        ListModeForm form;
        // The value the form falls back on when the entry holds a work mode it does not know, as
        // in the row with 5.
        form.workMode = 0;
        listModeLoad(form, e);
        QCOMPARE(form.workMode, work);
        QCOMPARE(int(form.matchFlags), flags);
        QCOMPARE(form.length, length);
        LprListModeEntry out{};
        // A value that no row expects, so the test fails if listModeStore() does not overwrite it.
        out.workMode = 9;
        listModeStore(out, 1, form);
        QCOMPARE(QList<int>({out.listType, out.workMode, out.matchFlags, out.length}),
                 QList<int>({1, work, flags, length}));
        // A form without radios keeps the entry's bytes.
        LprListModeEntry kept{0, 7, 0, 9};
        // A form fresh from its default has no work mode or length to store, so the 7 and the 9
        // must survive.
        listModeStore(kept, 0, ListModeForm{});
        QCOMPARE(QList<int>({kept.workMode, kept.length}), QList<int>({7, 9}));
    }

    void listMatchClicks_data()
    {
        // Option n stands for bit 1 << n, and option 0, the exact match, excludes the others. A
        // click that would leave no bit set is ignored, so the flags never become 0.
        QTest::addColumn<int>("flags");
        QTest::addColumn<int>("option");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<int>("expected");
        QTest::newRow("exact clears the others") << 0x0e << 0 << true << 0x01;
        QTest::newRow("exact stays on") << 0x01 << 0 << false << 0x01;
        QTest::newRow("ignore Chinese clears exact") << 0x01 << 1 << true << 0x02;
        QTest::newRow("last option cannot go off") << 0x08 << 3 << false << 0x08;
        // Bit 2 goes off because bit 3 remains: 0x0c becomes 0x08. With 0x08 alone, the row above,
        // the same kind of click changes nothing.
        QTest::newRow("one of two off") << 0x0c << 2 << false << 0x08;
    }
    void listMatchClicks()
    {
        QFETCH(int, flags);
        QFETCH(int, option);
        QFETCH(bool, checked);
        QFETCH(int, expected);
        QCOMPARE(int(listMatchClick(uint8_t(flags), option, checked)), expected);
    }

    void listAnswers_data()
    {
        // The answer is the operation's name followed directly by the outcome: result 1 reads as
        // not supported, 0 and -1 as failed. The expected texts are compared exactly, their
        // spacing included.
        QTest::addColumn<int>("subCode");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("text");
        QTest::newRow("white import the library did not do") << 4 << 1 << "Import White ListNot Supported";
        QTest::newRow("black seek failed") << 9 << 0 << "SeekBlack ListFailed";
        QTest::newRow("black export failed") << 11 << -1 << "Export Black ListFailed";
        QTest::newRow("sub code beyond the lists") << 14 << 0 << "UpdateFailed";
    }
    void listAnswers()
    {
        QFETCH(int, subCode);
        QFETCH(int, result);
        QFETCH(QString, text);
        QCOMPARE(listAnswerText(subCode, result), text);
        QVERIFY(!listAnswerText(subCode, result).contains(QLatin1String("Success")));
    }

    void plateNames_data()
    {
        // The name without folder and extension is split at the underscores; the third part is the
        // time and the fourth the plate. The time needs 17 digits, down to the milliseconds, which
        // are not shown.
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("plate");
        QTest::newRow("full") << "/pics/dev_1_20260304050607089_A12345_x.bmp"
                              << "2026-03-04 05:06:07"
                              << "A12345";
        QTest::newRow("plate last") << "a_b_20260304050607089_B777.jpg"
                                    << "2026-03-04 05:06:07"
                                    << "B777";
        // Fourteen digits do not make a time, so it stays empty, yet the plate is still read: the
        // two parts are judged separately.
        QTest::newRow("time without milliseconds") << "/p/a_b_20260304050607_C1.bmp"
                                                   << ""
                                                   << "C1";
        QTest::newRow("three parts") << "/p/a_b_20260304050607089.bmp"
                                     << "2026-03-04 05:06:07"
                                     << "";
        QTest::newRow("no parts") << "/p/plain.bmp"
                                  << ""
                                  << "";
        // Empty parts must be counted. Skipping them would move the time from third to first
        // place, and it would not be found.
        QTest::newRow("empty parts kept") << "/p/__20260304050607089__.bmp"
                                          << "2026-03-04 05:06:07"
                                          << "";
        QTest::newRow("short name") << "ab"
                                    << ""
                                    << "";
    }
    void plateNames()
    {
        QFETCH(QString, path);
        QFETCH(QString, time);
        QFETCH(QString, plate);
        const PlateName name = plateFromPicture(path);
        QCOMPARE(name.time, time);
        QCOMPARE(name.plate, plate);
    }

    // The label's shapes on a 640 × 360 label.
    void geometryConversions()
    {
        const PlateAreaGeometry g = areaGeometry();
        QCOMPARE(g.areaTopLeft, QPoint(160, 90));
        QCOMPARE(g.areaBottomRight, QPoint(480, 270));
        // The width is 160 * 640 / 1280 = 80 and the height 80 / 3, cut to 26.
        QCOMPARE(g.maxBox, QSize(80, 26)); // 160 of 1280 reference pixels at 640, a third as high
        // The box stands on the line at y 219 and is centred on x 320, so it runs from 280 to 360
        // and starts at 219 - 26 = 193.
        QCOMPARE(g.maxTopLeft, QPoint(280, 193));
        QCOMPARE(g.maxBottomRight, QPoint(360, 219));
        QCOMPARE(g.minTopLeft, QPoint(300, 206));
        PlateRecognitionBlock back{};
        // Filled with a pattern so that fields storeInto() must not touch can be told apart;
        // maxWidth is checked for it below.
        std::memset(&back, 0x11, sizeof back);
        g.storeInto(back);
        QCOMPARE(QList<int>(back.area, back.area + 4), QList<int>({2048, 2048, 4096, 4096}));
        // The y of 5000 does not come back: it became pixel 219, and 219 * 8192 / 360 is 4983.5,
        // cut to 4983. Storing an unchanged shape can thus shift it by less than a pixel's worth
        // of units.
        QCOMPARE(QList<int>(back.line, back.line + 4), QList<int>({2048, 4983, 6144, 4983})); // truncation
        QCOMPARE(back.maxWidth, 0x11111111);
    }

    void hitCodes_data()
    {
        // Code 10 is the line, 6 to 9 are the corners, 2 to 5 the edges, and 0 is no hit. The line
        // is tried first, then the corners, then the edges, since a point near a corner is near
        // two edges as well.
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<int>("code");
        // The point lies on the right edge as well as on the end of the line, and the line takes
        // it.
        QTest::newRow("line end wins over the corner") << QPoint(480, 219) << 10;
        // Two pixels from the line at y 219 still count; the next row, at three pixels, gets
        // nothing.
        QTest::newRow("on the line") << QPoint(300, 221) << 10;
        QTest::newRow("below the line's band") << QPoint(300, 222) << 0;
        QTest::newRow("top left") << QPoint(161, 91) << 6;
        QTest::newRow("bottom right") << QPoint(478, 271) << 9;
        QTest::newRow("bottom left") << QPoint(160, 268) << 7;
        QTest::newRow("top right") << QPoint(482, 90) << 8;
        QTest::newRow("left edge") << QPoint(159, 150) << 2;
        QTest::newRow("right edge") << QPoint(482, 150) << 3;
        QTest::newRow("top edge") << QPoint(300, 92) << 4;
        QTest::newRow("bottom edge") << QPoint(300, 269) << 5;
        QTest::newRow("inside") << QPoint(300, 150) << 0;
        QTest::newRow("outside") << QPoint(10, 10) << 0;
    }
    void hitCodes()
    {
        QFETCH(QPoint, at);
        QFETCH(int, code);
        QCOMPARE(int(areaGeometry().hitTest(at)), code);
    }

    void dragLimits_data()
    {
        QTest::addColumn<int>("hit");
        QTest::addColumn<QPoint>("delta");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QList<int>>("shape"); // left, top, right, bottom, line y, line x1, line x2
        // An edge follows only its own axis, so the 5 pixels down are ignored. The line's end
        // moves along with the edge, from 160 to 260.
        QTest::newRow("left edge in") << 2 << QPoint(100, 5) << true << QList<int>{260, 90, 480, 270, 219, 260, 480};
        // The left edge would come to 400 and leave 80 pixels, exactly the larger box's width. The
        // area has to stay wider than the box, so equality is refused.
        QTest::newRow("left edge to the box's width")
            << 2 << QPoint(240, 0) << false << QList<int>{160, 90, 480, 270, 219, 160, 480};
        QTest::newRow("right edge out") << 3 << QPoint(50, 0) << true << QList<int>{160, 90, 530, 270, 219, 160, 530};
        // 90 + 103 = 193 is the top of the larger box. Touching it is already refused, while 190
        // in the next row is accepted.
        QTest::newRow("top edge down to the box")
            << 4 << QPoint(0, 103) << false << QList<int>{160, 90, 480, 270, 219, 160, 480};
        QTest::newRow("top edge down") << 4 << QPoint(0, 100) << true << QList<int>{160, 190, 480, 270, 219, 160, 480};
        // The bottom would come to 115 and leave 25 pixels, less than the box's height of 26. At
        // 120, in the accepted row, 30 remain.
        QTest::newRow("bottom edge up to the height")
            << 5 << QPoint(0, -155) << false << QList<int>{160, 90, 480, 270, 219, 160, 480};
        QTest::newRow("bottom edge up") << 5 << QPoint(0, -150) << true << QList<int>{160, 90, 480, 120, 219, 160, 480};
        // Moving 10 pixels across would be fine, but 110 down passes the box. The corner is
        // refused as a whole, so x does not move either.
        QTest::newRow("corner needs both axes")
            << 6 << QPoint(10, 110) << false << QList<int>{160, 90, 480, 270, 219, 160, 480};
        QTest::newRow("corner") << 9 << QPoint(-10, 20) << true << QList<int>{160, 90, 470, 290, 219, 160, 470};
        QTest::newRow("line up") << 10 << QPoint(0, -50) << true << QList<int>{160, 90, 480, 270, 169, 160, 480};
        // 219 + 51 = 270 is the area's bottom edge, which the line must stay above.
        QTest::newRow("line to the bottom")
            << 10 << QPoint(0, 51) << false << QList<int>{160, 90, 480, 270, 219, 160, 480};
        // The line would come to 116, only 26 pixels below the area's top. That is exactly the
        // box's height, and the box standing on the line needs more room than that.
        QTest::newRow("line near the top")
            << 10 << QPoint(0, -103) << false << QList<int>{160, 90, 480, 270, 219, 160, 480};
    }
    void dragLimits()
    {
        QFETCH(int, hit);
        QFETCH(QPoint, delta);
        QFETCH(bool, accepted);
        QFETCH(QList<int>, shape);
        PlateAreaGeometry g = areaGeometry();
        // The start need not lie on the dragged part: the part is given by the hit code, and the
        // movement is the difference between the two points.
        const QPoint from(300, 200);
        QCOMPARE(g.drag(PlateAreaGeometry::Hit(hit), from, from + delta), accepted);
        // Compared after refused drags too, which must leave every coordinate as it was.
        QCOMPARE(QList<int>({g.areaTopLeft.x(), g.areaTopLeft.y(), g.areaBottomRight.x(), g.areaBottomRight.y(),
                             g.lineStart.y(), g.lineStart.x(), g.lineEnd.x()}),
                 shape);
        QCOMPARE(g.lineEnd.y(), g.lineStart.y());
        // The boxes stand on the line, centred on it.
        QCOMPARE(g.maxBottomRight.y(), g.lineStart.y());
        // The boxes have to be placed again after a drag. With the left edge at 260 the line's
        // middle is 370, so the larger box must start at 330.
        QCOMPARE(g.maxTopLeft.x() + g.maxBox.width() / 2, g.lineStart.x() + (g.lineEnd.x() - g.lineStart.x()) / 2);
    }

private:
    // The common starting shape: label size first, then the block, then the plate widths. The
    // pixel values in the tables above are computed from these numbers and have to change with
    // them.
    static PlateAreaGeometry areaGeometry()
    {
        PlateAreaGeometry g;
        g.setSize(QSize(640, 360));
        PlateRecognitionBlock block{};
        const int32_t area[4] = {2048, 2048, 4096, 4096};
        std::copy(area, area + 4, block.area);
        // The line is stored as two end points, unlike the area, which is a position and a size.
        // 5000 * 360 / 8192 = 219.7, cut to 219, and 6144 becomes x 480.
        const int32_t line[4] = {2048, 5000, 6144, 5000};
        std::copy(line, line + 4, block.line);
        g.placeFrom(block);
        g.setPlateWidths(160, 80); // boxes 80 × 26 and 40 × 13 on the line at y 219
        return g;
    }
};

// Runs with a QCoreApplication only, so the tests need no display; a QWidget cannot be created in
// them.
QTEST_GUILESS_MAIN(TestLprRecords)
#include "tst_lprrecords.moc"
