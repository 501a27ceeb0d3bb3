#pragma once
// The operating-system calls of an exchange that take time or reach outside the process:
// the name lookup, the waits for a socket and the reads. The exchange takes them from here so
// that tests can pass quiet seconds without sleeping and resolve names without a name server.

#include <cstddef>
#include <string>

#include <netinet/in.h>
#include <sys/types.h>

class ICloudNetwork
{
public:
    virtual ~ICloudNetwork() = default;
    // The first IPv4 address of a host name; false when it has none.
    virtual bool resolve(const std::string &host, in_addr *address) = 0;
    // Waits at most `ms` for the socket: > 0 ready, 0 the wait passed, < 0 an error.
    virtual int waitWritable(int fd, int ms) = 0;
    virtual int waitReadable(int fd, int ms) = 0;
    // One read; what recv() returns.
    virtual ssize_t receive(int fd, char *buffer, size_t size) = 0;
};
