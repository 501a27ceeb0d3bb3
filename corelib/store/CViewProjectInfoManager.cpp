#include "CViewProjectInfoManager.h"

#include <cstring>

#include "IStoreHost.h"
#include "StoreInstance.h"
#include "StoreText.h"
#include "zabrel_api_init.h"
#include "zabrel_events.h"

namespace {
StoreInstance<CViewProjectInfoManager> s_instance;
}

CViewProjectInfoManager *CViewProjectInfoManager::instance()
{
    return s_instance.get([](const StoreOwner &owner) { return new CViewProjectInfoManager(owner.userFolder); });
}

void CViewProjectInfoManager::UnInstance()
{
    s_instance.release();
}

CViewProjectInfoManager::CViewProjectInfoManager(const QString &folder)
    : CProjectStore(QStringLiteral("view"), QStringLiteral("ProjectID"), QStringLiteral("ProjectID"))
{
    openIn(folder, QStringLiteral("view.db"),
           QStringLiteral("CREATE TABLE Projects (ID INTEGER PRIMARY KEY AUTOINCREMENT, ProjectID INTEGER, "
                          "Name VARCHAR(64) NOT NULL, WindowMode INTEGER NOT NULL, isValid INTEGER NOT NULL)"));
}

QString CViewProjectInfoManager::projectColumns() const
{
    return QStringLiteral("Name, WindowMode");
}

QVariantList CViewProjectInfoManager::projectValues(const Zabrel_ProjectInfo &record) const
{
    return {QString::fromUtf8(fieldText(record.View.Name, sizeof record.View.Name)), record.View.WndMode};
}

Zabrel_ProjectInfo CViewProjectInfoManager::readProjectRow(const QVariantList &row) const
{
    Zabrel_ProjectInfo record;
    std::memset(&record, 0, sizeof record);
    record.View.ID = row.at(0).toUInt();
    storeTextToField(record.View.Name, sizeof record.View.Name, row.at(1).toString().toUtf8());
    record.View.WndMode = row.at(2).toUInt();
    return record;
}

int32_t CViewProjectInfoManager::insertProject(const Zabrel_ProjectInfo &view)
{
    Zabrel_ProjectInfo copy = view;
    if (!insertRecord(copy))
        return -1;
    return static_cast<int32_t>(copy.View.ID);
}

std::optional<Zabrel_ProjectInfo> CViewProjectInfoManager::findProjectByName(const QByteArray &name) const
{
    if (name.isEmpty())
        return std::nullopt;
    return findFirst([&](const Zabrel_ProjectInfo &view) {
        return fieldText(view.View.Name, sizeof view.View.Name) == name;
    });
}

bool CViewProjectInfoManager::deleteProject(uint32_t id)
{
    std::optional<Zabrel_ProjectInfo> removed;
    if (!deleteRecord(id, &removed))
        return false;
    if (removed) // the record stays valid while the callback runs
        storeHost().notifyClient(ClientEvent_Media, MediaEvent_ViewRemoved, -1, -1, -1,
                                 reinterpret_cast<intptr_t>(&*removed), 0, 0);
    return true;
}
