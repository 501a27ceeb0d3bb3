#pragma once
// Client events and error-log lines that the stores raise.

#include <QString>

// Event (7, 1): a store could not open its database; the data is the driver's error text.
void raiseDatabaseOpenFailed(const QString &errorText);

// One line in the library's error log.
void writeStoreLog(const QString &line);
