/*
 * Turns stream frames into AVI chunks while recording and completes the file at the end. Opening
 * reserves a zeroed header area; each accepted frame is then appended as a chunk and noted in an
 * index, which spills to a side file when it grows long. Finishing writes the real header over the
 * reserved area, since frame count, picture size and the presence of audio are known only then,
 * and appends the index. The writer is created by open and released by finish, and must not be
 * used after that.
 */
#include "CAviFileWriter.h"

#include <cstring>

#include "Trevel.h"
#include "VispelG711.h"

namespace {

// Low byte first, the order RIFF files use, whatever the byte order of the computer.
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
void putTag(std::vector<uint8_t> &b, const char *tag)
{
    b.insert(b.end(), tag, tag + 4);
}
uint32_t be32(const uint8_t *p)
{
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}
// Leaves the position at the end of the file; finish relies on this when it adds its padding byte.
int64_t fileLength(FILE *f)
{
    std::fseek(f, 0, SEEK_END);
    return std::ftell(f);
}

} // namespace

CAviFileWriter::~CAviFileWriter()
{
    if (m_file)
        std::fclose(m_file);
}

CAviFileWriter *CAviFileWriter::open(const char *path)
{
    if (!path || !*path)
        return nullptr;
    FILE *f = std::fopen(path, "wb+");
    if (!f)
        return nullptr;
    auto *writer = new CAviFileWriter;
    writer->m_file = f;
    // Must be exactly as long as what buildHeader produces, because finish writes that over it and
    // the first chunk follows at once.
    const std::vector<uint8_t> placeholder(kHeaderBytes, 0);
    std::fwrite(placeholder.data(), 1, placeholder.size(), f);
    writer->m_indexPath = std::string(path) + ".idx";
    std::remove(writer->m_indexPath.c_str()); // a side file left by an earlier, unfinished recording
    writer->m_audio.reserve(1024);
    return writer;
}

// Appends one chunk, an 8-byte head and then prefix and data as a single body, and adds its
// 16-byte index entry: tag, flags, offset, size.
void CAviFileWriter::writeChunk(const char tag[4], uint32_t flags, const uint8_t *prefix, uint32_t prefixLength,
                                const uint8_t *data, uint32_t length)
{
    const uint32_t size = prefixLength + length;
    std::vector<uint8_t> head;
    putTag(head, tag);
    put32(head, size);
    std::fseek(m_file, 0, SEEK_END);
    std::fwrite(head.data(), 1, head.size(), m_file);
    if (prefixLength)
        std::fwrite(prefix, 1, prefixLength, m_file);
    if (length)
        std::fwrite(data, 1, length, m_file);

    putTag(m_entries, tag);
    put32(m_entries, flags);
    put32(m_entries, m_moviOffset);
    put32(m_entries, size);
    // Offsets count from the "movi" tag, so the first chunk is at 4. With a body of 100 bytes the
    // next is at 4 + 100 + 8 = 112.
    m_moviOffset += size + 8;
    // Bounds memory in long recordings: at 30000 entries (480000 bytes) the held ones are appended
    // to the side file and the list starts afresh.
    if (m_entries.size() / 16 >= kHeldEntries) {
        if (FILE *idx = std::fopen(m_indexPath.c_str(), "ab")) {
            std::fwrite(m_entries.data(), 1, m_entries.size(), idx);
            std::fclose(idx);
        }
        m_entries.clear();
    }
}

