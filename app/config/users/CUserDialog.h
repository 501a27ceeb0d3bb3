#pragma once
// The common part of the five device user dialogs: a box dialog prepared by the users page
// before every opening with the device, channel and operation it works for and a fresh copy of
// the page's user record. A dialog builds its request and hands it to sendRequest; the frame
// sends a copy of it, so the dialog may rebuild its request at once. The device's answer comes
// back through the page to the dialog's result slot.

#include <memory>

#include "UserManageRecords.h"
#include "widgets/CBoxDialog.h"

class QGridLayout;
class QHBoxLayout;
class QToolButton;

class CUserDialog : public CBoxDialog
{
    Q_OBJECT
public:
    explicit CUserDialog(QWidget *parent = nullptr);
    ~CUserDialog() override;

    long loginId() const { return m_loginId; }
    int channel() const { return m_channel; }
    int command() const { return m_command; }
    // The copy of the page's record taken at the last opening (null before the first).
    const _USER_MANAGE_INFO *info() const { return m_info.get(); }
    QToolButton *okButton() const { return m_ok; }
    QToolButton *cancelButton() const { return m_cancel; }

signals:
    void sendRequest(long device, int channel, int command, char *request, int length);

public slots:
    void onbtnCancel();

protected:
    // Keeps where requests go and copies the page's record; false for a null record.
    bool takeRecord(long loginId, int channel, int command, const char *userManageInfo);
    _USER_MANAGE_INFO *workingCopy() { return m_info.get(); }
    // The outer grid with the band kept free, and the centred OK and Cancel row at its foot.
    QGridLayout *formGrid();
    void createButtons(const char *context, const char *okName = "toolButtonOK", const char *okText = "OK");
    QHBoxLayout *buttonRow(const char *context);
    void send(int command, void *request, int length);
    // Toasts the device's result of the dialog's operation; a success closes the dialog.
    bool showResult(int result, const char *context, const char *success, const char *failed);

private:
    long m_loginId = -1;
    int m_channel = -1;
    int m_command = -1;
    std::unique_ptr<_USER_MANAGE_INFO> m_info;
    QToolButton *m_ok = nullptr;
    QToolButton *m_cancel = nullptr;
};
