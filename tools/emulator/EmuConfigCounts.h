#pragma once
// How often clients read and wrote each configuration record of a device (any channel), for
// tests that count the requests a page sends (control port: counts).

#include <cstdint>
#include <map>
#include <string>

namespace zvemu {

class EmuConfigCounts
{
public:
    void countRead(int32_t command) { ++m_reads[command]; }
    void countWrite(int32_t command) { ++m_writes[command]; }
    // "reads=<r> writes=<w>" of one command, or of all commands for command -1.
    std::string describe(int32_t command) const;

private:
    std::map<int32_t, uint64_t> m_reads;
    std::map<int32_t, uint64_t> m_writes;
};

} // namespace zvemu
