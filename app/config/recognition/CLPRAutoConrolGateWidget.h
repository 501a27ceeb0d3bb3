#pragma once
// "Auto Control Gate": automatic control of the entry and of the exit gate (function 6).

#include "config/recognition/CLprConfigPage.h"
#include "config/recognition/LprRecords.h"

class QCheckBox;

class CLPRAutoConrolGateWidget : public CLprConfigPage
{
    Q_OBJECT

public:
    explicit CLPRAutoConrolGateWidget(QWidget *parent = nullptr);
    const LprAutoGateInfo &record() const { return m_record; }

protected:
    void showRecord() override;
    void storeForm() override;

private:
    LprAutoGateInfo m_record{};
    QCheckBox *m_entry = nullptr;
    QCheckBox *m_exit = nullptr;
};
