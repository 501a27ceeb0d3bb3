#pragma once
// Writes the frames of a private-format stream as an AVI file: one H.264 video stream and, when
// the stream carries audio, one PCM stream (G.711 A-law expanded to 16 bits). Layout in
// docs/record-files.md.

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

struct TrevelFrameInfo;

class CAviFileWriter
{
public:
    // Creates the file anew; null when it cannot be created.
    static CAviFileWriter *open(const char *path);
    // 0 when the frame was written or kept, -1 when it was refused.
    static int32_t addFrame(CAviFileWriter *writer, const uint8_t *frame, uint32_t length,
                            const TrevelFrameInfo *record);
    // Writes headers and index, closes the file and releases the writer: 0, or -1 for no writer
    // or a file that never saw a key frame.
    static int32_t finish(CAviFileWriter *writer);

    static constexpr uint32_t kHeaderBytes = 2048;
    static constexpr uint32_t kHeldEntries = 30000;
    static constexpr uint32_t kPendingBytes = 128;

private:
    CAviFileWriter() = default;
    ~CAviFileWriter();
    void writeChunk(const char tag[4], uint32_t flags, const uint8_t *prefix, uint32_t prefixLength,
                    const uint8_t *data, uint32_t length);
    void buildHeader(std::vector<uint8_t> *header) const;

    FILE *m_file = nullptr;
    uint32_t m_frameRate = 0;
    uint32_t m_width = 0;
    uint32_t m_height = 0;
    uint32_t m_samplesPerSecond = 0;
    uint32_t m_bitsPerSample = 0;
    bool m_hasVideo = false;
    bool m_hasAudio = false;
    uint32_t m_videoFrames = 0;
    std::string m_indexPath;
    std::vector<int16_t> m_audio;
    std::vector<uint8_t> m_entries; // held index entries, 16 bytes each
    uint32_t m_moviOffset = 4;
    std::vector<uint8_t> m_pending; // info packets waiting for the next other video frame
};
