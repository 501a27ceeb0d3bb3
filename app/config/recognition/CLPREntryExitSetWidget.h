#pragma once
// "Entry Exit Set": whether the camera watches a car park's entry or exit, and its name
// (function 10).

#include "config/recognition/CLprConfigPage.h"
#include "config/recognition/LprRecords.h"

class QComboBox;
class QLineEdit;

class CLPREntryExitSetWidget : public CLprConfigPage
{
    Q_OBJECT

public:
    explicit CLPREntryExitSetWidget(QWidget *parent = nullptr);
    const LprEntryExitConfig &record() const { return m_record; }

protected:
    void showRecord() override;
    void storeForm() override;

private:
    LprEntryExitConfig m_record{};
    QComboBox *m_mode = nullptr;
    QLineEdit *m_name = nullptr;
};
