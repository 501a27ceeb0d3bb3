#include "EmuClip.h"

#include <fstream>
#include <iterator>

namespace zvemu {

namespace {

// Position of the next start code (00 00 01) at or after from; size when none.
size_t nextStart(const std::vector<uint8_t> &d, size_t from)
{
    for (size_t i = from; i + 3 <= d.size(); ++i)
        if (d[i] == 0 && d[i + 1] == 0 && d[i + 2] == 1)
            return i;
    return d.size();
}

} // namespace

bool EmuClip::load(const std::string &path, int width, int height)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::vector<uint8_t> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    m_units.clear();
    m_width = width;
    m_height = height;
    Unit current;
    size_t pos = nextStart(data, 0);
    while (pos < data.size()) {
        size_t nal = pos + 3;
        size_t next = nextStart(data, nal);
        // A four-byte start code leaves its leading zero at the end of the previous NAL.
        size_t end = next;
        if (end < data.size() && end > nal && data[end - 1] == 0)
            --end;
        size_t begin = (pos > 0 && data[pos - 1] == 0) ? pos - 1 : pos;
        uint8_t type = nal < data.size() ? (data[nal] & 0x1F) : 0;
        if (type == 9 && !current.bytes.empty()) {
            m_units.push_back(std::move(current));
            current = Unit();
        }
        if (type == 5)
            current.key = true;
        current.bytes.insert(current.bytes.end(), data.begin() + static_cast<std::ptrdiff_t>(begin),
                             data.begin() + static_cast<std::ptrdiff_t>(end));
        pos = next;
    }
    if (!current.bytes.empty())
        m_units.push_back(std::move(current));
    // The loop starts on a key frame.
    while (!m_units.empty() && !m_units.front().key)
        m_units.erase(m_units.begin());
    return !m_units.empty();
}

} // namespace zvemu
