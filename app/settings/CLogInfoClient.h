#pragma once
// The "Client" tab of the log page: the logged-in user's own operation log from logs.db, a page
// of at most 128 entries at a time. The query runs at once on this thread and hands each entry
// over while it runs; the viewer only reads.

#include <QMetaObject>
#include <QWidget>

#include "zabrel_client.h"

class QComboBox;
class QDateTimeEdit;
class QStandardItemModel;
class QTableView;
class QToolButton;

class CLogInfoClient : public QWidget
{
    Q_OBJECT

public:
    explicit CLogInfoClient(QWidget *parent = nullptr);

    QDateTimeEdit *beginEdit() const { return m_beginEdit; }
    QDateTimeEdit *endEdit() const { return m_endEdit; }
    QComboBox *kindBox() const { return m_kindBox; }
    QToolButton *searchButton() const { return m_searchButton; }
    QToolButton *previousButton() const { return m_previousButton; }
    QToolButton *nextButton() const { return m_nextButton; }
    QStandardItemModel *model() const { return m_model; }

public slots:
    void onSearchLogInfo();
    void onSearchPreviousLogInfo();
    void onSearchNextLogInfo();
    void onQueryLogInfoResult(Zabrel_LogInfo entry);
    void ongetQueryLogInfoNumResult(int page, int count, int firstId, int lastId);
    void onChangeTypeItem(int index);
    void onChangeSubTypeItem(int index);
    void onBeginDateTimeChanged(const QDateTime &begin);
    void onEndDateTimeChanged(const QDateTime &end);
    void onClearLogInfo();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void query(int direction);
    QString deviceText(long device) const;

    QDateTimeEdit *m_beginEdit;
    QDateTimeEdit *m_endEdit;
    QComboBox *m_typeBox;
    QComboBox *m_kindBox;
    QToolButton *m_searchButton;
    QToolButton *m_previousButton;
    QToolButton *m_nextButton;
    QStandardItemModel *m_model;
    QTableView *m_table;
    QString m_userName;
};
