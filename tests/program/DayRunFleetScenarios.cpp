// The operator's day with a large fleet: 600 devices seeded by the run command's tools (kvseed
// fills the default group with the 512 devices a group holds and makes a group for the rest).

#include <functional>

#include <QAbstractItemModel>
#include <QSet>
#include <QTableView>
#include <QtTest>

#include "DayRunChecks.h"
#include "DayRunScenarios.h"
#include "devices/CDeviceTreeView.h"
#include "devices/DeviceTreeRoles.h"
#include "live/CRealPlayWidget.h"
#include "shell/CLunvikMainWidget.h"

namespace {
constexpr int kFleet = 600;

// The ids of the device items below `parent`, at any depth.
QSet<long> deviceIds(const QAbstractItemModel *model, const QModelIndex &parent = QModelIndex())
{
    QSet<long> ids;
    for (int r = 0; r < model->rowCount(parent); ++r) {
        const QModelIndex index = model->index(r, 0, parent);
        if (index.data(KindRole).toInt() == 1)
            ids.insert(long(index.data(IdRole).toLongLong()));
        else
            ids.unite(deviceIds(model, index));
    }
    return ids;
}

QSet<long> fleetIds()
{
    QSet<long> ids;
    for (long id = 1; id <= kFleet; ++id)
        ids.insert(id);
    return ids;
}
} // namespace

// Every seeded device is in the live page's device tree and in the Device Manager's table.
void DayRunScenarios::fleetIsInSight()
{
    pressHomeTile(QStringLiteral("Monitor"));
    CRealPlayWidget *page = livePage(0);
    QVERIFY(page);
    QTRY_VERIFY(page->isVisible());
    auto *tree = page->findChild<CDeviceTreeView *>();
    QVERIFY(tree);
    QTRY_COMPARE_WITH_TIMEOUT(deviceIds(tree->model()), fleetIds(), 30000);

    pressHomeTile(QStringLiteral("DeviceManager"));
    auto *table = mainWindow()->findChild<QTableView *>(QStringLiteral("AddedDeviceTable"));
    QVERIFY(table);
    QTRY_VERIFY(table->isVisible());
    const auto tableIds = [table] {
        QSet<long> ids;
        const QAbstractItemModel *model = table->model();
        for (int row = 0; row < model->rowCount(); ++row)
            ids.insert(long(model->index(row, 0).data(IdRole).toLongLong()));
        return ids;
    };
    QTRY_COMPARE_WITH_TIMEOUT(tableIds(), fleetIds(), 30000);
}
