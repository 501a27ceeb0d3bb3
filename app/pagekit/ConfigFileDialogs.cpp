#include "ConfigFileDialogs.h"

#include "widgets/CFileDialog.h"

namespace {
ConfigFileDialogs::OpenHook s_open = nullptr;
ConfigFileDialogs::FolderHook s_folder = nullptr;
} // namespace

QString ConfigFileDialogs::openFile(QWidget *parent, const QString &caption, const QString &filter)
{
    if (s_open)
        return s_open(caption, filter);
    return CFileDialog::getOpenFileName(parent, caption, QStringLiteral("/"), filter);
}

QString ConfigFileDialogs::chooseFolder(QWidget *parent, const QString &caption)
{
    if (s_folder)
        return s_folder(caption);
    return CFileDialog::getExistingDirectory(parent, caption, QStringLiteral("/"));
}

void ConfigFileDialogs::setHooks(OpenHook open, FolderHook folder)
{
    s_open = open;
    s_folder = folder;
}
