// The time-bar view's parts without a device: the ruler's labels, the panel's clicks, drags,
// wheel zoom, rows and titles, the bars' spans, and the rows of the time-bar view with the
// records a click plays, with and without synchronous play.

#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>
#include <QTreeWidget>

#include "core/CGlobalLogic.h"
#include "playback/CPlaybackRecordTime.h"
#include "playback/CTimeAxle.h"
#include "playback/CTimePanel.h"
#include "playback/CTimePanelItem.h"
#include "playback/RecordTimeRows.h"

namespace {

Zabrel_RecordInfo record(uint32_t device, uint32_t channel, const QDateTime &begin, const QDateTime &end,
                         uint32_t type = 3)
{
    Zabrel_RecordInfo r{};
    r.DeviceID = device;
    r.Channel = channel;
    r.OnDevice = 1;
    r.RecordType = type;
    r.StartTime = begin.toSecsSinceEpoch();
    r.EndTime = end.toSecsSinceEpoch();
    qsnprintf(r.FileName, sizeof r.FileName, "%u-%u-%lld.h264", device, channel, qlonglong(r.StartTime));
    return r;
}

QDateTime at(int h, int m = 0, int s = 0, int dayOffset = 0)
{
    return QDateTime(QDate(2026, 3, 4).addDays(dayOffset), QTime(h, m, s));
}

void mouse(QWidget *target, QEvent::Type type, QPoint pos, Qt::MouseButtons held)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(pos), QPointF(target->mapToGlobal(pos)), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

void wheel(QWidget *target, int delta)
{
    QWheelEvent event(QPointF(10, 5), QPointF(target->mapToGlobal(QPoint(10, 5))), QPoint(), QPoint(0, delta),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(target, &event);
}

} // namespace

class TestTimePanel : public QObject
{
    Q_OBJECT

private slots:
    void cleanupTestCase() { CGlobalLogic::UnInstance(); }

    void rulerLabelsStartAtNoonInTwoHourSteps()
    {
        TimeAxisScale scale;
        scale.resize(624, 15);
        const QList<CTimeAxle::Label> labels = CTimeAxle::labels(scale, 624);
        // Rightwards from the anchor, then leftwards; the anchor's label is in both passes.
        QCOMPARE(labels.first().text, QStringLiteral("12:00"));
        QCOMPARE(labels.first().x, 297);
        QCOMPARE(labels.first().tickX, 297 + 15 - 1);
        QCOMPARE(labels.at(1).text, QStringLiteral("14:00"));
        QCOMPARE(labels.at(1).x, 347);
        QStringList texts;
        for (const CTimeAxle::Label &l : labels)
            texts << l.text;
        QCOMPARE(texts.count(QStringLiteral("12:00")), 2);
        const int leftStart = texts.indexOf(QStringLiteral("12:00"), 1);
        QCOMPARE(texts.at(leftStart + 1), QStringLiteral("10:00"));
        // Ticks run out past both edges and no further.
        QVERIFY(labels.at(leftStart - 1).tickX >= 624);
        QVERIFY(labels.last().tickX < 0);
        for (int i = 1; i < leftStart - 1; ++i)
            QVERIFY(labels.at(i).tickX < 624);

        // Dragged across midnight: other hours, the same date above.
        const QDate day = scale.anchorTime().date();
        scale.scrollBy(-400);
        QCOMPARE(CTimeAxle::labels(scale, 624).first().text, QStringLiteral("12:00"));
        QVERIFY(CTimeAxle::labels(scale, 624).at(9).text == QStringLiteral("06:00"));
        QCOMPARE(scale.anchorTime().date(), day);
        QVERIFY(scale.centreTime().date() > day);

        // A ruler too narrow for a label step still ends.
        TimeAxisScale narrow;
        narrow.resize(20, 15);
        QVERIFY(CTimeAxle::labels(narrow, 20).size() <= 2);
    }

