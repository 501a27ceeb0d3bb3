#pragma once
// Handles of things that live on a device link (streams, talks, plays): handle -> entry, and
// (login, the device's id) -> handle for the pushes. Not locked: the owner's mutex guards it.

#include <cstdint>
#include <functional>
#include <map>
#include <utility>

namespace carrow {

template <typename Entry> // Entry has int32_t login and uint32_t id
class HandleTable
{
public:
    void add(int32_t handle, const Entry &e)
    {
        m_entries[handle] = e;
        m_index[{e.login, e.id}] = handle;
    }
    Entry *find(int32_t handle)
    {
        auto it = m_entries.find(handle);
        return it == m_entries.end() ? nullptr : &it->second;
    }
    // The entry of a push, and its handle; null when none.
    Entry *findByDeviceId(int32_t login, uint32_t id, int32_t &handle)
    {
        auto it = m_index.find({login, id});
        if (it == m_index.end())
            return nullptr;
        handle = it->second;
        return find(handle);
    }
    bool take(int32_t handle, Entry &out)
    {
        auto it = m_entries.find(handle);
        if (it == m_entries.end())
            return false;
        out = it->second;
        m_index.erase({out.login, out.id});
        m_entries.erase(it);
        return true;
    }
    void forLogin(int32_t login, const std::function<void(Entry &)> &fn)
    {
        for (auto &e : m_entries)
            if (e.second.login == login)
                fn(e.second);
    }
    // Forgets every entry of a login, handing each to gone first.
    void dropLogin(int32_t login, const std::function<void(Entry &)> &gone = nullptr)
    {
        for (auto it = m_entries.begin(); it != m_entries.end();) {
            if (it->second.login != login) {
                ++it;
                continue;
            }
            if (gone)
                gone(it->second);
            m_index.erase({login, it->second.id});
            it = m_entries.erase(it);
        }
    }

private:
    std::map<int32_t, Entry> m_entries;
    std::map<std::pair<int32_t, uint32_t>, int32_t> m_index;
};

} // namespace carrow
