#pragma once
// The licence-plate prefixes a plate camera can assume: a province, municipality or region by
// its one-character abbreviation, and a city by the letter that follows it on the plate. The
// camera stores the row of this table and the letter's position in kLetters, so the row order
// and the letter positions are part of the device format and must not change.
//
// Each plate dialog builds its own table when it is constructed and owns it. Texts are held in
// the local 8-bit code page, cut to their fields and always zero-terminated.

#include <QString>
#include <QStringList>
#include <cstdint>

struct PlateCityEntry
{
    int32_t letterPosition; // 0 to 23, into PlatePrefixTable::kLetters
    char letter;            // the letter at that position
    char name[131];
};
static_assert(sizeof(PlateCityEntry) == 136, "PlateCityEntry layout");

struct PlateProvinceEntry
{
    int32_t row; // the entry's own index
    char abbreviation[16];
    char name[128];
    int32_t cityCount; // 0 to 24; the cities from cityCount on stay zero
    PlateCityEntry cities[24];
};
static_assert(sizeof(PlateProvinceEntry) == 3416, "PlateProvinceEntry layout");

class PlatePrefixTable
{
public:
    static constexpr int kRowCount = 42;
    // Rows 0 to 30 have cities of their own and are the ones offered; rows 31 to 41 are the
    // military and embassy prefixes, built with one city named like the row but never offered.
    static constexpr int kCityRowCount = 31;
    static constexpr int kLetterCount = 24;
    static constexpr char kLetters[] = "ABCDEFGHJKLMNPQRSTUVWXYZ";

    // Builds the table from its fixed lists.
    PlatePrefixTable();

    // Builds all rows from three lists: 24 city names for each row with cities of its own (one
    // per letter position, empty where the letter is not issued), and an abbreviation and a
    // name for every row. Missing texts count as empty.
    void loadProvinceTable(const QStringList &cityNames, const QStringList &abbreviations, const QStringList &names);
    // Builds the one row index from the same lists; an index outside the table is ignored.
    void addProvince(const QStringList &cityNames, const QStringList &abbreviations, const QStringList &names,
                     int index);

    // The row, or nullptr for a row outside the table (a camera may report any number).
    const PlateProvinceEntry *entry(int row) const;
    static bool isOffered(int row) { return row >= 0 && row < kCityRowCount; }

    // Texts of the dialogs' lists: "name_abbreviation" for a row, "city_letter" for the
    // city at a list position of a row, "abbreviationletter" for a prefix. Empty where the
    // row, the list position or the letter position is outside the table.
    QString provinceText(int row) const;
    QString cityText(int row, int cityIndex) const;
    QString prefixText(int row, int letterPosition) const;

private:
    PlateProvinceEntry m_entries[kRowCount];
};
