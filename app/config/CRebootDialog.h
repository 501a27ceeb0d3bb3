#pragma once
// The question of the reboot page: "Whether to restart immediately?" with "Yes" and "No"; only
// "Yes" accepts it.

#include "widgets/CBoxDialog.h"

class QPushButton;

class CRebootDialog : public CBoxDialog
{
    Q_OBJECT
public:
    explicit CRebootDialog(QWidget *parent = nullptr);

    QPushButton *yesButton() const { return m_yes; }
    QPushButton *noButton() const { return m_no; }

private:
    QPushButton *m_yes = nullptr;
    QPushButton *m_no = nullptr;
};
