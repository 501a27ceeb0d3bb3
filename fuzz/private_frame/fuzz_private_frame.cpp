// The private frame format as streams and record files bring it: the parser takes the bytes in
// pieces (the first byte of the input sets their size) and hands out every frame it finds.

#include <algorithm>
#include <cstdint>

#include "TrevelParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const size_t piece = size_t(data[0]) * 64 + 1;
    TrevelParser parser(64 * 1024);
    for (size_t at = 1; at < size; at += piece) {
        if (!parser.input(data + at, uint32_t(std::min(piece, size - at))))
            break;
        while (const TrevelFrameInfo *frame = parser.next()) {
            volatile uint8_t sink = frame->length ? frame->frame[frame->length - 1] : 0;
            (void)sink;
        }
    }
    return 0;
}
