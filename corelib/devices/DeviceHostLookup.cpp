/*
 * Turns a device address into dotted IPv4 text: dialAddress passes a dotted one through and sends
 * everything else to getaddrinfo, which blocks the calling thread until the lookup ends.
 */
#include "DeviceHostLookup.h"

#include <arpa/inet.h>
#include <netdb.h>

bool isDottedIpv4(const QByteArray &text)
{
    in_addr a{};
    return inet_pton(AF_INET, text.constData(), &a) == 1;
}

QByteArray resolveHost(const QByteArray &name)
{
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo *res = nullptr;
    if (name.isEmpty() || getaddrinfo(name.constData(), nullptr, &hints, &res) != 0 || !res)
        return QByteArray();
    char text[INET_ADDRSTRLEN] = {};
    // The cast holds because the hints limit the results to AF_INET.
    inet_ntop(AF_INET, &reinterpret_cast<sockaddr_in *>(res->ai_addr)->sin_addr, text, sizeof text);
    freeaddrinfo(res);
    return QByteArray(text);
}

QByteArray dialAddress(const QByteArray &address)
{
    return isDottedIpv4(address) ? address : resolveHost(address);
}
