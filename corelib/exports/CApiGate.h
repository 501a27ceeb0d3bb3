#pragma once
// The gate every export passes: shut-down closes it, waits until the calls inside have left and
// only then frees what they use; a call that comes while it is closed does nothing and answers
// an error. Open from the start (calls before Init keep working as they always did) and opened
// again by Init.

#include "ZabrelClientError.h"

class CApiGate
{
public:
    // One export's stay inside the library; false when the gate was closed at the door.
    class Call
    {
    public:
        Call();
        ~Call();
        Call(const Call &) = delete;
        Call &operator=(const Call &) = delete;
        explicit operator bool() const { return m_entered; }

    private:
        bool m_entered;
    };

    static void open();
    // Closes the gate and waits (at most `timeoutMs`) until no call but the caller's own is
    // inside; false when some were still inside at the bound.
    static bool closeAndDrain(int timeoutMs);
    static bool isOpen();
    static int callsInside();
};

// The first line of an export: leaves with `failure` (nothing for a void export) while the
// library shuts down or after it has.
#define KV_API_ENTER(...)                                                                                              \
    const CApiGate::Call kvApiCall;                                                                                    \
    if (!kvApiCall)                                                                                                    \
    return __VA_ARGS__
