#pragma once
// The UART page (ConfigFunction_Uart, DeviceConfig_Uart): what the device's serial port is used for and its
// line settings. The record belongs to the whole device; an answer counts only for the bound
// channel all the same. No panel button offers it; the frame holds it under its function.

#include "SerialPortRecords.h"
#include "pagekit/CConfigPageBase.h"

class CSerialLineFields;
class QComboBox;
class QToolButton;

class cuartconfig : public CConfigPageBase
{
    Q_OBJECT
public:
    explicit cuartconfig(QWidget *parent = nullptr);
    ~cuartconfig() override;

    QComboBox *functionList() const { return m_function; }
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

private:
    UART_CONFIG_INFO *m_record = nullptr;
    QComboBox *m_function = nullptr;
    CSerialLineFields *m_line = nullptr;
    QToolButton *m_apply = nullptr;
    QToolButton *m_ok = nullptr;
    QToolButton *m_cancel = nullptr;
};
