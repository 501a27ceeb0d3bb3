/*
 * Exercises CPtzPresetBook, an in-memory book of PTZ presets, tour points and tour run states,
 * each filed under a channel key. The tests fill two channels with overlapping numbers and check
 * that a change to one leaves the other alone. Removal is tried with records that match only by
 * number, and with entries that do not exist.
 */
#include <QtTest>

#include <cstring>

#include "CPtzPresetBook.h"

namespace {
// Marks a byte at the start of the body and one at index 65, so that a copy that stops early shows
// up.
PtzPresetRecord preset(uint8_t number, uint8_t mark)
{
    PtzPresetRecord p;
    std::memset(&p, 0, sizeof p);
    p.PresetNo = number;
    p.Body[0] = mark;
    p.Body[65] = mark;
    return p;
}

PtzPresetTourItem point(uint8_t tour, uint8_t number)
{
    return PtzPresetTourItem{tour, preset(number, 0)};
}

const QString kKey = QStringLiteral("5:2");
const QString kOtherKey = QStringLiteral("5:3");
} // namespace

class tst_ptzpresets : public QObject
{
    Q_OBJECT

private slots:
    void presetsAreKeptPerChannelAndNumber()
    {
        CPtzPresetBook book;
        QVERIFY(!book.findPreset(kKey, 1));
        book.setPreset(kKey, preset(1, 0xA1));
        book.setPreset(kKey, preset(2, 0xA2));
        book.setPreset(kOtherKey, preset(1, 0xB1));
        // The pointer is kept across the next setPreset, which must update the record in place and
        // not replace it, or holders of such a pointer would be left with a stale one.
        PtzPresetRecord *one = book.findPreset(kKey, 1);
        QVERIFY(one);
        book.setPreset(kKey, preset(1, 0xC1)); // overwritten in place: same length, same record
        QCOMPARE(book.presetCount(kKey), 2);
        QCOMPARE(book.findPreset(kKey, 1), one);
        QCOMPARE(int(one->Body[0]), 0xC1);
        QCOMPARE(int(one->Body[65]), 0xC1);
        QCOMPARE(int(book.findPreset(kOtherKey, 1)->Body[0]), 0xB1);

        // The body differs from the stored one, so this removal can only go by the number.
        book.removePreset(kKey, preset(1, 0));
        QVERIFY(!book.findPreset(kKey, 1));
        QCOMPARE(book.presetCount(kKey), 1);
        book.removePreset(kKey, preset(9, 0)); // no such preset
        book.removePreset(QStringLiteral("9:9"), preset(2, 0));
        QCOMPARE(book.presetCount(kKey), 1);
        QVERIFY(book.findPreset(kOtherKey, 1));
    }

    void tourPoints_data()
    {
        QTest::addColumn<int>("action"); // 0 remove one point, 1 remove preset from tours, 2 clear tour 5
        QTest::addColumn<std::vector<uint8_t>>("tour5");
        QTest::addColumn<std::vector<uint8_t>>("tour6");
        QTest::newRow("point: only the first of two") << 0 << std::vector<uint8_t>{4, 3} << std::vector<uint8_t>{3};
        QTest::newRow("preset: every point of every tour") << 1 << std::vector<uint8_t>{4} << std::vector<uint8_t>{};
        QTest::newRow("clear") << 2 << std::vector<uint8_t>{} << std::vector<uint8_t>{3};
    }
    void tourPoints()
    {
        QFETCH(int, action);
        QFETCH(std::vector<uint8_t>, tour5);
        QFETCH(std::vector<uint8_t>, tour6);
        CPtzPresetBook book;
        // Tour 5 becomes 3, 4, 3. Removing point 3 must leave 4, 3, since 3, 4 would mean that the
        // last match was taken.
        for (uint8_t n : {3, 4, 3})
            book.tourAddPoint(kKey, point(5, n));
        book.tourAddPoint(kKey, point(6, 3));
        // The same tour and preset number on another channel, which must survive all three
        // actions.
        book.tourAddPoint(kOtherKey, point(5, 3));
        if (action == 0)
            book.tourRemovePoint(kKey, point(5, 3));
        else if (action == 1)
            book.removePresetFromTours(kKey, preset(3, 0));
        else
            book.tourClear(kKey, 5);
        QCOMPARE(book.tourPoints(kKey, 5), tour5);
        QCOMPARE(book.tourPoints(kKey, 6), tour6);
        QCOMPARE(book.tourPoints(kOtherKey, 5), std::vector<uint8_t>{3});
    }

    void runStates()
    {
        CPtzPresetBook book;
        CPtzPresetBook::RunState state{9, 9, 9, 9};
        QCOMPARE(book.tourRunState(kKey, &state), -1);
        // An unknown channel gives -1 and leaves the caller's values alone, so a default set
        // beforehand holds.
        QCOMPARE(state, (CPtzPresetBook::RunState{9, 9, 9, 9}));
        book.setTourRunState(kKey, {1, 2, 3, 4});
        // The second state replaces the first as a whole.
        book.setTourRunState(kKey, {5, 6, 7, 8});
        QCOMPARE(book.tourRunState(kKey, &state), 0);
        QCOMPARE(state, (CPtzPresetBook::RunState{5, 6, 7, 8}));
        QCOMPARE(book.tourRunState(kOtherKey, &state), -1);
    }
};

QTEST_GUILESS_MAIN(tst_ptzpresets)
#include "tst_ptzpresets.moc"
