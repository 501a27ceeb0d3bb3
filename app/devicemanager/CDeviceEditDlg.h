#pragma once
// The modal dialog that adds a device (by address, cloud serial or IPv6 address) or changes an
// added one. The device manager page keeps one and sets the device id before each opening
// (-1 adds); every show refills it. All storage goes through the facade; the models learn of
// the change from the facade's signals. The checks are DeviceInputRules.

#include <QString>

#include "widgets/CBoxDialog.h"

class QAbstractButton;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

class CDeviceEditDlg : public CBoxDialog
{
    Q_OBJECT

public:
    explicit CDeviceEditDlg(QWidget *parent = nullptr);

    void setDeviceId(int id) { m_deviceId = id; }
    int deviceId() const { return m_deviceId; }
    void setLoginType(int type);
    void initData();
    void setInputsEnabled(bool on);

    // The form, for tests and screenshots.
    QLineEdit *nameEdit() const { return m_name; }
    QLineEdit *addressEdit() const { return m_address; }
    QLineEdit *portEdit() const { return m_port; }
    QLineEdit *cloudIdEdit() const { return m_cloudId; }
    QLineEdit *ipv6Edit() const { return m_ipv6; }
    QLineEdit *userEdit() const { return m_user; }
    QLineEdit *passwordEdit() const { return m_password; }
    QComboBox *groupBox() const { return m_group; }
    QComboBox *loginTypeBox() const { return m_loginType; }
    QComboBox *vendorBox() const { return m_vendor; }
    QComboBox *deviceTypeBox() const { return m_deviceType; }
    QLineEdit *channelCountEdit() const { return m_channelCount; }
    QPushButton *saveAndContinueButton() const { return m_saveAndContinue; }
    QToolButton *acceptButton() const { return m_ok; }
    // True while a save waits for its answer.
    bool saving() const { return m_saving; }

public slots:
    void onAccept();
    bool onSaveDeviceInfo();
    void onCancel();
    void onSelectedLoginType(int index);
    void onAddrChanged(const QString &text);
    void onDeviceNameChanged(const QString &text);
    void onVendorChanged(int index);
    void onDeviceTypeChanged(int index);

signals:
    // A device added through the dialog (not an edit), with its new id.
    void deviceAdded(long id);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // Saves the form: false when refused at once, true when saved or when the answer is still to
    // come; finishSave takes the answer (closeAfter: OK, which closes on success).
    bool save(bool closeAfter);
    void finishSave(bool editing, int result, bool closeAfter);
    void showSaving(QAbstractButton *pressed);
    QLineEdit *addRow(QGridLayout *grid, int row, QLabel **label, const QString &text);
    void showRow(QLabel *label, QWidget *field, bool on);

    int m_deviceId = -1;
    int m_storedLoginType = 0;
    QString m_lastName;
    QLabel *m_addressLabel, *m_portLabel, *m_cloudLabel, *m_uidLabel, *m_ipv6Label, *m_vendorLabel, *m_deviceTypeLabel,
        *m_channelLabel;
    QLineEdit *m_name, *m_address, *m_port, *m_cloudId, *m_uid, *m_ipv6, *m_user, *m_password, *m_channelCount;
    QComboBox *m_group, *m_loginType, *m_vendor, *m_deviceType;
    QPushButton *m_saveAndContinue;
    QToolButton *m_ok, *m_cancel;
    bool m_saving = false;
    bool m_saved = false;
    QAbstractButton *m_savingButton = nullptr;
    QString m_savingCaption;
};
