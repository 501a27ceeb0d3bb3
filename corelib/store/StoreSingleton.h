#pragma once
// The singleton of a store that other threads read without the loader mutex. When another user
// logs in the store is retired, not deleted: a thread that still holds the old pointer keeps
// reading a live object (whose caches are emptied), and the retired stores are deleted only
// when the library shuts down. Each generation opens its own named connection.

#include <functional>
#include <memory>
#include <vector>

#include <QMutex>
#include <QMutexLocker>
#include <QString>

#include "StoreEvents.h"
#include "StoreOwner.h"

template <typename Store> class StoreSingleton
{
public:
    // The current store; `make` builds one for its owner with the connection name it is given.
    // The owner is asked of the facade with the lock free (see StoreOwner.h).
    Store *get(const QString &connectionName, const std::function<Store *(const StoreOwner &, const QString &)> &make)
    {
        {
            QMutexLocker lock(&m_lock);
            if (m_current)
                return m_current;
        }
        const StoreOwner owner = StoreOwner::current();
        DeferredStoreEvents events; // an open failure is reported after the lock is released
        QMutexLocker lock(&m_lock);
        if (!m_current) {
            const QString name = m_generation == 0 ? connectionName
                                                   : QStringLiteral("%1-%2").arg(connectionName).arg(m_generation);
            ++m_generation;
            m_current = make(owner, name);
        }
        return m_current;
    }

    // Retires the current store after `forget` has emptied its memory.
    void retire(const std::function<void(Store &)> &forget)
    {
        QMutexLocker lock(&m_lock);
        if (!m_current)
            return;
        forget(*m_current);
        m_retired.emplace_back(m_current);
        m_current = nullptr;
    }

    // Deletes the current and every retired store (library shut-down).
    void destroyAll()
    {
        QMutexLocker lock(&m_lock);
        delete m_current;
        m_current = nullptr;
        m_retired.clear();
        m_generation = 0;
    }

private:
    QMutex m_lock;
    Store *m_current = nullptr;
    std::vector<std::unique_ptr<Store>> m_retired;
    int m_generation = 0;
};
