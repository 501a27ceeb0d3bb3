#pragma once
// The alarm settings page (function page AlarmConfig): a tab widget with the one tab
// "Global Config" (CAlarmGlobalConfigWidget).

#include "widgets/CDropWidget.h"

class CAlarmGlobalConfigWidget;
class QTabWidget;

class CAlarmConfigWidget : public CDropWidget
{
    Q_OBJECT

public:
    explicit CAlarmConfigWidget(QWidget *parent = nullptr);

    CAlarmGlobalConfigWidget *globalConfig() const { return m_global; }

private:
    QTabWidget *m_tabs;
    CAlarmGlobalConfigWidget *m_global;
};
