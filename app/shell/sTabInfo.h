#pragma once
// One function page as the page table and the tab bar know it.

#include <QIcon>
#include <QMetaType>
#include <QPointer>
#include <QString>
#include <QWidget>

struct sTabInfo
{
    int id = -1;
    QString title;
    QIcon icon;
    bool closable = false;
    QPointer<QWidget> widget; // not owned
};

Q_DECLARE_METATYPE(sTabInfo)
