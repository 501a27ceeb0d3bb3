#pragma once
// The real network calls: getaddrinfo, poll and recv.

#include "ICloudNetwork.h"

class CloudPosixNetwork : public ICloudNetwork
{
public:
    static CloudPosixNetwork *instance();

    bool resolve(const std::string &host, in_addr *address) override;
    int waitWritable(int fd, int ms) override;
    int waitReadable(int fd, int ms) override;
    ssize_t receive(int fd, char *buffer, size_t size) override;
};
