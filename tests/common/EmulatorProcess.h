#pragma once
// Test helper: runs the device emulator (zvemu from KV_TOOLS_DIR) on free loopback ports,
// waits for its ready line, talks to its control port and stops it.

#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <memory>

class EmulatorProcess
{
public:
    struct Device
    {
        int index = 0;
        QString address;
        quint16 port = 0;
    };

    EmulatorProcess();
    ~EmulatorProcess();

    // Starts the emulator with that many devices and channels, plus further arguments
    // (for example "--user", "admin:secret"). Waits up to timeoutMs for the ready line.
    bool start(int devices, int channels = 4, const QStringList &extra = {}, int timeoutMs = 30000);
    // Starts it again after kill(), on the same device, control and search ports.
    bool startAgain(int timeoutMs = 30000);
    // Ends the process at once (SIGKILL) and waits for it.
    void kill();
    bool running() const;
    qint64 processId() const;

    QString errorString() const { return m_error; }
    QList<Device> devices() const { return m_devices; }
    quint16 port(int device) const { return m_devices.value(device).port; }
    QString address(int device) const { return m_devices.value(device).address; }
    quint16 controlPort() const { return m_controlPort; }
    quint16 searchPort() const { return m_searchPort; }

    // Sends one control line and returns the answer line ("ok ..." or "error ...");
    // an empty text when the control port did not answer in time.
    QString command(const QString &line, int timeoutMs = 10000);
    bool ok(const QString &line) { return command(line).startsWith(QLatin1String("ok")); }

    static QString executable();

private:
    bool launch(const QStringList &args, int timeoutMs);

    std::unique_ptr<QProcess> m_process;
    QStringList m_args;
    QList<Device> m_devices;
    quint16 m_controlPort = 0;
    quint16 m_searchPort = 0;
    QString m_error;
};
