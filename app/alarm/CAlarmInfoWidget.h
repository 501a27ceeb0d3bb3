#pragma once
// The alarm list page (function page AlarmInfo): a table over the model manager's alarm model,
// the count of unhandled out of all alarms on a button that marks them all handled, "Clear
// List", and a double-click on a status cell that turns the alarm handled or back. The rows
// belong to the model manager and live for the whole run; the page keeps none of them.

#include <QList>

#include "widgets/CDropWidget.h"

class QComboBox;
class QModelIndex;
class QTableView;
class QToolButton;

class CAlarmInfoWidget : public CDropWidget
{
    Q_OBJECT

public:
    explicit CAlarmInfoWidget(QWidget *parent = nullptr);

    // The largest number of alarm rows kept, as the client's basic settings last stored it.
    void setMaxAlarmInfoNum(int rows) { m_maxAlarmInfoNum = rows; }
    int maxAlarmInfoNum() const { return m_maxAlarmInfoNum; }
    // The six column widths of the table on a page pageWidth wide.
    static QList<int> columnWidths(int pageWidth);

    QTableView *table() const { return m_table; }
    QToolButton *countButton() const { return m_count; }
    QToolButton *clearButton() const { return m_clear; }
    QComboBox *logsNumber() const { return m_logsNumber; }

public slots:
    void onUpdateAlarmNum(int total, int unprocessed);
    void onProcessAllInfo();
    void onItemDoubleClicked(const QModelIndex &index);
    void onLogsNumChanged(int index);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QTableView *m_table;
    QToolButton *m_count;
    int m_maxAlarmInfoNum;
    QToolButton *m_clear;
    QComboBox *m_logsNumber;
};
