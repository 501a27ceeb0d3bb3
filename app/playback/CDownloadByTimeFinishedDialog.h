#pragma once
// Offered when a finished download by time's button is pressed again: show the file, download
// another range of the recording, or nothing.

#include <QDialog>

class QToolButton;

class CDownloadByTimeFinishedDialog : public QDialog
{
    Q_OBJECT

public:
    enum Choice { None = 0, OpenFilePath = 1, ContinueDownload = 2, Cancel = 3 };

    explicit CDownloadByTimeFinishedDialog(QWidget *parent = nullptr);

    int choice() const { return m_choice; }
    QToolButton *button(int choice) const;

public slots:
    void onOpenFileBtnClick();
    void onContinueDownloadBtnClick();
    void onCancel();

private:
    void choose(int choice);

    int m_choice = None;
    QToolButton *m_buttons[3];
};
