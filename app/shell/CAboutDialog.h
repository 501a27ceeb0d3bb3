#pragma once
// The about box: the product logo, name, version, release date, support address and home page
// of version.txt, in the box-dialog frame with a close button.

#include "widgets/CBoxDialog.h"

class QLabel;
class QToolButton;

class CAboutDialog : public CBoxDialog
{
    Q_OBJECT

public:
    explicit CAboutDialog(QWidget *parent = nullptr);

    QLabel *valueLabel(const char *name) const;
    QToolButton *closeButton() const { return m_close; }

public slots:
    void onBtnClose();

private:
    QToolButton *m_close;
};
