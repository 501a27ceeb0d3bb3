#pragma once
// A looped H.264 clip: the access units of an Annex B file, each marked key or not.

#include <cstdint>
#include <string>
#include <vector>

namespace zvemu {

class EmuClip
{
public:
    struct Unit
    {
        std::vector<uint8_t> bytes;
        bool key = false;
    };

    // Loads a file written with access unit delimiters (every unit starts with NAL type 9).
    bool load(const std::string &path, int width, int height);
    const std::vector<Unit> &units() const { return m_units; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    bool empty() const { return m_units.empty(); }

private:
    std::vector<Unit> m_units;
    int m_width = 0;
    int m_height = 0;
};

} // namespace zvemu
