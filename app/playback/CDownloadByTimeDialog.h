#pragma once
// Asks for the part of a device recording to download: a begin and an end inside the
// recording's span, the begin earlier than the end.

#include <QDateTime>
#include <QDialog>

#include "zabrel_client.h"

class QDateTimeEdit;
class QToolButton;

class CDownloadByTimeDialog : public QDialog
{
    Q_OBJECT

public:
    CDownloadByTimeDialog(Zabrel_RecordInfo *record, QWidget *parent = nullptr);

    QDateTime beginTime() const;
    QDateTime endTime() const;
    QDateTimeEdit *beginEdit() const { return m_begin; }
    QDateTimeEdit *endEdit() const { return m_end; }
    QToolButton *downloadButton() const { return m_ok; }

public slots:
    void onOK();
    void onCancel();

private:
    Zabrel_RecordInfo *m_record;
    QDateTimeEdit *m_begin;
    QDateTimeEdit *m_end;
    QToolButton *m_ok;
};
