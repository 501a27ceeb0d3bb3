#pragma once
// The version page: what the device reports about itself (DeviceConfig_VersionInfo), in the cloud layout or,
// for a device added by its UUID, the UUID layout with the UUID's QR code. It only shows.

#include <QHash>
#include <memory>

#include "SystemVersionRecord.h"
#include "pagekit/CConfigPageBase.h"

class QLabel;
class QToolButton;
class QrEncoder;

class CSystemVersion : public CConfigPageBase
{
    Q_OBJECT
public:
    explicit CSystemVersion(QWidget *parent = nullptr);
    ~CSystemVersion() override;

    // The value label of a row by its object name (tests).
    QLabel *value(const QString &name) const { return m_values.value(name); }
    QLabel *qrLabel() const { return m_qr; }

signals:
    void returnToMainPanel();

public slots:
    void onUpdateConfig(int command, long device, int channel, char *record, int valid) override;

private:
    void showQr(const QString &text);
    void setRowShown(const QString &name, bool shown);

    SYSTEM_VIRSION_INFO *m_record = nullptr;
    QHash<QString, QLabel *> m_values;
    QHash<QString, QLabel *> m_captions;
    QLabel *m_qr = nullptr;
    QToolButton *m_ok = nullptr;
    std::unique_ptr<QrEncoder> m_encoder;
};
