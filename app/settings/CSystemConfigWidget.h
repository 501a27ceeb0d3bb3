#pragma once
// The local settings function page: a frame with one tab, the client's basic settings.

#include "widgets/CDropWidget.h"

class CSysBaseConfig;
class QTabWidget;

class CSystemConfigWidget : public CDropWidget
{
    Q_OBJECT

public:
    explicit CSystemConfigWidget(QWidget *parent = nullptr);

    QTabWidget *tabs() const { return m_tabs; }
    CSysBaseConfig *basicConfig() const { return m_basic; }

private:
    QTabWidget *m_tabs;
    CSysBaseConfig *m_basic;
};
