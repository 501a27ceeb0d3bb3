// The benchmarks' reference checks: a run that strays from the case's runs before it and the
// last run's figure is run again, and a ratio never rests on a lone stray.

#include <QTest>

#include "CheckedReference.h"

class TestCheckedReference : public QObject
{
    Q_OBJECT

private slots:
    void checksEachRun_data()
    {
        QTest::addColumn<double>("last");           // the last benchmark's figure (0: none)
        QTest::addColumn<QVector<double>>("tries"); // what the measurements give, in turn
        QTest::addColumn<QVector<double>>("used");  // each run's usable figure after all (0: set aside)
        QTest::addColumn<bool>("noted");            // whether the row says something was run again
        QTest::newRow("steady") << 4.0 << QVector<double>{4.1, 3.9, 4.2} << QVector<double>{4.1, 3.9, 4.2} << false;
        QTest::newRow("within a fifth of the last run")
            << 4.0 << QVector<double>{4.7, 4.6} << QVector<double>{4.7, 4.6} << false;
        // A slow run among fast ones, its run again as fast as they are: the run again counts.
        QTest::newRow("a lone slow run") << 0.0 << QVector<double>{4.0, 4.2, 7.7, 4.1, 4.0}
                                         << QVector<double>{4.0, 4.2, 4.1, 4.0} << true;
        // Slow twice over: the machine changed, the two count as one.
        QTest::newRow("the machine slowed")
            << 0.0 << QVector<double>{4.0, 4.2, 6.0, 6.2} << QVector<double>{4.0, 4.2, 6.1} << true;
        // Against the last run's figure alone the first run is checked too.
        QTest::newRow("the first run against the last figure")
            << 4.0 << QVector<double>{7.7, 4.1, 4.0} << QVector<double>{4.1, 4.0} << true;
        // Slow, then somewhere else again: set aside.
        QTest::newRow("unsettled") << 4.0 << QVector<double>{4.0, 7.7, 10.0, 4.1} << QVector<double>{4.0, 0, 4.1}
                                   << true;
        // A slow first run with nothing to go by, then two alike that disagree with it.
        QTest::newRow("a lone slow first run")
            << 0.0 << QVector<double>{7.7, 4.0, 4.2, 4.1} << QVector<double>{0, 4.1, 4.1} << true;
        QTest::newRow("a failed run") << 4.0 << QVector<double>{0, 4.0} << QVector<double>{0, 4.0} << false;
    }
    void checksEachRun()
    {
        QFETCH(double, last);
        QFETCH(QVector<double>, tries);
        QFETCH(QVector<double>, used);
        QFETCH(bool, noted);
        bench::CheckedReference reference(last);
        int next = 0;
        auto measure = [&] { return next < tries.size() ? tries[next++] : 0.0; };
        while (next < tries.size())
            reference.run(measure);
        QCOMPARE(int(reference.runs()), used.size());
        for (int i = 0; i < used.size(); ++i)
            QVERIFY2(
                qFuzzyCompare(1 + reference.usable(size_t(i)), 1 + used[i]),
                qPrintable(
                    QStringLiteral("run %1: %2, not %3").arg(i + 1).arg(reference.usable(size_t(i))).arg(used[i])));
        QCOMPARE(!reference.notes("%.2f", "ms").isEmpty(), noted);
    }

    // A round is judged against the usable runs on either side of it, and without a ratio when
    // neither side is usable.
    void roundsRestOnUsableRunsOnly()
    {
        bench::CheckedReference reference(4.0);
        const QVector<double> tries{4.0, 7.7, 10.0, 4.2, 9.0, 1.0, 4.1};
        int next = 0;
        auto measure = [&] { return tries[next++]; };
        for (int i = 0; i < 5; ++i)
            reference.run(measure);            // 4.0; set aside; 4.2; set aside; 4.1
        QCOMPARE(reference.around(0, 1), 4.0); // the stray after it leaves the run before
        QCOMPARE(reference.around(1, 2), 4.2);
        QVERIFY(qFuzzyCompare(reference.around(2, 4), 4.15));
        bench::CheckedReference failed(4.0);
        failed.run([] { return 0.0; });
        failed.run([] { return 0.0; });
        QCOMPARE(failed.around(0, 1), 0.0);
        QCOMPARE(failed.median(), 0.0);
    }
};

QTEST_APPLESS_MAIN(TestCheckedReference)
#include "tst_checkedreference.moc"
