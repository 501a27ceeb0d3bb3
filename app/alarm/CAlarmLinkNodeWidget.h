#pragma once
// A tile of one alarm-link project: its title, a picture of its window layout that opens the
// project for editing, and a close button that asks to remove it.

#include <QWidget>

#include "AlarmLinkProject.h"

class CTourNodeWnd;
class QLabel;

class CAlarmLinkNodeWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CAlarmLinkNodeWidget(QWidget *parent = nullptr);

    void setProject(int index, const AlarmLinkSetInfo &project);
    QLabel *title() const { return m_title; }
    CTourNodeWnd *tile() const { return m_tile; }

signals:
    void edit(int index);
    void remove(int index);

public slots:
    void onEdit() { emit edit(m_index); }
    void onClose() { emit remove(m_index); }

private:
    int m_index = -1;
    QLabel *m_title;
    CTourNodeWnd *m_tile;
};
