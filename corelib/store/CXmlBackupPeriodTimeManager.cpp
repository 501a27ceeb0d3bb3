#include "CXmlBackupPeriodTimeManager.h"

#include <tinyxml2.h>

#include "XmlFileReading.h"

using tinyxml2::XMLElement;

int CXmlBackupPeriodTimeManager::loadFile(const char *path)
{
    if (!hasXmlPath(path))
        return XmlLoad_NoPath;
    m_weeks.clear();
    tinyxml2::XMLDocument document;
    const XMLElement *root = nullptr;
    if (const int loaded = loadXmlRoot(document, path, "BackupManager", &root); loaded != XmlLoad_Ok)
        return loaded;
    const XMLElement *weeks = root->FirstChildElement("Weeks");
    if (!weeks)
        return XmlLoad_Ok;
    for (const XMLElement *w = weeks->FirstChildElement("Week"); w; w = w->NextSiblingElement("Week")) {
        CXmlBackupWeek week;
        week.WeekNo = numberAttributeOr0(*w, "WeekNo");
        for (const XMLElement *p = w->FirstChildElement("Period"); p; p = p->NextSiblingElement("Period")) {
            week.periods.push_back({static_cast<int32_t>(week.periods.size()), numberAttributeOr0(*p, "Status"),
                                    numberAttributeOr0(*p, "StartTime"), numberAttributeOr0(*p, "EndTime")});
        }
        m_weeks.push_back(std::move(week));
    }
    return XmlLoad_Ok;
}
