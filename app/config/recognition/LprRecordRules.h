#pragma once
// How the plate camera pages move values between their widgets and their records: plain
// functions without widgets, so each rule is tested as a table.

#include <QDateTime>
#include <QString>

#include "config/recognition/LprRecords.h"

namespace LprRecordRules {

// A decimal text, 0 when it is no number (an empty text included).
int32_t number(const QString &text);

// The fill light: mode = the mode list's index, level = the level list's index + 1.
LprLightControl light(int modeIndex, int levelIndex);
// The LED show: a list without a current item (-1) gives 255 for the show type and 0 for the
// line; the interval keeps its low 8 bits (300 is sent as 44).
LprLedShowConfig ledShow(int showTypeIndex, int lineIndex, const QString &interval, const QString &data);
// The caption and unit of the data field for a show type, translated in a page's context;
// false (and nothing changed) for an index without a show type.
bool ledShowCaptions(const char *context, int showTypeIndex, QString &caption, QString &unit);
// Entry or exit: a list without a current item gives 255; the name is cut to 23 bytes on a
// character boundary and zero-terminated.
LprEntryExitConfig entryExit(int modeIndex, const QString &name);
QString entryExitName(const LprEntryExitConfig &record);

// The LED contents of one role: [group][content type] with the groups 0 idle first line,
// 1 idle second line, 2 busy first line, 3 busy second line, and a custom text per group.
struct LedContentForm
{
    bool checked[4][8] = {};
    QString custom[4];
    bool operator==(const LedContentForm &o) const;
};
enum LedRole { EntryRole = 0, ExitRole = 1 };
enum LedState { Idle = 0, Busy = 1 };
// Whether a role offers a content type in a state (the other check boxes are hidden).
bool ledOffered(int role, int state, int contentType);
// Reads the role's items: used items of a known content type, line 0 or 1 on the first line.
LedContentForm ledRead(const LprLedSetConfig &record, int role);
// Writes the role's items in content type order, the first line's before the second's, only
// where offered; every later slot of the role is zeroed; the other role is not touched.
void ledWrite(LprLedSetConfig &record, int role, const LedContentForm &form);
// A check on one line switches the same content off on the other line of that state, except
// for Custom, which may stand on both lines.
void ledClick(LedContentForm &form, int id, bool checked);
// The preview's sample text of a content type.
QString ledSample(int contentType, const QString &custom, const QDateTime &now);
// The two preview lines of a state: the samples of its checked items, joined by one blank.
QPair<QString, QString> ledPreview(const LedContentForm &form, int state, const QDateTime &now);

// Black and white list modes: the controls of one list.
struct ListModeForm
{
    int workMode = -1; // 0 close, 1 off-line, 2 always; -1 no radio checked
    uint8_t matchFlags = 0;
    int length = -1; // 1 to 3; -1 no radio checked
};
// Loads an entry: a work mode outside 0..2 keeps the form's; a length outside 1..3 shows 1;
// only bits 0 to 3 of the flags count.
void listModeLoad(ListModeForm &form, const LprListModeEntry &entry);
// Writes an entry of the given type; a form without a work mode or length keeps the entry's.
void listModeStore(LprListModeEntry &entry, int8_t listType, const ListModeForm &form);
// A click on a match option (0 exact, 1 ignore Chinese, 2 similar, 3 plain): exact excludes
// the others, and while exact is off at least one of the others stays on.
uint8_t listMatchClick(uint8_t flags, int option, bool checkedAfterClick);

// The toast of a list answer: operation, list and status joined. The library answers the list
// functions without reaching the device (result 1: the device is known, nothing was done), so
// a result of 1 or more says "Not Supported", never "Success".
QString listAnswerText(int subCode, int result);

// The recognised plate of a snapshot name "…_…_yyyyMMddhhmmsszzz_PLATE….ext": the time to the
// second ("yyyy-MM-dd hh:mm:ss", empty when it does not parse) and the plate (empty when the
// name has fewer than four parts).
struct PlateName
{
    QString time;
    QString plate;
};
PlateName plateFromPicture(const QString &picturePath);

} // namespace LprRecordRules
