#include "ClientUserName.h"

#include "ProgramFolder.h"

namespace {
constexpr int kMaxNameBytes = 63;
}

bool isAcceptableUserName(const QByteArray &name)
{
    if (name.isEmpty() || name.size() > kMaxNameBytes || name.startsWith('.'))
        return false;
    for (char c : name) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || u < 0x20 || u == 0x7f)
            return false;
    }
    // A leading dot already rules out "." and ".."; the name must also be valid UTF-8.
    return QString::fromUtf8(name).toUtf8() == name;
}

QString userFolderFor(const QByteArray &name, uint32_t accountType)
{
    QString parent;
    if (accountType == 0)
        parent = programFolder() + QStringLiteral("/data/users");
    else if (accountType == 1)
        parent = programFolder() + QStringLiteral("/data/cloudusers");
    else
        return QString();
    if (!isAcceptableUserName(name))
        return QString();
    const QString folder = parent + QLatin1Char('/') + QString::fromUtf8(name);
    return isPathInside(parent, folder) ? folder : QString();
}
