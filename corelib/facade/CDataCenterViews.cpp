// The data facade's views and tours: forwarded to their stores, results as the exports give them.

#include "CDataCenter.h"

#include "CTourInfoManager.h"
#include "CViewProjectInfoManager.h"

std::optional<Zabrel_ProjectInfo> CDataCenter::findViewProject(const QByteArray &name) const
{
    return CViewProjectInfoManager::instance()->findProjectByName(name);
}

int32_t CDataCenter::addViewProject(const Zabrel_ProjectInfo &view)
{
    return CViewProjectInfoManager::instance()->insertProject(view);
}

std::optional<Zabrel_ProjectInfo> CDataCenter::firstViewProject()
{
    return CViewProjectInfoManager::instance()->firstProject();
}

std::optional<Zabrel_ProjectInfo> CDataCenter::nextViewProject()
{
    return CViewProjectInfoManager::instance()->nextProject();
}

std::optional<Zabrel_ProjectInfo> CDataCenter::getViewProject(uint32_t id) const
{
    return CViewProjectInfoManager::instance()->getProject(id);
}

int32_t CDataCenter::removeViewProject(uint32_t id)
{
    return CViewProjectInfoManager::instance()->deleteProject(id) ? 1 : 0;
}

bool CDataCenter::readViewProjects()
{
    return CViewProjectInfoManager::instance()->readAllProjects();
}

int32_t CDataCenter::tourCount() const
{
    return CTourInfoManager::instance()->tourCount();
}

std::optional<Zabrel_ProjectInfo> CDataCenter::firstTour()
{
    return CTourInfoManager::instance()->firstTour();
}

std::optional<Zabrel_ProjectInfo> CDataCenter::nextTour()
{
    return CTourInfoManager::instance()->nextTour();
}

std::optional<Zabrel_ProjectInfo> CDataCenter::getTour(uint32_t index) const
{
    return CTourInfoManager::instance()->getTour(index);
}

int32_t CDataCenter::appendTour(Zabrel_ProjectInfo *tour)
{
    return CTourInfoManager::instance()->insertTour(tour) ? 1 : 0;
}

int32_t CDataCenter::editTour(uint32_t index, const Zabrel_ProjectInfo &tour)
{
    return CTourInfoManager::instance()->updateTour(index, tour) ? 1 : 0;
}

int32_t CDataCenter::removeTour(uint32_t index)
{
    return CTourInfoManager::instance()->deleteTour(index) ? 1 : 0;
}

bool CDataCenter::readTours()
{
    return CTourInfoManager::instance()->readAllTours();
}
