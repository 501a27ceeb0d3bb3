// When a thread that has just worked spins before it sleeps: while its spins catch the next
// message, and not once they miss (messages further apart than a spin), but for a probe now and
// then that finds a burst that has come back.
#include <QtTest>

#include "SpinWait.h"

class TestSpinPolicy : public QObject
{
    Q_OBJECT

private slots:
    void spinsOnlyWhileSpinsCatchMessages_data()
    {
        QTest::addColumn<QString>("caught");
        QTest::addColumn<QString>("spun");
        // caught: what a spin would find after each piece of work ('c' a message, 'm' nothing);
        // spun: whether the thread spun there ('S') or slept at once ('-').
        const QString idle = QString(SpinPolicy::kProbeEvery - 1, QLatin1Char('-'));
        QTest::newRow("a burst: every spin catches the next message") << "cccccccccc"
                                                                      << "SSSSSSSSSS";
        QTest::newRow("misses now and then in a burst") << "cmmmcmmmcmmm"
                                                        << "SSSSSSSSSSSS";
        QTest::newRow("messages further apart than a spin: sleeps after four misses, probes")
            << QString(4 + 2 * SpinPolicy::kProbeEvery, QLatin1Char('m')) << "SSSS" + idle + "S" + idle + "S";
        QTest::newRow("a probe that catches a message spins on")
            << QString(4 + SpinPolicy::kProbeEvery - 1, QLatin1Char('m')) + "cmmmmm"
            << "SSSS" + idle + "SSSSS" + "-";
    }

    void spinsOnlyWhileSpinsCatchMessages()
    {
        QFETCH(QString, caught);
        QFETCH(QString, spun);
        SpinPolicy policy;
        QString seen;
        for (const QChar found : caught) {
            if (policy.worthSpinning()) {
                seen += QLatin1Char('S');
                policy.spun(found == QLatin1Char('c'));
            } else {
                seen += QLatin1Char('-');
            }
        }
        QCOMPARE(seen, spun);
    }
};

QTEST_GUILESS_MAIN(TestSpinPolicy)
#include "tst_spinpolicy.moc"
