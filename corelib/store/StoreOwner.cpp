#include "StoreOwner.h"

#include "IStoreHost.h"

StoreOwner StoreOwner::current()
{
    IStoreHost &host = storeHost();
    return StoreOwner{host.userFolder(), host.accountType()};
}
