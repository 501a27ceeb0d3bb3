#pragma once
// The file and folder choices of the configuration pages. Tests and screenshots answer them
// through hooks instead of the standard dialogs.

#include <QString>

class QWidget;

class ConfigFileDialogs
{
public:
    using OpenHook = QString (*)(const QString &caption, const QString &filter);
    using FolderHook = QString (*)(const QString &caption);

    // The chosen file, or empty when the operator cancelled.
    static QString openFile(QWidget *parent, const QString &caption, const QString &filter);
    // The chosen folder, or empty when the operator cancelled.
    static QString chooseFolder(QWidget *parent, const QString &caption);
    static void setHooks(OpenHook open, FolderHook folder);
};
