#include "CFileDialogEntries.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileSystemModel>
#include <QLocale>

namespace {

// The types Qt's icon provider gives a folder and a drive, looked up in its own context; Qt's
// catalogues leave them out, the program's catalogue holds them (a file's type, its MIME comment,
// is already in the program's language).
struct IconProviderType
{
    const char *source;
    const char *comment;
};
[[maybe_unused]] const IconProviderType kIconProviderTypes[] = {
    QT_TRANSLATE_NOOP3("QAbstractFileIconProvider", "Folder", "All other platforms"),
    {QT_TRANSLATE_NOOP("QAbstractFileIconProvider", "Drive"), nullptr},
};

} // namespace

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
    case Modified:
        return QLocale().toString(files->lastModified(entry), QLocale::ShortFormat);
    default:
        break;
    }
    return QIdentityProxyModel::data(index, role);
}
