#include "EmuConfigCounts.h"

namespace zvemu {

namespace {
uint64_t countOf(const std::map<int32_t, uint64_t> &counts, int32_t command)
{
    if (command >= 0) {
        auto it = counts.find(command);
        return it == counts.end() ? 0 : it->second;
    }
    uint64_t total = 0;
    for (const auto &c : counts)
        total += c.second;
    return total;
}
} // namespace

std::string EmuConfigCounts::describe(int32_t command) const
{
    return "reads=" + std::to_string(countOf(m_reads, command))
           + " writes=" + std::to_string(countOf(m_writes, command));
}

} // namespace zvemu
