#pragma once
// The lighting controller page: title and firmware version, the sensors, the controller's clock
// and bus state, and the four channel widgets. It reads the settings (DeviceConfig_Lighting) when a
// controller is bound or a channel asks, saves a channel's change, and polls the sensors
// (DeviceConfig_LightingSensors) every 2 s on a timer. Every request has a buffer of its own; an answer is taken
// only for the request that named it and the device it was sent to.

#include <QWidget>
#include <list>
#include <memory>

#include "ObrinLightingRecords.h"

class CBallastChannelSetWidget;
class QLabel;
class QTimer;

class CBallastSetWidget : public QWidget
{
    Q_OBJECT
public:
    explicit CBallastSetWidget(QWidget *parent = nullptr);
    ~CBallastSetWidget() override;

    static constexpr int kPollMs = 2000;

    CBallastChannelSetWidget *channelWidget(int index) const { return m_channels[index]; }
    const Zabrel_EBM_CfgAll &settings() const { return m_settings; }
    const Zabrel_EBMSensorInfo &sensors() const { return m_sensors; }
    long boundDevice() const { return m_device; }
    int currentChannel() const { return m_currentChannel; }
    bool polling() const;
    bool loading() const;
    QLabel *label(const char *formName) const;

signals:
    void deviceChange(Zabrel_EBM_CfgAll *record);
    void showLoading();
    void hideLoading();

public slots:
    void save();
    void timerUpdate();
    void deviceChanged(long device, int channel);
    void onDeviceConfigUpdate(long device, int channel, int command, const char *data, int size, int result);
    void onDeviceConfigSaved(long device, int channel, int command, int result);
    void ballastSetUpdate(Zabrel_EBM_Cfg *cfg, int channelIndex, int clockOffset, int changeFlag);
    void updateBallastStatus();
    void refreshChannel(int channelIndex);
    void updateBallastStatusThread(bool on);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Request
    {
        long device;
        int command;
        std::unique_ptr<char[]> buffer;
    };

    void readSettings();
    void startPolling();
    void stopPolling();
    void pollOnce();
    void setClockOffset(qint64 offset);
    void showSensor(QLabel *value, QLabel *unit, int32_t reading, const QString &unitText, bool temperature);

    Zabrel_EBM_CfgAll m_settings{};
    Zabrel_EBMSensorInfo m_sensors{};
    CBallastChannelSetWidget *m_channels[4] = {};
    qint64 m_offset = 0;
    long m_device = 0;
    int m_currentChannel = -1;
    bool m_fahrenheit = false;
    QTimer *m_poll = nullptr;      // one sensor read every 2 s while polling
    QTimer *m_pollStart = nullptr; // polling starts 2 s after a settings answer
    QTimer *m_clock = nullptr;
    QWidget *m_overlay = nullptr;
    std::list<Request> m_requests; // gets and saves whose answer has not arrived
    QLabel *m_version = nullptr;
    QLabel *m_time = nullptr;
    QLabel *m_bus = nullptr;
    QLabel *m_values[5] = {};
    QLabel *m_units[5] = {};
};
