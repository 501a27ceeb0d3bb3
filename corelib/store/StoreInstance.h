#pragma once
// The process-wide instance of a store: made on first use, also when two threads ask at once,
// and released on request. An open failure of a new store is reported after the lock is
// released.

#include <QMutex>
#include <QMutexLocker>

#include "StoreEvents.h"

template <class Store> class StoreInstance
{
public:
    template <class Make> Store *get(Make make)
    {
        DeferredStoreEvents events;
        QMutexLocker lock(&m_lock);
        if (!m_store)
            m_store = make();
        return m_store;
    }

    void release()
    {
        QMutexLocker lock(&m_lock);
        delete m_store;
        m_store = nullptr;
    }

private:
    QMutex m_lock;
    Store *m_store = nullptr;
};
