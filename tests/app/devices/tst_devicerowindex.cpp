// The device-row index of the model manager against the changes its models go through: devices
// added, moved to another group, removed, given channels, and an id changed in place. Each
// answer is compared with a plain scan of the model, so a stale table shows as a wrong or
// dangling item.

#include <QtTest>

#include <QStandardItemModel>

#include "devices/DeviceRowIndex.h"
#include "devices/DeviceTreeRoles.h"

namespace {
QStandardItem *item(int kind, long id)
{
    auto *i = new QStandardItem(QStringLiteral("%1 %2").arg(kind).arg(id));
    i->setData(kind, KindRole);
    i->setData(qlonglong(id), IdRole);
    return i;
}

QStandardItem *scanTree(QStandardItemModel &m, long id)
{
    for (int r = 0; r < m.rowCount(); ++r)
        for (int c = 0; c < m.item(r)->rowCount(); ++c) {
            QStandardItem *d = m.item(r)->child(c);
            if (d->data(KindRole).toInt() == DeviceItem && d->data(IdRole).toLongLong() == id)
                return d;
        }
    return nullptr;
}
} // namespace

class tst_devicerowindex : public QObject
{
    Q_OBJECT

private slots:
    void treeFollowsItsChanges()
    {
        QStandardItemModel m;
        DeviceRowIndex index(&m, DeviceRowIndex::Shape::Tree);
        QStandardItem *g0 = item(GroupItem, 0), *g1 = item(GroupItem, 1);
        m.appendRow(g0);
        m.appendRow(g1);
        for (long id : {10, 11, 12})
            g0->appendRow(item(DeviceItem, id));
        QCOMPARE(index.item(11), scanTree(m, 11));
        QVERIFY(!index.item(99));

        // Moved to another group: the same device, now under group 1.
        QList<QStandardItem *> row = g0->takeRow(1);
        g1->appendRow(row);
        QCOMPARE(index.item(11), row.first());
        QCOMPARE(index.item(11)->parent(), g1);
        QCOMPARE(index.item(12), scanTree(m, 12));

        // Channels under a device leave the devices where they are.
        index.item(10)->appendRow(item(ChannelItem, 0));
        QCOMPARE(index.item(10), scanTree(m, 10));

        // Removed: never a dangling item.
        g0->removeRow(0);
        QVERIFY(!index.item(10));
        QCOMPARE(index.item(12), scanTree(m, 12));

        // A group that goes takes its devices with it.
        m.removeRow(1);
        QVERIFY(!index.item(11));

        // An id changed in place is found under its new id only.
        index.item(12)->setData(qlonglong(13), IdRole);
        QVERIFY(!index.item(12));
        QCOMPARE(index.item(13), scanTree(m, 13));

        // The first of two items of one id wins, as a scan finds it.
        g0->insertRow(0, item(DeviceItem, 13));
        QCOMPARE(index.item(13), g0->child(0));
    }

    // Rows appended one after the other, each looked up at once (a fill, a batch of additions):
    // the answers stay those of a scan, also for an id appended twice.
    void appendsBetweenLookUps()
    {
        QStandardItemModel m;
        DeviceRowIndex index(&m, DeviceRowIndex::Shape::Tree);
        QStandardItem *g0 = item(GroupItem, 0), *g1 = item(GroupItem, 1);
        m.appendRow(g0);
        m.appendRow(g1);
        for (long id = 1; id <= 6; ++id) {
            (id % 2 ? g0 : g1)->appendRow(item(DeviceItem, id));
            QCOMPARE(index.item(id), scanTree(m, id));
            QCOMPARE(index.item(1), scanTree(m, 1));
        }
        g0->appendRow(item(ChannelItem, 9)); // not a device: nothing to find
        QVERIFY(!index.item(9));
        // Device 2 is under group 1; a second item of it under group 0 comes first.
        g0->appendRow(item(DeviceItem, 2));
        QCOMPARE(index.item(2), scanTree(m, 2));
        QCOMPARE(index.item(2)->parent(), g0);

        QStandardItemModel f;
        DeviceRowIndex flat(&f, DeviceRowIndex::Shape::Flat);
        for (long id : {1, 2, 1, 3}) {
            f.appendRow(QList<QStandardItem *>{item(DeviceItem, id), new QStandardItem});
            QCOMPARE(flat.rows(id).last(), f.rowCount() - 1);
        }
        QCOMPARE(flat.rows(1), (QList<int>{0, 2}));
        QCOMPARE(flat.item(1), f.item(0, 0));
        // An insertion before the end is read by a scan again.
        f.insertRow(0, QList<QStandardItem *>{item(DeviceItem, 3), new QStandardItem});
        QCOMPARE(flat.rows(3), (QList<int>{0, 4}));
    }

    void flatRowsFollowInsertsAndRemovals()
    {
        QStandardItemModel m;
        DeviceRowIndex index(&m, DeviceRowIndex::Shape::Flat);
        for (long id : {5, 6, 5, 7})
            m.appendRow(QList<QStandardItem *>{item(DeviceItem, id), new QStandardItem});
        QCOMPARE(index.rows(5), (QList<int>{0, 2}));
        QCOMPARE(index.item(5), m.item(0, 0));
        m.removeRow(0);
        QCOMPARE(index.rows(5), (QList<int>{1}));
        QCOMPARE(index.rows(7), (QList<int>{2}));
        m.insertRow(0, QList<QStandardItem *>{item(DeviceItem, 8), new QStandardItem});
        QCOMPARE(index.rows(7), (QList<int>{3}));
        QCOMPARE(index.item(8), m.item(0, 0));
        m.removeRows(0, m.rowCount());
        QVERIFY(index.rows(7).isEmpty());
        QVERIFY(!index.item(8));
    }
};

QTEST_MAIN(tst_devicerowindex)
#include "tst_devicerowindex.moc"
