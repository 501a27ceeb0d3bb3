#pragma once
// The digital channel status page (ConfigFunction_ChannelStatus, DeviceConfig_DecoderStatus, read only): for each
// digital channel of a recorder its name, largest and current resolution and connection state. Every
// showing reads the states again; Cancel is the only button shown.

#include "DigitalChannelStatusRecord.h"
#include "pagekit/CConfigPageBase.h"

class QStandardItemModel;
class QTableView;
class QToolButton;

class CDigitalChannelStatusConfig : public CConfigPageBase
{
    Q_OBJECT
public:
    explicit CDigitalChannelStatusConfig(QWidget *parent = nullptr);

    QTableView *table() const { return m_table; }
    QStandardItemModel *model() const { return m_model; }
    QToolButton *cancelButton() const { return m_cancel; }

signals:
    void returnToMainPanel();

public slots:
    void onUpdateConfig(int command, long device, int channel, char *record, int valid) override;
    void onSaveConfig() override;
    void onOK();
    void onApply();

private:
    void setChildrenEnabled(bool enabled);

    SDK_NetDecorderChnStatusAll *m_record = nullptr;
    QStandardItemModel *m_model = nullptr;
    QTableView *m_table = nullptr;
    QToolButton *m_cancel = nullptr;
};
