#pragma once
// The e-mail record (DeviceConfig_Email, and DeviceConfig_EmailTest for a test; 716 bytes): the SMTP server the
// device sends its alarm e-mails through, its account, the sender, recipient and subject.

#include <QString>
#include <cstdint>

struct NET_EMAIL_CONFIG_INFO
{
    uint8_t enable;
    uint8_t reserved1[3];
    char server[64];
    uint8_t reserved68[4];
    uint32_t port;
    char userName[64];
    char password[64];
    uint8_t reserved204[4];
    uint8_t secureConnection;
    char sender[64];
    char recipient[32]; // "none": no recipient
    uint8_t reserved305[288];
    char subject[64];
    uint8_t reserved657[59];
};
static_assert(sizeof(NET_EMAIL_CONFIG_INFO) == 716, "NET_EMAIL_CONFIG_INFO is 716 bytes");

namespace NetEmail {

struct Form
{
    bool enabled = false;
    QString server, port, userName, password;
    bool secureConnection = false;
    QString sender, recipient, subject;
};
Form form(const NET_EMAIL_CONFIG_INFO &r);
// No check refuses a save or a test; a port that is no number is stored as 0.
void write(const Form &form, NET_EMAIL_CONFIG_INFO &r);

// Which editors a state enables: the server, port and Test follow the enable box; the
// account, sender, recipient and subject need the secure-connection box as well.
struct Enabled
{
    bool server, secureBox, account;
};
Enabled enabled(bool enable, bool secureConnection);

// The status text of a test result: for the page's own device and channel or another.
QString testResultText(bool samePage, int result);

} // namespace NetEmail
