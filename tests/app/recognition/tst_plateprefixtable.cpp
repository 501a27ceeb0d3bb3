/*
 * Drives PlatePrefixTable through its lookups: rows() inspects the entry structures, texts() the
 * strings built from them, and the last test loads lists that are too long or too short. Qt Test
 * calls each _data function before the test of the same name and runs that test once per row. A
 * table is expected to be filled as soon as it is constructed. Each test works on its own table
 * object, so the load in the last test starts from a fresh one.
 */
#include <QtTest>

#include <algorithm>

#include "config/recognition/PlatePrefixTable.h"

namespace {

// Joins the letters of the used slots, so one string comparison checks their count, order and
// values together.
QString lettersOf(const PlateProvinceEntry &e)
{
    QString letters;
    for (int i = 0; i < e.cityCount; ++i)
        letters += QLatin1Char(e.cities[i].letter);
    return letters;
}

// Compares raw bytes from the first unused slot up to slot 24, so leftovers in a name or in
// padding count too, not just a set letter. With cityCount 24 the range is empty and the result is
// true; a larger count would put begin behind end.
bool tailIsZero(const PlateProvinceEntry &e)
{
    const auto *begin = reinterpret_cast<const char *>(&e.cities[e.cityCount]);
    const auto *end = reinterpret_cast<const char *>(&e.cities[24]);
    return std::all_of(begin, end, [](char c) { return c == 0; });
}

} // namespace

class TestPlatePrefixTable : public QObject
{
    Q_OBJECT

private slots:
    void rows_data();
    void rows();
    void texts_data();
    void texts();
    void longTextsAreCutOnACharacter();
};

void TestPlatePrefixTable::rows_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("abbreviation");
    QTest::addColumn<QString>("letters");
    QTest::addColumn<int>("cityIndex");
    QTest::addColumn<int>("letterPosition");
    QTest::addColumn<QString>("cityName");

    // A letter that is not issued leaves no gap in the list, and the cities keep their letters.
    QTest::newRow("0 without D") << 0 << "京"
                                 << "ABCEFG" << 3 << 4 << "北京市";
    QTest::newRow("2 jumps to S") << 2 << "沪"
                                  << "ABCDS" << 4 << 16 << "崇明、长兴、横沙三岛, 不准上陆地";
    QTest::newRow("2 comma inside") << 2 << "沪"
                                    << "ABCDS" << 2 << 2 << "远郊区县, 不准进外环";
    QTest::newRow("4 fewest") << 4 << "琼"
                              << "ABC" << 2 << 2 << "琼北市";
    QTest::newRow("6 to V") << 6 << "粤"
                            << "ABCDEFGHJKLMNPQRSTUV" << 19 << 19 << "揭阳市";
    // The blank at the end belongs to the expected name; the comparison is exact, so trimming it
    // in the table fails this row.
    QTest::newRow("11 trailing blank") << 11 << "黑"
                                       << "ABCDEFGHJKLMNP" << 12 << 12 << "黑河地区行 ";
    QTest::newRow("13 trailing blank") << 13 << "鲁"
                                       << "ABCDEFGHJKLMNPQ" << 11 << 11 << "聊城行署 ";
    QTest::newRow("18 trailing blank") << 18 << "鄂"
                                       << "ABCDEFGHJKLMNPQ" << 7 << 7 << "荆门市 ";
    QTest::newRow("22 repeated name") << 22 << "蒙"
                                      << "ABCDEFGHJKL" << 4 << 4 << "呼和浩特市";
    QTest::newRow("29 to V") << 29 << "川"
                             << "ABCDEFGHJKLMNPQRSTUV" << 19 << 19 << "凉山彝族";
    QTest::newRow("30 last offered") << 30 << "宁"
                                     << "ABCD" << 3 << 3 << "固原行署";
    QTest::newRow("31 military") << 31 << "军"
                                 << "A" << 0 << 0 << "总部";
    QTest::newRow("41 embassy") << 41 << "使"
                                << "A" << 0 << 0 << "大使馆";
}

