#include "CTourInfoManager.h"

#include <cstring>

#include "StoreInstance.h"
#include "StoreText.h"

namespace {
StoreInstance<CTourInfoManager> s_instance;
}

CTourInfoManager *CTourInfoManager::instance()
{
    return s_instance.get([](const StoreOwner &owner) { return new CTourInfoManager(owner.userFolder); });
}

void CTourInfoManager::UnInstance()
{
    s_instance.release();
}

CTourInfoManager::CTourInfoManager(const QString &folder)
    : CProjectStore(QStringLiteral("tour"), QStringLiteral("TourIndex"), QStringLiteral("ProjectIndex"))
{
    openIn(folder, QStringLiteral("tour.db"),
           QStringLiteral("CREATE TABLE Projects (ID INTEGER PRIMARY KEY AUTOINCREMENT, TourIndex INTEGER NOT NULL, "
                          "Name VARCHAR(64) NOT NULL, StayTime INTEGER NOT NULL, WindowMode INTEGER NOT NULL, "
                          "isValid INTEGER NOT NULL)"));
}

QString CTourInfoManager::projectColumns() const
{
    return QStringLiteral("Name, StayTime, WindowMode");
}

QVariantList CTourInfoManager::projectValues(const Zabrel_ProjectInfo &record) const
{
    return {QString::fromUtf8(fieldText(record.Tour.Name, sizeof record.Tour.Name)), record.Tour.StayTime,
            record.Tour.WndMode};
}

Zabrel_ProjectInfo CTourInfoManager::readProjectRow(const QVariantList &row) const
{
    Zabrel_ProjectInfo record;
    std::memset(&record, 0, sizeof record);
    record.Tour.Index = row.at(0).toUInt();
    storeTextToField(record.Tour.Name, sizeof record.Tour.Name, row.at(1).toString().toUtf8());
    record.Tour.StayTime = row.at(2).toUInt();
    record.Tour.WndMode = row.at(3).toUInt();
    return record;
}

bool CTourInfoManager::insertTour(Zabrel_ProjectInfo *tour)
{
    return tour && insertRecord(*tour);
}
