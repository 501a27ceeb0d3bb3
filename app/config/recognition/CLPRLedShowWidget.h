#pragma once
// A standing number on one line of the camera's LED screen: free places or an amount, the line
// and the interval (function 8). The plate camera panel offers the same settings; no window
// shows this page yet.

#include "config/recognition/CLprConfigPage.h"
#include "config/recognition/LprRecords.h"

class QComboBox;
class QLabel;
class QLineEdit;

class CLPRLedShowWidget : public CLprConfigPage
{
    Q_OBJECT

public:
    explicit CLPRLedShowWidget(QWidget *parent = nullptr);
    const LprLedShowConfig &record() const { return m_record; }

protected:
    void showRecord() override;
    void storeForm() override;

private:
    void onShowTypeChanged(int index);

    LprLedShowConfig m_record{};
    QComboBox *m_showType = nullptr;
    QComboBox *m_lineNo = nullptr;
    QLineEdit *m_interval = nullptr;
    QLineEdit *m_data = nullptr;
    QLabel *m_dataCaption = nullptr;
    QLabel *m_dataUnit = nullptr;
};
