#pragma once
// Loopback addresses of a benchmark run's own, so that the benchmarks run beside the tests and
// run commands of other checkouts. A service on a fixed port (the cloud's 15010), or a crowd of
// listeners and short connections that would use up the free ports of 127.0.0.1, goes to an
// address of its own in 127.0.0.0/8: 127.H.L.host, where H and L are the two bytes of
// LUNVIK_RUN_PORT_BASE (the run command's port base, which tells runs on one machine apart).
// Without a base, or when that address is taken, random addresses of 127.0.0.0/8 are tried.
// Ports on such an address are the fixed service port or free ones the kernel gives.

#include <QRandomGenerator>
#include <QString>
#include <QtGlobal>

#include <functional>

namespace bench {

// 127.H.L.host for the run's port base; empty without a usable base.
inline QString runBaseLoopback(int host)
{
    bool ok = false;
    const int base = qEnvironmentVariableIntValue("LUNVIK_RUN_PORT_BASE", &ok);
    if (!ok || base < 1 || base > 65535)
        return {};
    return QStringLiteral("127.%1.%2.%3").arg(base >> 8).arg(base & 255).arg(host);
}

// Calls bind with the run's own address, then with up to twenty random loopback addresses,
// until one binds; returns the address bound, or an empty text when none did.
inline QString bindRunLoopback(int host, const std::function<bool(const QString &)> &bind)
{
    const QString own = runBaseLoopback(host);
    if (!own.isEmpty() && bind(own))
        return own;
    QRandomGenerator *r = QRandomGenerator::global();
    for (int tries = 0; tries < 20; ++tries) {
        const QString address =
            QStringLiteral("127.%1.%2.%3").arg(r->bounded(1, 255)).arg(r->bounded(255)).arg(r->bounded(1, 255));
        if (bind(address))
            return address;
    }
    return {};
}

} // namespace bench
