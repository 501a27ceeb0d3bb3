#include "playback/FolderOpener.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace FolderOpener {

namespace {
Opener &opener()
{
    static Opener current;
    return current;
}
} // namespace

bool showFile(const QString &file)
{
    if (file.isEmpty())
        return false;
    const QString folder = QFileInfo(file).absolutePath();
    if (!QDir(folder).exists())
        return false;
    if (opener())
        opener()(folder);
    else
        QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
    return true;
}

void setOpener(Opener replacement)
{
    opener() = std::move(replacement);
}

} // namespace FolderOpener
