#pragma once
// Loopback addresses of a benchmark run's own, so that the benchmarks run beside the tests and
// run commands of other checkouts. A service on a fixed port (the cloud's 15010), or a crowd of
// listeners and short connections that would use up the free ports of 127.0.0.1, goes to an
// address of its own in 127.0.0.0/8: 127.H.L.host, where H and L are the two bytes of
// LUNVIK_RUN_PORT_BASE (the run command's port base, which tells runs on one machine apart).
// Without a base, or when that address is taken, random addresses of 127.0.0.0/8 are tried. A
// thousand devices that nobody answers take a block of the base's own (runBaseBlockLoopback).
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

// The index-th address of a thousand of the run's own (for devices nobody answers, which the
// library keeps one to an address): 127.H.L.1 to 127.H.L.254 for the port bases base to
// base + 3 in turn, so index 0 to 1015. Two run commands' bases are at least four apart (each
// holds the four ports from its own), so their blocks never meet. Empty without a usable base.
inline QString runBaseBlockLoopback(int index)
{
    bool ok = false;
    const int base = qEnvironmentVariableIntValue("LUNVIK_RUN_PORT_BASE", &ok);
    const int block = base + index / 254;
    if (!ok || base < 1 || index < 0 || index >= 4 * 254 || block > 65535)
        return {};
    return QStringLiteral("127.%1.%2.%3").arg(block >> 8).arg(block & 255).arg(index % 254 + 1);
}

// The index-th of a thousand addresses: the run's own block, or `fixed` (127.F.x.y) without a
// base.
inline QString thousandLoopback(int index, int fixed)
{
    const QString own = runBaseBlockLoopback(index);
    return own.isEmpty() ? QStringLiteral("127.%1.%2.%3").arg(fixed).arg(index / 250).arg(index % 250 + 1) : own;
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
