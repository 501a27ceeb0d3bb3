#include "CloudText.h"

#include <climits>
#include <cstdlib>
#include <cstring>

namespace cloudtext {

std::string fieldText(const char *field, size_t size)
{
    const void *end = std::memchr(field, 0, size);
    return std::string(field, end ? static_cast<const char *>(end) - field : size);
}

size_t utf8CutLength(const std::string &text, size_t maxBytes)
{
    if (text.size() <= maxBytes)
        return text.size();
    size_t cut = maxBytes;
    // Step back over continuation bytes to the start of the character that does not fit.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    return cut;
}

bool copyToField(char *field, size_t size, const std::string &text)
{
    if (size == 0)
        return text.empty();
    const size_t n = utf8CutLength(text, size - 1);
    std::memcpy(field, text.data(), n);
    std::memset(field + n, 0, size - n);
    return n == text.size();
}

int toNumber(const char *text)
{
    if (!text)
        return 0;
    char *end = nullptr;
    const long v = std::strtol(text, &end, 10);
    if (end == text)
        return 0;
    if (v > INT_MAX)
        return INT_MAX;
    if (v < INT_MIN)
        return INT_MIN;
    return int(v);
}

} // namespace cloudtext
