/*
 * Keeps one process-wide map from window handle to shared frame sink, locked around each access. A
 * lookup hands out its own shared_ptr, so a sink removed in the meantime lives on until that
 * caller lets go of it.
 */
#include "VispelSinkRegistry.h"

VispelSinkRegistry &VispelSinkRegistry::instance()
{
    static VispelSinkRegistry registry;
    return registry;
}

bool VispelSinkRegistry::add(uintptr_t handle, std::shared_ptr<ZabrelFrameSink> sink)
{
    if (handle == 0 || !sink)
        return false;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_sinks[handle] = std::move(sink);
    return true;
}

void VispelSinkRegistry::remove(uintptr_t handle)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_sinks.erase(handle);
}

std::shared_ptr<ZabrelFrameSink> VispelSinkRegistry::find(uintptr_t handle) const
{
    if (handle == 0)
        return nullptr;
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_sinks.find(handle);
    return it == m_sinks.end() ? nullptr : it->second;
}
