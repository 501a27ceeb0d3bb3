#pragma once
// The drag payload of the electronic map: it declares the formats "mydata" and "id" whether or
// not data was set under them, and carries the camera key ("<device id>_<channel>") under "id".

#include <QMimeData>
#include <QStringList>

class QListWidgetItem;

class MyMimeData : public QMimeData
{
    Q_OBJECT

public:
    MyMimeData();

    void setItem(QListWidgetItem *item) { m_item = item; }
    QListWidgetItem *item() const { return m_item; }

    bool hasFormat(const QString &format) const override;
    QStringList formats() const override;

private:
    QListWidgetItem *m_item = nullptr;
    QStringList m_formats;
};
