#pragma once
// The PTZ serial page (ConfigFunction_Ptz, DeviceConfig_Ptz): the protocol, the camera's address on the
// line and the line settings of the bound channel's entry. The whole record goes back, the
// other channels' entries and the protocol names as the device sent them. A binding without
// an entry in the record (the device itself, a channel above 63) leaves the page read-only.

#include "SerialPortRecords.h"
#include "pagekit/CConfigPageBase.h"

class CSerialLineFields;
class QComboBox;
class QLineEdit;
class QToolButton;

class CPTZConfig : public CConfigPageBase
{
    Q_OBJECT
public:
    explicit CPTZConfig(QWidget *parent = nullptr);
    ~CPTZConfig() override;

    QComboBox *protocolList() const { return m_protocol; }
    QLineEdit *addressEdit() const { return m_address; }
    CSerialLineFields *line() const { return m_line; }
    QToolButton *applyButton() const { return m_apply; }
    QToolButton *okButton() const { return m_ok; }
    QToolButton *cancelButton() const { return m_cancel; }

signals:
    void returnToMainPanel();

public slots:
    void onUpdateConfig(int command, long device, int channel, char *record, int valid) override;
    void onSaveConfig() override;
    void onApply();
    void onOK();
    void onAddressChanged(const QString &text);

private:
    PTZ_CONFIG_INFO *m_record = nullptr;
    QComboBox *m_protocol = nullptr;
    QLineEdit *m_address = nullptr;
    CSerialLineFields *m_line = nullptr;
    QToolButton *m_apply = nullptr;
    QToolButton *m_ok = nullptr;
    QToolButton *m_cancel = nullptr;
};