    void panelRowsTitlesAndClearing()
    {
        CTimePanel panel;
        QCOMPARE(panel.rowCount(), 4);
        QCOMPARE(panel.rowTitle(0), QStringLiteral("(1)"));
        QCOMPARE(panel.rowTitle(3), QStringLiteral("(4)"));
        QCOMPARE(panel.tree()->currentItem(), panel.tree()->topLevelItem(0));
        panel.setRowTitle(1, QStringLiteral("Gate-2"));
        QCOMPARE(panel.rowTitle(1), QStringLiteral("(2) Gate-2"));
        panel.setRowTitle(9, QStringLiteral("x")); // no such row
        panel.addTime(0, at(8), at(9), Qt::green);
        panel.addTime(3, at(8), at(9), Qt::green);
        panel.addTime(4, at(8), at(9), Qt::green); // ignored
        panel.addHighlight(0, at(8), at(8, 30));
        panel.setCurrentTime(0, at(8, 15));
        panel.clearHighlight(); // no row: nothing
        QCOMPARE(panel.item(0)->highlights().size(), 1);
        panel.clearHighlight(0);
        QCOMPARE(panel.item(0)->highlights().size(), 0);
        panel.clear(0);
        QVERIFY(panel.item(0)->segments().isEmpty());
        QVERIFY(panel.item(0)->currentTime().isNull());
        QCOMPARE(panel.item(3)->segments().size(), 1);
        QCOMPARE(panel.rowTitle(1), QStringLiteral("(2) Gate-2"));
        panel.clear(7); // out of range: every row
        QVERIFY(panel.item(3)->segments().isEmpty());
        QCOMPARE(panel.rowTitle(1), QStringLiteral("(2)"));
        panel.addRow(QStringLiteral("Yard"));
        QCOMPARE(panel.item(4)->rowIndex(), 4);
        QCOMPARE(panel.rowTitle(4), QStringLiteral("Yard"));

        QSignalSpy row(&panel, &CTimePanel::currentRowChanged);
        panel.setCurrentRow(2);
        QCOMPARE(row.size(), 1);
        QCOMPARE(row.first().at(0).toInt(), 2);
        panel.setCurrentRow(12);
        QCOMPARE(row.size(), 1);
    }

    void clickDragAndWheel_data()
    {
        QTest::addColumn<QList<int>>("moves");
        QTest::addColumn<bool>("onBar");
        QTest::addColumn<bool>("click");
        QTest::newRow("still") << QList<int>{} << true << true;
        QTest::newRow("4 right, 2 left") << QList<int>{4, -2} << true << true;
        QTest::newRow("6 right") << QList<int>{6} << true << false;
        QTest::newRow("there and back is a click") << QList<int>{30, -29} << true << true;
        QTest::newRow("on the ruler") << QList<int>{} << false << false;
    }

    void clickDragAndWheel()
    {
        QFETCH(QList<int>, moves);
        QFETCH(bool, onBar);
        QFETCH(bool, click);
        CTimePanel panel;
        panel.resize(900, 200);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        QWidget *target = onBar ? static_cast<QWidget *>(panel.item(1)) : panel.axis();
        QSignalSpy clicked(&panel, &CTimePanel::currentTimeChanged);
        QPoint p(300, 8);
        mouse(target, QEvent::MouseButtonPress, p, Qt::LeftButton);
        int dragged = 0;
        for (int dx : moves) {
            p.rx() += dx;
            dragged += dx;
            mouse(target, QEvent::MouseMove, p, Qt::LeftButton);
        }
        mouse(target, QEvent::MouseButtonRelease, p, Qt::NoButton);
        QCOMPARE(panel.axis()->scale().offset(), dragged);
        QCOMPARE(clicked.size(), click ? 1 : 0);
        if (click) {
            QCOMPARE(clicked.first().at(0).toInt(), 1);
            QCOMPARE(clicked.first().at(1).toDateTime(), panel.axis()->xToTime(p.x()));
        }
        // A move without a button only moves the cursor and its time.
        mouse(target, QEvent::MouseMove, p + QPoint(40, 0), Qt::NoButton);
        QCOMPARE(panel.axis()->scale().offset(), dragged);
        QCOMPARE(panel.hoverText(), panel.axis()->xToTime(p.x() + 40).toString(QStringLiteral("hh:mm:ss")));

        // Away from the user zooms out (not beyond a day), towards the user zooms in (not below
        // an hour and a half); the cursor's time is renewed either way.
        wheel(target, 120);
        QCOMPARE(panel.axis()->scale().visibleSpan(), 86400.0);
        for (int i = 0; i < 6; ++i)
            wheel(target, -120);
        QCOMPARE(panel.axis()->scale().visibleSpan(), 5400.0);
        QCOMPARE(panel.hoverText(), panel.axis()->xToTime(p.x() + 40).toString(QStringLiteral("hh:mm:ss")));
        wheel(target, 120);
        QCOMPARE(panel.axis()->scale().visibleSpan(), 10800.0);
    }

