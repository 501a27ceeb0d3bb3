/*
 * Builds the target from config.ini in the program folder at each call; without the settings it is
 * the limited broadcast address and the default search port.
 */
#include "SearchTarget.h"

#include "CIniFile.h"
#include "Carrow.h"
#include "ProgramFolder.h"

SearchTarget searchTarget()
{
    const CIniFile settings(programFolder() + QStringLiteral("/config.ini"));
    SearchTarget t;
    t.address =
        settings.value(QStringLiteral("Search/TargetAddress"), QStringLiteral("255.255.255.255")).toString().toLatin1();
    t.port = uint16_t(settings.value(QStringLiteral("Search/TargetPort"), int(CARROW_DEFAULT_SEARCH_PORT)).toInt());
    return t;
}
