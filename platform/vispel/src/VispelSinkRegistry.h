/*
 * A mutex-guarded table through which code that has only a window handle reaches the sink
 * registered for it.
 */
#pragma once
// Window handle -> frame sink, shared by every port.

#include <map>
#include <memory>
#include <mutex>

#include "zabrel_framesink.h"

class VispelSinkRegistry
{
public:
    static VispelSinkRegistry &instance();

    // Replaces a sink already stored under the handle.
    bool add(uintptr_t handle, std::shared_ptr<ZabrelFrameSink> sink);
    void remove(uintptr_t handle);
    std::shared_ptr<ZabrelFrameSink> find(uintptr_t handle) const;

private:
    mutable std::mutex m_mutex;
    std::map<uintptr_t, std::shared_ptr<ZabrelFrameSink>> m_sinks;
};
