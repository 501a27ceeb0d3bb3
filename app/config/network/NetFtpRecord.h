#pragma once
// The FTP record (DeviceConfig_Ftp, 472 bytes): the server the device uploads its files to, the
// account or an anonymous log-in, the remote folder and the largest file it uploads.

#include <QString>
#include <cstdint>

struct NET_FTP_CONFIG_INFO
{
    uint8_t enable;
    uint8_t reserved1[3];
    char server[64];
    uint8_t reserved68[4];
    uint32_t port;
    char userName[64];
    char password[64];
    uint8_t anonymous;
    uint8_t reserved205[3];
    char remotePath[260];
    uint32_t maxFileMegabytes;
};
static_assert(sizeof(NET_FTP_CONFIG_INFO) == 472, "NET_FTP_CONFIG_INFO is 472 bytes");

namespace NetFtp {

struct Form
{
    bool enabled = false;
    QString server, port;
    bool anonymous = false;
    QString userName, password, maxFileLength, remotePath;
};
Form form(const NET_FTP_CONFIG_INFO &r);
// No check refuses a save; numbers that are no number are stored as 0, and the account is
// written also for an anonymous log-in.
void write(const Form &form, NET_FTP_CONFIG_INFO &r);

// The editors a state enables: the server, port, length, path and the anonymous box follow
// the enable box; the account needs a log-in that is not anonymous as well.
struct Enabled
{
    bool editors, account;
};
inline Enabled enabled(bool enable, bool anonymous)
{
    return Enabled{enable, enable && !anonymous};
}

} // namespace NetFtp
