#include "CFileDialogEntries.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileSystemModel>
#include <QLocale>

CFileDialogEntries::CFileDialogEntries(QObject *parent)
    : QIdentityProxyModel(parent)
{
}

QVariant CFileDialogEntries::data(const QModelIndex &index, int role) const
{
    const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
    if (role != Qt::DisplayRole || !files || !index.isValid())
        return QIdentityProxyModel::data(index, role);
    const QModelIndex entry = mapToSource(index);
    switch (index.column()) {
    case Size:
        if (files->isDir(entry))
            break;
        return QLocale().formattedDataSize(files->size(entry));
    case Type:
        // Qt's catalogues do not translate it; a file's type (its MIME comment) is already in
        // the program's language.
        if (files->isDir(entry) && QIdentityProxyModel::data(index, role).toString() == QLatin1String("Folder"))
            return QCoreApplication::translate("CFileDialog", "Folder");
        break;
    case Modified:
        return QLocale().toString(files->lastModified(entry), QLocale::ShortFormat);
    default:
        break;
    }
    return QIdentityProxyModel::data(index, role);
}
