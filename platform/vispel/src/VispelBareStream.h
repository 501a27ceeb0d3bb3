#pragma once
// Bare H.264 input of a stream port: an Annex B elementary stream in pieces of any size is
// cut into access units, and each unit goes into the port as a frame of the private frame
// format, so the port decodes it like any other stream.

#include <cstdint>
#include <vector>

struct AVCodecParserContext;
struct AVCodecContext;

class VispelBareStream
{
public:
    VispelBareStream();
    ~VispelBareStream();
    VispelBareStream(const VispelBareStream &) = delete;
    VispelBareStream &operator=(const VispelBareStream &) = delete;

    // Cuts the bytes; every complete access unit is appended to out as a private frame.
    bool feed(const uint8_t *data, uint32_t length, std::vector<uint8_t> *out);
    // True when the unit holds an IDR slice or a sequence parameter set.
    static bool isKeyUnit(const uint8_t *data, uint32_t length);

private:
    AVCodecParserContext *m_parser = nullptr;
    AVCodecContext *m_context = nullptr;
};
