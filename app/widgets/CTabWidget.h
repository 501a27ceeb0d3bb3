#pragma once
// A tab widget whose tab bar is reachable from outside (the playback page switches off its
// scroll buttons).

#include <QTabWidget>

class CTabWidget : public QTabWidget
{
    Q_OBJECT

public:
    using QTabWidget::QTabWidget;

    QTabBar *getTabBar() const { return tabBar(); }
};
