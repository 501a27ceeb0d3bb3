/*
 * Stores and hands out a connection's callbacks under one mutex, so a callback and its user value
 * are read as the pair that one set call stored.
 */
#include "KeptCallbacks.h"

int32_t KeptCallbacks::set(int32_t kind, void *callback, void *user)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (kind == CallbackMessage) {
        m_message = callback;
        m_messageUser = user;
        return 1;
    }
    if (kind == CallbackDisconnect) {
        m_disconnect = reinterpret_cast<DisconnectCallBack>(callback);
        m_disconnectUser = user;
        return 1;
    }
    return kind;
}

DisconnectCallBack KeptCallbacks::disconnect(void **user)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (user)
        *user = m_disconnectUser;
    return m_disconnect;
}
