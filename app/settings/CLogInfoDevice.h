#pragma once
// The "Device" tab of the log page: one logged-in device's own log, asked page by page through
// the library (the entries arrive later, one signal each, then the page states). The page
// buttons follow the library's page states only while the filter stays as it was searched.

#include <QDateTime>
#include <QWidget>

#include "LogPageRules.h"
#include "zabrel_client.h"

class QComboBox;
class QDateTimeEdit;
class QStandardItemModel;
class QTableView;
class QToolButton;

class CLogInfoDevice : public QWidget
{
    Q_OBJECT

public:
    explicit CLogInfoDevice(QWidget *parent = nullptr);

    QComboBox *deviceBox() const { return m_deviceBox; }
    QComboBox *typeBox() const { return m_typeBox; }
    QDateTimeEdit *beginEdit() const { return m_beginEdit; }
    QDateTimeEdit *endEdit() const { return m_endEdit; }
    QToolButton *searchButton() const { return m_searchButton; }
    QToolButton *previousButton() const { return m_previousButton; }
    QToolButton *nextButton() const { return m_nextButton; }
    QStandardItemModel *model() const { return m_model; }
    QTableView *table() const { return m_table; }
    long deviceId() const { return m_deviceId; }

    void clearLogTable();

public slots:
    void onSearchDeviceLogInfo();
    void onDeviceLogInfoSearch(Zabrel_LogInfo entry, int count);
    void onSetBtnState(long device, int previous, int next);
    void onCurrenIndexDeviceName(int index);
    void onCurrenIndexType(int index);
    void onDateTimeChangedEnd(const QDateTime &end);
    void onDateTimeChangedBegin(const QDateTime &begin);
    void onSearchPreviousLogInfo();
    void onSearchNextLogInfo();
    // 0 before the log page rebuilds the device box, 1 after.
    void onUpdateDevicesInfo(int flag);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    LogPageRules::DeviceLogFilter currentFilter() const;
    void filterChanged();
    void setPageButtons(bool previous, bool next);
    void askPage(int direction);

    QTableView *m_table;
    QDateTimeEdit *m_beginEdit;
    QDateTimeEdit *m_endEdit;
    QComboBox *m_typeBox;
    QComboBox *m_deviceBox;
    QToolButton *m_previousButton;
    QToolButton *m_nextButton;
    LogPageRules::DeviceLogFilter m_searched;
    bool m_previousAllowed = false;
    bool m_nextAllowed = false;
    QStandardItemModel *m_model;
    QToolButton *m_searchButton;
    long m_deviceId = -1;
    bool m_deviceListReady = true;
};
