#include "VispelBmpWriter.h"

#include <cstdio>
#include <vector>

namespace {
void put16(std::vector<uint8_t> &b, uint16_t v)
{
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}
void put32(std::vector<uint8_t> &b, uint32_t v)
{
    put16(b, uint16_t(v));
    put16(b, uint16_t(v >> 16));
}
} // namespace

namespace VispelBmpWriter {

bool write(const std::string &path, const uint8_t *bgr, int32_t stride, int32_t width, int32_t height)
{
    if (!bgr || width <= 0 || height <= 0)
        return false;
    const uint32_t rowBytes = (uint32_t(width) * 3 + 3) & ~3u;
    const uint32_t imageBytes = rowBytes * uint32_t(height);
    std::vector<uint8_t> header;
    header.reserve(54);
    header.push_back('B');
    header.push_back('M');
    put32(header, 54 + imageBytes);
    put32(header, 0);
    put32(header, 54);
    put32(header, 40);
    put32(header, uint32_t(width));
    put32(header, uint32_t(height));
    put16(header, 1);
    put16(header, 24);
    put32(header, 0);
    put32(header, imageBytes);
    put32(header, 2835);
    put32(header, 2835);
    put32(header, 0);
    put32(header, 0);

    // Written under a temporary name and renamed into place: whoever watches for the file never
    // reads a picture that is only half written, and a failed write leaves an older file as it was.
    const std::string part = path + ".part";
    FILE *f = std::fopen(part.c_str(), "wb");
    if (!f)
        return false;
    bool ok = std::fwrite(header.data(), 1, header.size(), f) == header.size();
    std::vector<uint8_t> row(rowBytes, 0);
    for (int32_t y = height - 1; ok && y >= 0; --y) {
        const uint8_t *src = bgr + size_t(y) * size_t(stride);
        std::copy(src, src + size_t(width) * 3, row.begin());
        ok = std::fwrite(row.data(), 1, rowBytes, f) == rowBytes;
    }
    ok = (std::fclose(f) == 0) && ok;
    ok = ok && std::rename(part.c_str(), path.c_str()) == 0;
    if (!ok)
        std::remove(part.c_str());
    return ok;
}

} // namespace VispelBmpWriter
