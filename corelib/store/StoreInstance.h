#pragma once
// The process-wide instance of a store: made on first use, also when two threads ask at once,
// and released on request. An open failure of a new store is reported after the lock is
// released. The owner (user folder, account type) is asked of the facade with the lock free.

#include <QMutex>
#include <QMutexLocker>

#include "StoreEvents.h"
#include "StoreOwner.h"

template <class Store> class StoreInstance
{
public:
    // `make` builds the store from its owner.
    template <class Make> Store *get(Make make)
    {
        {
            QMutexLocker lock(&m_lock);
            if (m_store)
                return m_store;
        }
        const StoreOwner owner = StoreOwner::current();
        DeferredStoreEvents events;
        QMutexLocker lock(&m_lock);
        if (!m_store)
            m_store = make(owner);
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