int32_t CAviFileWriter::addFrame(CAviFileWriter *w, const uint8_t *frame, uint32_t length,
                                 const TrevelFrameInfo *record)
{
    // More than 16 bytes are required because the code below reads header bytes up to frame[11]
    // and strips up to 16 of them without further tests.
    if (!w || !frame || !record || length <= 16)
        return -1;
    // Info packets make no chunk of their own. They wait and are put in front of the next chunk
    // that is neither key frame nor audio. A packet that would bring the held bytes to 128 or more
    // is dropped together with those already waiting.
    if (be32(frame) == 0x000001F9) {
        if (w->m_pending.size() + length < kPendingBytes)
            w->m_pending.insert(w->m_pending.end(), frame, frame + length);
        else
            w->m_pending.clear();
        return 0;
    }

    enum { Key, Other, Audio, Foreign } kind;
    const uint8_t *payload = frame;
    uint32_t payloadLength = length;
    uint8_t keyPrefix[8] = {0x00, 0x00, 0x00, 0xFD, 0, 0, 0, 0};
    if (record->frameType == TrevelVideo && record->videoFrameType == 0) {
        kind = Key;
        w->m_hasVideo = true;
        w->m_frameRate = frame[5] & 31;
        // Ten-bit values in units of 8 pixels: two high bits from frame[4], eight low bits from
        // frame[6] or frame[7]. With the high bits 0, frame[6] = 240 gives 1920 and frame[7] = 135
        // gives 1080.
        w->m_width = ((uint32_t((frame[4] >> 4) & 3) << 8) + frame[6]) * 8;
        w->m_height = ((uint32_t((frame[4] >> 6) & 3) << 8) + frame[7]) * 8;
        // The 16-byte key frame header is replaced by an 8-byte prefix: four fixed bytes, then
        // bytes 8 to 11 of the original header.
        std::memcpy(keyPrefix + 4, frame + 8, 4);
        payload = frame + 16;
        payloadLength = length - 16;
        ++w->m_videoFrames;
    } else if (record->frameType == TrevelVideo) {
        kind = Other;
        payload = frame + 8;
        payloadLength = length - 8;
        ++w->m_videoFrames;
    } else if (record->frameType == TrevelAudio) {
        kind = Audio;
        // One A-law byte is one sample, so a 168-byte frame less its 8-byte header gives 160
        // samples and a chunk of 320 bytes.
        const uint32_t samples = length - 8;
        w->m_audio.resize(samples);
        VispelG711::decodeAlaw(frame + 8, int32_t(samples), w->m_audio.data());
        w->m_hasAudio = true;
        w->m_bitsPerSample = record->bitsPerSample;
        w->m_samplesPerSecond = record->samplesPerSecond;
    } else {
        kind = Foreign;
    }
    // No chunk is written before the first key frame, so the video begins with a picture that
    // needs no earlier one.
    if (!w->m_hasVideo)
        return -1;

    switch (kind) {
    case Key:
        w->writeChunk("00dc", 0x10, keyPrefix, 8, payload, payloadLength);
        break;
    case Audio:
        w->writeChunk("01wb", 0, nullptr, 0, reinterpret_cast<const uint8_t *>(w->m_audio.data()),
                      uint32_t(w->m_audio.size() * 2));
        break;
    case Other:
    case Foreign:
        w->writeChunk("00dc", 0, w->m_pending.data(), uint32_t(w->m_pending.size()), payload, payloadLength);
        w->m_pending.clear();
        break;
    }
    return 0;
}

