#pragma once
// The common part of the face and plate detection pages: a detection page with a "Setting"
// button that asks for a fresh snapshot of the channel and an area dialog that opens on it.
// The button does nothing until a read has delivered the record; a picture opens the dialog
// only while the page is visible and the dialog is not.

#include "config/alarm/CDetectionAlarmPage.h"

class QDialog;

class CPictureDetectionPage : public CDetectionAlarmPage
{
    Q_OBJECT
public:
    QToolButton *settingButton() const { return m_setting; }

signals:
    // The page needs a current picture of the channel.
    void catchPicture();

public slots:
    void onBtnLprInfoSetting();
    void onUpdateCapturePic(const QString &path);

protected:
    CPictureDetectionPage(QWidget *parent, const Form &form, int command, int length, int linkageOffset);
    // The row of the setting button (grid row 1, after the alarm's switch) and the dialog it
    // opens; the dialog is kept from the enable switch.
    void buildSettingRow(const char *labelName, const char *labelText, const char *buttonName, QDialog *dialog);
    // Hands the picture to the dialog, which then opens.
    virtual void setDialogPicture(const QString &path) = 0;

private:
    QToolButton *m_setting = nullptr;
    QDialog *m_dialog = nullptr;
};
