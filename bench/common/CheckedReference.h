#pragma once
// The runs of one case's reference, each checked before a ratio rests on it. The machine's speed
// drifts (docs/frame-sink.md), and a reference run that went slow makes the program look cheaper
// than it is. So each run is set against the median of the case's runs before it and of the last
// benchmark's figure for the case; one that strays from it by more than a fifth is run again at
// once. A run again that agrees with the others takes the stray's place; one that agrees with the
// stray says the machine changed, and the two count as one run (their mean); one that agrees with
// neither leaves the run set aside. A stray twice over that disagrees with a lone run before it
// (nothing else to go by) sets that lone run aside instead. A ratio takes only runs not set
// aside, and none when a round has none on either side; notes() says what was run again.

#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace bench {

class CheckedReference
{
public:
    static constexpr double kStray = 0.2; // a fifth of the expected figure

    // last: the last benchmark's figure for the case (0: none).
    explicit CheckedReference(double last = 0)
        : m_last(last)
    {
    }

    // Runs measure() (a figure, 0 on failure), checks it, and gives the run's index.
    size_t run(const std::function<double()> &measure)
    {
        Run r;
        r.value = r.first = measure();
        r.usable = r.value > 0;
        const double expected = expectedFigure();
        if (r.usable && expected > 0 && strays(r.value, expected)) {
            r.again = measure();
            if (r.again > 0 && !strays(r.again, expected)) {
                r.value = r.again;
            } else if (r.again > 0 && !strays(r.again, r.value)) {
                r.value = (r.value + r.again) / 2;
                // Against a single earlier run of this case and nothing else, two alike outweigh it.
                if (m_last <= 0 && usableCount() == 1)
                    for (Run &earlier : m_runs)
                        if (earlier.usable) {
                            earlier.usable = false;
                            earlier.outweighed = true;
                        }
            } else {
                r.usable = false;
            }
        }
        m_runs.push_back(r);
        return m_runs.size() - 1;
    }

    // The run's figure, or 0 when it is set aside (or failed).
    double usable(size_t run) const { return run < m_runs.size() && m_runs[run].usable ? m_runs[run].value : 0; }
    // What a round between two runs is judged against: the mean of the usable ones, 0 when neither is.
    double around(size_t before, size_t after) const
    {
        const double b = usable(before), a = usable(after);
        return b > 0 && a > 0 ? (b + a) / 2 : std::max(b, a);
    }
    // A round between runs round and round + 1 that cost perFrame, against them: the ratio (0: no
    // usable run on either side), and the log line's words for it.
    double ratioAround(size_t round, double perFrame) const
    {
        const double a = around(round, round + 1);
        return a > 0 ? perFrame / a : 0;
    }
    QString roundText(size_t round, double perFrame) const
    {
        return QString::asprintf("%.3f ms a frame against the references' %.3f before and %.3f after (0: set aside): "
                                 "%.3f x",
                                 perFrame, usable(round), usable(round + 1), ratioAround(round, perFrame));
    }
    size_t runs() const { return m_runs.size(); }
    // The figures of the usable runs, in order.
    std::vector<double> usableRuns() const
    {
        std::vector<double> v;
        for (const Run &r : m_runs)
            if (r.usable)
                v.push_back(r.value);
        return v;
    }
    // The median of the usable runs (0 when none).
    double median() const { return medianOf(usableRuns()); }
    // What the checks did, for the figure row: empty when every run held at once.
    QString notes(const char *format, const char *unit) const
    {
        QStringList parts;
        auto f = [format](double v) { return QString::asprintf(format, v); };
        for (size_t i = 0; i < m_runs.size(); ++i) {
            const Run &r = m_runs[i];
            const QString which = QStringLiteral("run %1 ").arg(i + 1);
            if (r.outweighed)
                parts << which + QStringLiteral("%1 %2 set aside (two runs after it agree)").arg(f(r.first), unit);
            else if (r.again > 0 && r.usable)
                parts << which + QStringLiteral("%1 %2 strayed, ran again: %3").arg(f(r.first), unit, f(r.again));
            else if (r.first > 0 && !r.usable)
                parts << which
                             + QStringLiteral("%1 %2 strayed, ran again: %3, set aside")
                                   .arg(f(r.first), unit, r.again > 0 ? f(r.again) : QStringLiteral("failed"));
        }
        return parts.isEmpty() ? QString() : QStringLiteral("reference ") + parts.join(QStringLiteral("; "));
    }

    static bool strays(double value, double expected) { return std::fabs(value / expected - 1) > kStray; }

private:
    struct Run
    {
        double value = 0; // the figure used
        double first = 0; // what the first try gave
        double again = 0; // the run again, when there was one
        bool usable = false;
        bool outweighed = false;
    };
    static double medianOf(std::vector<double> v)
    {
        if (v.empty())
            return 0;
        std::sort(v.begin(), v.end());
        return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
    }
    int usableCount() const
    {
        return int(std::count_if(m_runs.begin(), m_runs.end(), [](const Run &r) { return r.usable; }));
    }
    double expectedFigure() const
    {
        std::vector<double> v = usableRuns();
        if (m_last > 0)
            v.push_back(m_last);
        return medianOf(v);
    }

    double m_last;
    std::vector<Run> m_runs;
};

} // namespace bench
