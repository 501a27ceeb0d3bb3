#include "ConfigRecordCopies.h"

#include <cstring>
#include <map>
#include <mutex>

namespace {

struct Store
{
    std::mutex mutex;
    std::map<uintptr_t, std::unique_ptr<uint8_t[]>> copies;
};

Store &store()
{
    static Store s;
    return s;
}

} // namespace

uintptr_t ConfigRecordCopies::keep(const void *record, int32_t length)
{
    if (!record)
        return 0;
    const size_t n = length > 0 ? size_t(length) : 0;
    // Never empty, so that every copy has an address of its own.
    std::unique_ptr<uint8_t[]> copy(new uint8_t[n > 0 ? n : 1]);
    if (n > 0)
        std::memcpy(copy.get(), record, n);
    const uintptr_t address = reinterpret_cast<uintptr_t>(copy.get());
    Store &s = store();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.copies.emplace(address, std::move(copy));
    return address;
}

std::unique_ptr<uint8_t[]> ConfigRecordCopies::take(uintptr_t address)
{
    Store &s = store();
    std::lock_guard<std::mutex> lock(s.mutex);
    auto it = s.copies.find(address);
    if (it == s.copies.end())
        return nullptr;
    std::unique_ptr<uint8_t[]> copy = std::move(it->second);
    s.copies.erase(it);
    return copy;
}

int ConfigRecordCopies::count()
{
    Store &s = store();
    std::lock_guard<std::mutex> lock(s.mutex);
    return int(s.copies.size());
}
