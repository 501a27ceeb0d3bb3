#pragma once
// What the stores ask of the library above them: who is logged in, which program runs, the
// record settings their record index works with, and the client events they raise. The stores
// declare it and the data facade answers it, so that no store includes the facade.

#include <cstdint>
#include <vector>

#include <QString>
#include <QStringList>

struct Zabrel_ThessorInfo;

class IStoreHost
{
public:
    virtual ~IStoreHost() = default;

    // The logged-in user's folder and account type.
    virtual QString userFolder() const = 0;
    virtual uint32_t accountType() const = 0;
    // ZabrelClientType_* of the program that initialised the library.
    virtual int32_t clientType() const = 0;

    // The record disks in use now (those of the record-plan program in that program).
    virtual QStringList recordDisks() const = 0;
    // Every record disk of the settings: the main program's, then the record-plan program's.
    virtual QStringList settingDisks() const = 0;
    // Files the record plans as read from the store.
    virtual void fillPlans(const std::vector<Zabrel_ThessorInfo> &plans) = 0;

    // Calls the client's event callback with the values, on the caller's thread.
    virtual void notifyClient(int32_t eventClass, int32_t code, int32_t value1, int32_t value2, int32_t value3,
                              intptr_t data, int32_t value4, int32_t value5) = 0;
};

// The host of this process (the data facade's answers; while there is no facade, before the
// library starts or once it stops, no one is logged in); never call it with a store lock held.
IStoreHost &storeHost();
