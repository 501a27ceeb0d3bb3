/*
 * Builds the header that precedes a frame's payload and writes both, header first, to a file or
 * into a caller's buffer. Both exported functions check their arguments, let build fill the header
 * and use the length it returns to place the payload.
 */
#include "PrivateFrameHeader.h"

#include <cstring>

#include "VispelPrivateHeader.h"
#include "zabrel_api_recordfiles.h"

namespace PrivateFrameHeader {

uint32_t build(const Zabrel_FrameInfo &frame, int32_t kind, uint32_t payloadLength, uint8_t *out)
{
    switch (kind) {
    case 0:
    case 1:
        return VispelPrivateHeader::buildVideo(out, kind == 0, frame.width, frame.height, uint32_t(frame.frameRate),
                                               VispelPrivateHeader::timeWord(frame.year, frame.month, frame.day,
                                                                             frame.hour, frame.minute, frame.second),
                                               payloadLength);
    case 2:
        out[0] = 0;
        out[1] = 0;
        out[2] = 1;
        out[3] = 0xFA;
        out[4] = 0x0E;
        out[5] = 0x02;
        // The payload length takes 16 bits with the low byte first; 320 bytes (0x140) give 0x40,
        // then 0x01.
        out[6] = uint8_t(payloadLength);
        out[7] = uint8_t(payloadLength >> 8);
        return kShortLength;
    default:
        return 0;
    }
}

} // namespace PrivateFrameHeader

int32_t AddPrivateHead(const Zabrel_FrameInfo *frame, int32_t kind, int32_t length, FILE *file)
{
    if (!file || !frame || length < 0 || (length > 0 && !frame->payload))
        return -2;
    uint8_t header[16];
    const uint32_t headerLength = PrivateFrameHeader::build(*frame, kind, uint32_t(length), header);
    // An unknown kind has header length 0, so its payload goes out on its own.
    if (headerLength)
        std::fwrite(header, 1, headerLength, file);
    if (length > 0)
        std::fwrite(frame->payload, 1, size_t(length), file);
    return 1;
}

int32_t AddPrivateHead1(const Zabrel_FrameInfo *frame, uint8_t *buffer, int32_t kind, int32_t length)
{
    if (!buffer || !frame || length < 0 || (length > 0 && !frame->payload))
        return -2;
    const uint32_t headerLength = PrivateFrameHeader::build(*frame, kind, uint32_t(length), buffer);
    // The payload starts right behind the header, at byte 8 for audio; the buffer must have room
    // for both.
    if (length > 0)
        std::memmove(buffer + headerLength, frame->payload, size_t(length));
    return 1;
}