// Needs m_frameRate above 0, as it divides by it; finish makes sure of that. The list sizes are
// constants that must match the fields written: 192 bytes with video alone, 100 more for the audio
// stream's list.
void CAviFileWriter::buildHeader(std::vector<uint8_t> *out) const
{
    std::vector<uint8_t> &h = *out;
    h.clear();
    // RIFF size and movi size are filled in by finish().
    putTag(h, "RIFF");
    put32(h, 0);
    putTag(h, "AVI ");
    putTag(h, "LIST");
    put32(h, m_hasAudio ? 292 : 192);
    putTag(h, "hdrl");
    putTag(h, "avih");
    put32(h, 56);
    put32(h, 1000000 / m_frameRate);
    put32(h, 50000);
    put32(h, 0);
    put32(h, 0x910);
    put32(h, m_videoFrames);
    put32(h, 0);
    put32(h, m_hasAudio ? 2 : 1);
    put32(h, 1048576);
    put32(h, m_width);
    put32(h, m_height);
    for (int i = 0; i < 4; ++i)
        put32(h, 0);

    putTag(h, "LIST");
    put32(h, 116);
    putTag(h, "strl");
    putTag(h, "strh");
    put32(h, 56);
    putTag(h, "vids");
    putTag(h, "H264");
    put32(h, 0);
    put16(h, 0);
    put16(h, 0);
    put32(h, 0);
    put32(h, 1000);
    // Together with the 1000 above this is the rate as a fraction: 25 becomes 25000/1000, while 30
    // is written as 29970/1000, that is 29.97.
    put32(h, m_frameRate == 30 ? 29970 : m_frameRate * 1000);
    put32(h, 0);
    put32(h, m_videoFrames);
    put32(h, 1048576);
    put32(h, 0xFFFFFFFF);
    put32(h, 0);
    put16(h, 0);
    put16(h, 0);
    put16(h, uint16_t(m_width));
    put16(h, uint16_t(m_height));
    putTag(h, "strf");
    put32(h, 40);
    put32(h, 40);
    put32(h, m_width);
    put32(h, m_height);
    put16(h, 1);
    put16(h, 24);
    putTag(h, "H264");
    put32(h, m_width * m_height * 3);
    for (int i = 0; i < 4; ++i)
        put32(h, 0);

    if (m_hasAudio) {
        const uint16_t blockAlign = uint16_t(m_bitsPerSample / 8);
        putTag(h, "LIST");
        put32(h, 92);
        putTag(h, "strl");
        putTag(h, "strh");
        put32(h, 56);
        putTag(h, "auds");
        put32(h, 1);
        put32(h, 0);
        put16(h, 0);
        put16(h, 0);
        put32(h, 0);
        put32(h, 2);
        put32(h, 16000);
        put32(h, 0);
        put32(h, 3791);
        put32(h, 960);
        put32(h, 0xFFFFFFFF);
        put32(h, 2);
        for (int i = 0; i < 4; ++i)
            put16(h, 0);
        putTag(h, "strf");
        put32(h, 16);
        put16(h, 1);
        put16(h, 1);
        put32(h, m_samplesPerSecond);
        put32(h, uint32_t(blockAlign) * m_samplesPerSecond);
        put16(h, blockAlign);
        put16(h, 16);
    }
    putTag(h, "JUNK");
    // Fills up to byte 2036 in both layouts: 220 + 1816 without audio, 320 + 1716 with it. The 12
    // bytes of the movi list head then end at 2048, where the chunks begin.
    put32(h, m_hasAudio ? 1716 : 1816);
    h.resize(2036, 0);
    putTag(h, "LIST");
    put32(h, 0);
    putTag(h, "movi");
}

int32_t CAviFileWriter::finish(CAviFileWriter *w)
{
    if (!w)
        return -1;
    // The rate is still 0 when no key frame has set it. The writer is released on this path too,
    // so the caller must not call again after -1.
    if (w->m_frameRate == 0) {
        delete w;
        return -1;
    }
    uint32_t sideLength = 0;
    if (FILE *idx = std::fopen(w->m_indexPath.c_str(), "rb")) {
        sideLength = uint32_t(fileLength(idx));
        std::fclose(idx);
    }
    const uint32_t indexSize = uint32_t(w->m_entries.size()) + sideLength;
    uint32_t end = uint32_t(fileLength(w->m_file));
    // The index has to start at an even offset; the padding byte counts as part of the movi list.
    if (end % 2) {
        std::fputc(0x30, w->m_file);
        ++end;
    }
    std::vector<uint8_t> header;
    w->buildHeader(&header);
    auto set32 = [&header](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            header[at + size_t(i)] = uint8_t(v >> (8 * i));
    };
    // The RIFF size leaves out its own first 8 bytes, which cancel against the 8-byte index head
    // not yet counted in end. The movi size counts from its tag at 2044.
    set32(4, end + indexSize);
    set32(2040, end - 2044);
    std::fseek(w->m_file, 0, SEEK_SET);
    std::fwrite(header.data(), 1, header.size(), w->m_file);

    std::fseek(w->m_file, 0, SEEK_END);
    std::vector<uint8_t> tail;
    putTag(tail, "idx1");
    put32(tail, indexSize);
    std::fwrite(tail.data(), 1, tail.size(), w->m_file);
    // The side file holds the older entries, so it goes before those still in memory to keep the
    // index in chunk order.
    if (FILE *idx = std::fopen(w->m_indexPath.c_str(), "rb")) {
        std::vector<uint8_t> block(51200);
        size_t got;
        while ((got = std::fread(block.data(), 1, block.size(), idx)) > 0)
            std::fwrite(block.data(), 1, got, w->m_file);
        std::fclose(idx);
    }
    std::fwrite(w->m_entries.data(), 1, w->m_entries.size(), w->m_file);
    const uint8_t zeros[16] = {};
    std::fwrite(zeros, 1, sizeof zeros, w->m_file);
    std::remove(w->m_indexPath.c_str());
    // The destructor closes the file.
    delete w;
    return 0;
}
