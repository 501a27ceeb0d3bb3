#pragma once
// The callbacks registered with Zabrel_Client_RegisterAllCallback: the draw callback (kind 0)
// and two that nothing calls (kinds 1 and 2), sharing one user pointer. The decode channels read
// the draw callback on the player's threads.

#include <cstdint>

#include "zabrel_api_init.h"

class CClientCallbacks
{
public:
    // false (nothing stored) for a kind other than 0, 1, 2.
    static bool store(int32_t kind, void *callback, void *user);
    static void clear();

    struct Draw
    {
        ZabrelDrawCallback callback = nullptr;
        void *user = nullptr;
    };
    // The draw callback and the user pointer, read together.
    static Draw draw();
};
