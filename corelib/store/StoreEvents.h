#pragma once
// Client events and error-log lines that the stores raise.

#include <QString>
#include <QStringList>

#include <cstdint>

#include "ZabrelClientError.h"

// The facade's answer where a store it needs could not be opened or a row of it is damaged:
// "damaged store", never "user does not exist" or "group does not exist".
constexpr int32_t kStoreDamagedResult = ZabrelClient_StoreDamaged;

// Event (7, 1): a store could not open its database; the data is the driver's error text.
// Inside a DeferredStoreEvents scope on this thread the event waits for the scope's end.
void raiseDatabaseOpenFailed(const QString &errorText);

// Event (7, 3): a damaged database was moved aside and a new one started; the data is the
// damaged file's path, a line feed and the path of the kept copy (UTF-8). Deferred alike.
void raiseStoreDamaged(const QString &path, const QString &copy);

// Event (7, 4) and one line in the error log: damaged rows of the store file `path` (or of a
// device list file read in), mostly a stored password that does not decipher under this
// installation's key; `names` are the rows' names. The rows are used without the password.
// Nothing for no names. Deferred alike.
void raiseRowsDamaged(const QString &path, const QStringList &names);

// Event (7, 5) and one line in the error log: the store file `path` holds none of the rows it
// needs (a users.db without users). Deferred alike.
void raiseStoreEmpty(const QString &path);
// Event (7, 6): the device list was mended at loading; the data is one line per change (UTF-8):
// "moved", the number of devices and the name of the group they went into, "refused", the
// number of rows left out (a record cannot hold them) and their IDs, or "flagged", the number of
// listed rows that break the rule of a device row and their IDs, tab-separated. Deferred alike.
void raiseDeviceListMended(const QString &lines);

// Holds back the events of raiseDatabaseOpenFailed() on this thread until the outermost scope
// ends, so that no lock taken inside the scope is held while the client's callback runs.
// Declare it before the locks it must outlive.
class DeferredStoreEvents
{
public:
    DeferredStoreEvents();
    ~DeferredStoreEvents();
    DeferredStoreEvents(const DeferredStoreEvents &) = delete;
    DeferredStoreEvents &operator=(const DeferredStoreEvents &) = delete;
};

// One line in the library's error log.
void writeStoreLog(const QString &line);

// A trace line of a store: into the run's log when there is one, else dropped. Stores run on
// the library's own threads (loader, recording, overwrite), so they never write through qDebug,
// whose handler belongs to the host program and may be torn down or in use under them.
void noteStoreLine(const QString &line);
