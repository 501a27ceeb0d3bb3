/*
 * Translates the stored built-in group name and its numbered variants for display, and returns
 * other names unchanged. Results are for showing, not for storing or comparing.
 */
#include "GroupNameText.h"

#include <QCoreApplication>

namespace {

const QLatin1String kStoredDefault("Default Group");

} // namespace

QString GroupNameText::defaultGroup()
{
    return QCoreApplication::translate("GroupNameText", "Default Group");
}

QString GroupNameText::shown(uint32_t id, const QString &stored)
{
    return id == 0 ? defaultGroup() : shown(stored);
}

QString GroupNameText::shown(const QString &stored)
{
    if (stored == kStoredDefault)
        return defaultGroup();
    // " (N)" after the stored built-in name: a group the library made for its overflow.
    if (stored.startsWith(kStoredDefault) && stored.size() > kStoredDefault.size() + 3
        && stored.mid(kStoredDefault.size(), 2) == QLatin1String(" (") && stored.endsWith(QLatin1Char(')'))) {
        // "Default Group (2)" has 17 characters: the prefix takes 13, so one character from
        // position 15, "2", must parse as a number.
        bool number = false;
        stored.mid(kStoredDefault.size() + 2, stored.size() - kStoredDefault.size() - 3).toInt(&number);
        if (number)
            return defaultGroup() + stored.mid(kStoredDefault.size());
    }
    return stored;
}
