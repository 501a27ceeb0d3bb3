#include "LogPageRules.h"

#include <QCoreApplication>

namespace LogPageRules {

namespace {
struct Kind
{
    int code;
    const char *text;
};
const Kind kKinds[] = {
    {0, QT_TRANSLATE_NOOP("CLogInfoClient", "All")},
    {1, QT_TRANSLATE_NOOP("CLogInfoClient", "Login")},
    {2, QT_TRANSLATE_NOOP("CLogInfoClient", "Logout")},
    {5, QT_TRANSLATE_NOOP("CLogInfoClient", "Start Preview")},
    {6, QT_TRANSLATE_NOOP("CLogInfoClient", "Stop Preview")},
    {7, QT_TRANSLATE_NOOP("CLogInfoClient", "Start Record")},
    {8, QT_TRANSLATE_NOOP("CLogInfoClient", "Stop Record")},
    {9, QT_TRANSLATE_NOOP("CLogInfoClient", "Start Playback")},
    {10, QT_TRANSLATE_NOOP("CLogInfoClient", "Stop Playback")},
    {11, QT_TRANSLATE_NOOP("CLogInfoClient", "Download Record")},
    {12, QT_TRANSLATE_NOOP("CLogInfoClient", "Open Sound")},
    {13, QT_TRANSLATE_NOOP("CLogInfoClient", "Close Sound")},
    {14, QT_TRANSLATE_NOOP("CLogInfoClient", "Start Talk")},
    {15, QT_TRANSLATE_NOOP("CLogInfoClient", "Stop Talk")},
    {16, QT_TRANSLATE_NOOP("CLogInfoClient", "PTZ Control")},
    {17, QT_TRANSLATE_NOOP("CLogInfoClient", "Change Video Color")},
    {18, QT_TRANSLATE_NOOP("CLogInfoClient", "Save View")},
    {19, QT_TRANSLATE_NOOP("CLogInfoClient", "Remove View")},
    {20, QT_TRANSLATE_NOOP("CLogInfoClient", "Call View")},
    {21, QT_TRANSLATE_NOOP("CLogInfoClient", "Save Tour Node")},
    {22, QT_TRANSLATE_NOOP("CLogInfoClient", "Remove Tour Node")},
    {23, QT_TRANSLATE_NOOP("CLogInfoClient", "Call Tour")},
};
constexpr int kLastOfferedKind = 20;
} // namespace

QString clientKindText(int code)
{
    if (code == 0)
        return QString(); // "All" names the filter, not an entry
    for (const Kind &k : kKinds) {
        if (k.code == code)
            return QCoreApplication::translate("CLogInfoClient", k.text);
    }
    return QString();
}

QList<int> clientKindCodes()
{
    QList<int> codes;
    for (const Kind &k : kKinds) {
        if (k.code <= kLastOfferedKind)
            codes.append(k.code);
    }
    return codes;
}

PageButtons clientPageButtons(int page, int count)
{
    // A full page may have a successor; a short one is the last. The log store counts the rows
    // it found for every kind, "All" included.
    const bool full = count == kClientPageRows;
    if (page == 0)
        return {false, full};
    if (page >= 1)
        return {true, full};
    return {};
}

bool validRange(const QDateTime &begin, const QDateTime &end)
{
    return begin < end;
}

QList<int> deviceColumnWidths(int tableWidth)
{
    const int w = tableWidth - 40;
    return {2 * w / 6, w / 6, w / 6, 2 * w / 6 - 20};
}

QList<int> clientColumnWidths(int tableWidth)
{
    const int w = tableWidth - 40;
    return {2 * w / 12, 2 * w / 12, 2 * w / 12, 2 * w / 12, w / 12, 2 * w / 12 - 20};
}

} // namespace LogPageRules
