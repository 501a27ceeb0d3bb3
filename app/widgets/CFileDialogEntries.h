#pragma once
// The entries of Qt's own file dialog in the program's language: Qt's file system model writes
// the dates and sizes of its details view in the system's locale; this proxy shows them in the
// locale the program set (QLocale::setDefault). The types of a folder and a drive come from the
// program's catalogue, which holds them in Qt's own context.

#include <QIdentityProxyModel>

class CFileDialogEntries : public QIdentityProxyModel
{
    Q_OBJECT

public:
    // The details view's columns of Qt's file system model.
    enum Column { Name, Size, Type, Modified };

    explicit CFileDialogEntries(QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
};
