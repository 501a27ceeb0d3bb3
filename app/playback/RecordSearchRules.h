#pragma once
// The input checks of the record search forms, without widgets. Each check returns the toast
// of its failure (untranslated source text), or an empty text. The device form runs
// checkDownloading, checkTimes, then, after it has stopped the windows, checkChannelCount; the
// local form runs checkTimes only.

#include <QDateTime>
#include <QString>

namespace RecordSearchRules {

constexpr int kMaxChannels = 32;
constexpr int kTimeMode = 1;

QString checkDownloading(bool downloading);
// End before begin is refused (equal is one instant). In Time mode both must lie on one day;
// on failure *end is moved to the begin's date, keeping its time of day.
QString checkTimes(const QDateTime &begin, QDateTime *end, int mode);
// No channel or more than kMaxChannels.
QString checkChannelCount(int channels);
// The end moved to the begin's date (what choosing Time mode does at once).
QDateTime endOnBeginDay(const QDateTime &begin, const QDateTime &end);

// The number sent with every query of one device search: counted up on every search that
// passes the time checks, and back to 0 when a query is sent with it at 10.
class SearchNumber
{
public:
    void beginSearch() { ++m_number; }
    int forQuery()
    {
        if (m_number == 10)
            m_number = 0;
        return m_number;
    }
    int value() const { return m_number; }

private:
    int m_number = -1;
};

} // namespace RecordSearchRules