void TestPlatePrefixTable::rows()
{
    QFETCH(int, row);
    QFETCH(QString, abbreviation);
    QFETCH(QString, letters);
    QFETCH(int, cityIndex);
    QFETCH(int, letterPosition);
    QFETCH(QString, cityName);

    const PlatePrefixTable table;
    const PlateProvinceEntry *e = table.entry(row);
    // QVERIFY leaves the function on failure, so the lines below never dereference a null entry.
    QVERIFY(e);
    QCOMPARE(e->row, row);
    QCOMPARE(QString::fromUtf8(e->abbreviation), abbreviation);
    QCOMPARE(lettersOf(*e), letters);
    QVERIFY(tailIsZero(*e));
    const PlateCityEntry &city = e->cities[cityIndex];
    QCOMPARE(city.letterPosition, letterPosition);
    // The stored letter and its position must agree: position 16 has to give S for row 2.
    QCOMPARE(city.letter, PlatePrefixTable::kLetters[letterPosition]);
    QCOMPARE(QString::fromUtf8(city.name), cityName);
    // Rows above 30 carry one city that repeats the province name.
    if (row > 30)
        QCOMPARE(QString::fromUtf8(city.name), QString::fromUtf8(e->name));
    QCOMPARE(PlatePrefixTable::isOffered(row), row <= 30);
}

void TestPlatePrefixTable::texts_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("index"); // list position for the city, letter position for the prefix
    QTest::addColumn<QString>("province");
    QTest::addColumn<QString>("city");
    QTest::addColumn<QString>("prefix");

    QTest::newRow("first") << 0 << 0 << "北京市_京"
                           << "北京市_A"
                           << "京A";
    // The same index means two things: the fourth listed city is E because D is not issued, while
    // the fourth letter is D.
    QTest::newRow("after a gap") << 0 << 3 << "北京市_京"
                                 << "北京市_E"
                                 << "京D";
    QTest::newRow("last city") << 0 << 5 << "北京市_京"
                               << "远郊区县_G"
                               << "京F";
    // Row 0 has six cities, so index 6 has no city text but is still a valid letter, G.
    QTest::newRow("past the cities") << 0 << 6 << "北京市_京"
                                     << ""
                                     << "京G";
    QTest::newRow("last letter") << 29 << 23 << "四川省_川"
                                 << ""
                                 << "川Z";
    QTest::newRow("negative index") << 1 << -1 << "天津市_津"
                                    << ""
                                    << "";
    // The row is valid, so the province text remains; 23 is the last letter index.
    QTest::newRow("letter past Z") << 1 << 24 << "天津市_津"
                                   << ""
                                   << "";
    QTest::newRow("row past the table") << 42 << 0 << ""
                                        << ""
                                        << "";
    QTest::newRow("negative row") << -1 << 0 << ""
                                  << ""
                                  << "";
}

void TestPlatePrefixTable::texts()
{
    QFETCH(int, row);
    QFETCH(int, index);
    QFETCH(QString, province);
    QFETCH(QString, city);
    QFETCH(QString, prefix);

    const PlatePrefixTable table;
    QCOMPARE(table.provinceText(row), province);
    QCOMPARE(table.cityText(row, index), city);
    QCOMPARE(table.prefixText(row, index), prefix);
    // An entry exists exactly where a province text is expected, which bounds the rows to 0
    // through 41.
    QCOMPARE(table.entry(row) != nullptr, !province.isEmpty());
}

void TestPlatePrefixTable::longTextsAreCutOnACharacter()
{
    // Texts longer than their fields are cut before a whole character and stay terminated;
    // short lists leave the missing rows empty instead of reading past them.
    const QString longName(200, QChar(0x4EAC)); // three bytes each
    // Creates one empty string per letter; only position 5 gets a name, so the sole city lands in
    // slot 0 with letterPosition 5.
    QStringList cities(PlatePrefixTable::kLetterCount);
    cities[5] = longName;
    PlatePrefixTable table;
    table.loadProvinceTable(cities, {longName}, {longName});

    const PlateProvinceEntry *first = table.entry(0);
    // Five characters take 15 bytes plus the terminator; a sixth would need 19. Likewise 42
    // characters take 127 bytes and 43 take 130.
    QCOMPARE(QString::fromUtf8(first->abbreviation), QString(5, QChar(0x4EAC)));
    QCOMPARE(QString::fromUtf8(first->name), QString(42, QChar(0x4EAC)));
    QCOMPARE(first->cityCount, 1);
    QCOMPARE(first->cities[0].letterPosition, 5);
    QCOMPARE(QString::fromUtf8(first->cities[0].name), QString(43, QChar(0x4EAC)));

    const PlateProvinceEntry *other = table.entry(7);
    QCOMPARE(other->row, 7);
    QCOMPARE(other->cityCount, 0);
    QCOMPARE(other->name[0], '\0');
    // Row 35 still gets its one city although the lists supply nothing for it.
    QCOMPARE(table.entry(35)->cityCount, 1);

    table.addProvince(cities, {}, {}, 42); // outside the table: ignored
    QCOMPARE(table.entry(0)->cityCount, 1);
}

// Creates no GUI application, as nothing here needs a widget or a display.
QTEST_GUILESS_MAIN(TestPlatePrefixTable)
#include "tst_plateprefixtable.moc"
