#include "StoreOwner.h"

#include "CDataCenter.h"

StoreOwner StoreOwner::current()
{
    CDataCenter *facade = CDataCenter::instance();
    return StoreOwner{facade->userFolder(), facade->accountType()};
}
