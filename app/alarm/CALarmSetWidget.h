#pragma once
// The alarm linkage panel: the device tree on the left, one linkage tab per alarm type on the
// right (IO alarm, motion, blind, loss, video analyse).

#include <QWidget>

class CAlarmLinkWidget;
class CDeviceTreeWidget;
class QTabWidget;

class CALarmSetWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CALarmSetWidget(QWidget *parent = nullptr);

    QTabWidget *tabs() const { return m_tabs; }
    CAlarmLinkWidget *tab(int index) const { return m_links[index]; }

private:
    CDeviceTreeWidget *m_tree;
    QTabWidget *m_tabs;
    CAlarmLinkWidget *m_links[5];
};
