/*
 * Holds three callback slots and one user pointer behind a mutex, so draw() returns a matching
 * pair.
 */
#include "CClientCallbacks.h"

#include <QMutex>
#include <QMutexLocker>

namespace {
QMutex g_mutex;
void *g_callbacks[3] = {nullptr, nullptr, nullptr};
void *g_user = nullptr;
} // namespace

bool CClientCallbacks::store(int32_t kind, void *callback, void *user)
{
    if (kind < 0 || kind > 2)
        return false;
    QMutexLocker lock(&g_mutex);
    g_callbacks[kind] = callback;
    // Replaces the pointer for all kinds: registering kind 1 also changes what draw() returns as
    // user.
    g_user = user;
    return true;
}

void CClientCallbacks::clear()
{
    QMutexLocker lock(&g_mutex);
    g_callbacks[0] = g_callbacks[1] = g_callbacks[2] = nullptr;
    g_user = nullptr;
}

CClientCallbacks::Draw CClientCallbacks::draw()
{
    QMutexLocker lock(&g_mutex);
    Draw d;
    d.callback = reinterpret_cast<ZabrelDrawCallback>(g_callbacks[0]);
    d.user = g_user;
    return d;
}
