#pragma once
// Follows the devices that the operator has just added by hand until their first log-in ends:
// when it fails, a toast says in words which device could not be reached and why (the device
// manager's row then only reads "Connect Device Failed"); when it succeeds nothing is shown.
// Each device is followed once; later changes of its state are the row's business alone.

#include <QObject>
#include <QSet>
#include <QString>

class CAddedDeviceWatch : public QObject
{
    Q_OBJECT

public:
    explicit CAddedDeviceWatch(QObject *parent = nullptr);

    void watch(long id);
    bool watching(long id) const { return m_ids.contains(id); }

    // The words of a failed first log-in of the device `name` at address:port, for the
    // library's result `status` (below 0).
    static QString failureText(const QString &name, const QString &address, int port, int status);

public slots:
    void onDeviceStatusChanged(long id, int status);

private:
    QSet<long> m_ids;
};
