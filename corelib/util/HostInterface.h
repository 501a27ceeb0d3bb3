#pragma once
// This computer's network interface that the address services use: the first that is up,
// leaving out loopback interfaces unless nothing else is up.

#include <QByteArray>
#include <QList>

struct HostInterface
{
    struct Address
    {
        QByteArray address; // dotted IPv4 text
        QByteArray netmask;
    };
    QByteArray hardwareAddress; // "AA:BB:CC:DD:EE:FF"
    QList<Address> ipv4;        // its non-null IPv4 entries, in listed order
};

// False when no interface is up.
bool firstHostInterface(HostInterface *out);