    void barSpansAndMarker_data()
    {
        QTest::addColumn<QDateTime>("begin");
        QTest::addColumn<QDateTime>("end");
        QTest::addColumn<QDateTime>("drawnTo");
        QTest::newRow("inside the day") << at(8) << at(9, 30) << at(9, 30);
        QTest::newRow("up to midnight of the next day") << at(22) << at(0, 0, 0, 1) << at(23, 59, 59);
        QTest::newRow("midnight on its own date") << at(22) << at(0) << at(23, 59, 59);
        QTest::newRow("a day and more") << at(22) << at(0, 0, 0, 3) << at(23, 59, 59, 2);
    }

    void barSpansAndMarker()
    {
        QFETCH(QDateTime, begin);
        QFETCH(QDateTime, end);
        QFETCH(QDateTime, drawnTo);
        QCOMPARE(CTimePanelItem::drawnEnd(begin, end), drawnTo);

        CTimePanel panel;
        panel.resize(900, 200);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        panel.addTime(0, begin, end, Qt::green);
        CTimePanelItem *bar = panel.item(0);
        const QPair<int, int> span = bar->segmentSpan(bar->segments().first());
        QCOMPARE(span.first, panel.axis()->timeToX(begin));
        QCOMPARE(span.second, panel.axis()->timeToX(drawnTo));
        // No play position: the marker stands at 00:00:01 of the ruler's centre date.
        const QDateTime marker = CTimePanelItem::markerTime(bar->currentTime());
        QCOMPARE(panel.axis()->timeToX(marker),
                 panel.axis()->timeToX(QDateTime(panel.axis()->scale().centreTime().date(), QTime(0, 0, 1))));
    }

    void rowsOfTheTimeBars()
    {
        RecordTimeRows rows;
        // 17 channels: the first 16 get rows, the 17th none.
        for (uint32_t c = 0; c < 17; ++c)
            QCOMPARE(rows.add(record(1 + c / 4, c % 4, at(8), at(9))), c < 16 ? int(c) : -1);
        QCOMPARE(rows.lastRow(), 15);
        // A channel that has its row keeps it, whenever its files arrive.
        QCOMPARE(rows.add(record(1, 1, at(10), at(11))), 1);
        QCOMPARE(rows.records(1).size(), 2);
        // Two files starting in one second: the later replaces the earlier.
        Zabrel_RecordInfo again = record(1, 1, at(10), at(10, 30));
        QCOMPARE(rows.add(again), 1);
        QCOMPARE(rows.records(1).size(), 2);
        QCOMPARE(rows.records(1).last().EndTime, again.EndTime);
        rows.clear();
        QCOMPARE(rows.lastRow(), -1);
        QVERIFY(rows.rowsFor(0, true).isEmpty());
        QVERIFY(rows.rowsFor(0, false).isEmpty());

        // The repeated hour at the end of summer time: two files, one local text, both kept.
        const QTimeZone berlin("Europe/Berlin");
        const QDateTime first = QDateTime(QDate(2026, 10, 25), QTime(0, 30), Qt::UTC);
        const QDateTime second = first.addSecs(3600);
        QCOMPARE(first.toTimeZone(berlin).time(), second.toTimeZone(berlin).time());
        rows.add(record(1, 0, first, first.addSecs(1800)));
        rows.add(record(1, 0, second, second.addSecs(1800)));
        QCOMPARE(rows.records(0).size(), 2);
    }

    void recordsAClickPlays_data()
    {
        QTest::addColumn<QDateTime>("t");
        QTest::addColumn<QList<int>>("starts"); // start hours of the files played
        QTest::newRow("before the first file") << at(7, 59) << QList<int>{};
        QTest::newRow("inside the first") << at(8, 30) << QList<int>{8, 10, 23};
        QTest::newRow("between two files") << at(9, 30) << QList<int>{10, 23};
        QTest::newRow("across midnight") << at(23, 30) << QList<int>{23};
        QTest::newRow("after the last") << at(2, 0, 0, 1) << QList<int>{};
    }

