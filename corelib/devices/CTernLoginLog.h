#pragma once
// The maker's connection's log-in log, "TernConnectDeviceLog.txt" in the program folder.
// Every message is appended on its own; a file that cannot be opened drops the message.

#include <QByteArray>

namespace CTernLoginLog {
void append(const QByteArray &message);
}
