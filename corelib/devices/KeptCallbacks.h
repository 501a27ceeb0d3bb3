#pragma once
// The message and disconnect callbacks a connection keeps as SetCallBack gives them: kind 0
// the message callback, kind 1 the disconnect callback, each replacing the one before.

#include <mutex>

#include "DeviceConnectionTypes.h"

class KeptCallbacks
{
public:
    // 1 for kind 0 or 1; any other kind keeps nothing and is the result.
    int32_t set(int32_t kind, void *callback, void *user);
    // The disconnect callback and its user value (null when none is kept).
    DisconnectCallBack disconnect(void **user);

private:
    std::mutex m_mutex;
    void *m_message = nullptr;
    void *m_messageUser = nullptr;
    DisconnectCallBack m_disconnect = nullptr;
    void *m_disconnectUser = nullptr;
};