    void recordsAClickPlays()
    {
        QFETCH(QDateTime, t);
        QFETCH(QList<int>, starts);
        RecordTimeRows rows;
        rows.add(record(1, 0, at(10), at(11)));
        rows.add(record(1, 0, at(8), at(9)));
        rows.add(record(1, 0, at(23), at(1, 0, 0, 1)));
        QList<int> played;
        for (const Zabrel_RecordInfo &r : rows.recordsFrom(0, t.toSecsSinceEpoch()))
            played << QDateTime::fromSecsSinceEpoch(r.StartTime).time().hour();
        QCOMPARE(played, starts);
        // The file that runs past midnight is drawn to the end of its first day.
        const QPair<QDateTime, QDateTime> span = RecordTimeRows::barSpan(rows.records(0).last());
        QCOMPARE(span.second, at(23, 59, 59));
    }

    void timeBarViewPlaysRowsInTheirWindows()
    {
        CPlaybackRecordTime view(256);
        QSignalSpy played(&view, &CPlaybackRecordTime::playRecords);
        view.onRecordSearched(0, 0, record(1, 0, at(8), at(9)), 0);
        view.onRecordSearched(0, 0, record(1, 0, at(9), at(10), 2), 0);
        view.onRecordSearched(0, 0, record(1, 2, at(9), at(10)), 0);
        view.onRecordSearched(0, 0, Zabrel_RecordInfo{}, -1); // a failed search adds nothing
        CTimePanel *panel = view.timePanel();
        QCOMPARE(view.rows().lastRow(), 1);
        QCOMPARE(panel->item(0)->segments().size(), 2);
        QCOMPARE(panel->rowTitle(1), QStringLiteral("(2) -3"));
        QCOMPARE(view.date(), QDate(2026, 3, 4));
        QCOMPARE(panel->item(1)->currentTime(), at(8)); // the earliest start of all rows

        // Without sync a click plays its own row from the time clicked.
        view.onSeekTime(1, at(9, 30));
        QCOMPARE(played.size(), 1);
        QCOMPARE(played.first().at(0).toInt(), 1);
        QCOMPARE(played.first().at(2).toDateTime(), at(9, 30));
        view.onSeekTime(7, at(9, 30)); // no such searched row
        view.onSeekTime(0, QDateTime());
        QCOMPARE(played.size(), 1);

        // With sync a click at 08:30 starts row 0 and skips row 1, which starts later.
        view.onSynPlayStateChanged(2);
        played.clear();
        view.onSeekTime(1, at(8, 30));
        QCOMPARE(played.size(), 1);
        QCOMPARE(played.first().at(0).toInt(), 0);
        QCOMPARE(played.first().at(1).value<QList<Zabrel_RecordInfo>>().size(), 2);
        played.clear();
        view.onPlayRecord(9);
        QCOMPARE(played.size(), 2); // every searched row, from the beginning
        QVERIFY(played.last().at(2).toDateTime().isNull());

        // A row played from the record list is drawn on its row and takes no part in the rows'
        // operations; a row of 16 or more is ignored.
        view.onSynPlayStateChanged(0);
        view.onPlayRecordsDirect(5, {record(2, 1, at(14), at(15))});
        QCOMPARE(panel->rowCount(), 6);
        QCOMPARE(panel->item(5)->segments().size(), 1);
        QCOMPARE(view.rows().lastRow(), 1);
        view.onPlayRecordsDirect(16, {record(2, 1, at(14), at(15))});
        QCOMPARE(panel->rowCount(), 6);

        // After a new search's clearing nothing is searched: Play does nothing.
        played.clear();
        view.onClearRecordList();
        QCOMPARE(view.rows().lastRow(), -1);
        QVERIFY(panel->item(0)->segments().isEmpty());
        QCOMPARE(panel->rowTitle(1), QStringLiteral("(2)"));
        QVERIFY(view.date().isNull());
        QVERIFY(view.syncPlay() == false);
        view.onPlayRecord(0);
        QCOMPARE(played.size(), 0);
    }
};

QTEST_MAIN(TestTimePanel)
#include "tst_timepanel.moc"
