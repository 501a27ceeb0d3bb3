#pragma once
// The maker's connection's log-in log, "TernConnectDeviceLog.txt" in the program folder.
// Every message is appended on its own; a file that cannot be opened drops the message. It is a
// bounded log (CBoundedLogFile): a device retrying its log-in has its repeated messages
// counted, and the file is rotated at its size limit with a few old files.

#include <QByteArray>

namespace CTernLoginLog {
void append(const QByteArray &message);
}
