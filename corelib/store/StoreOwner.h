#pragma once
// What a store opens with: the logged-in user's folder and account type, asked of the data
// facade. Stores ask it with none of their own locks held: the facade's shut-down takes each
// store's instance lock under the facade's, so the other order would close a cycle.

#include <cstdint>

#include <QString>

struct StoreOwner
{
    QString userFolder;
    uint32_t accountType = 0;

    // From the data facade (made on first use); never call with a store lock held.
    static StoreOwner current();
};
