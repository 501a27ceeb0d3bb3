#pragma once
// Reads a local record file as a stream in the private frame format: raw record files as they
// are, AVI files of this system frame by frame (video only). Nothing but the local file is
// ever opened: the AVI demuxer runs with the "file" protocol alone and no other format.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct AVFormatContext;

class VispelFileSource
{
public:
    enum class Kind { Raw, Avi };

    // Null when the file cannot be read or is not one of our formats.
    static std::unique_ptr<VispelFileSource> open(const std::string &path);
    ~VispelFileSource();

    Kind kind() const { return m_kind; }
    // Appends the next piece of stream to out; false at the end of the file.
    bool read(std::vector<uint8_t> *out);
    // Position in the file, 0 to 1.
    float position() const;
    bool seek(float position);

private:
    VispelFileSource() = default;
    bool readAviFrame(std::vector<uint8_t> *out);

    Kind m_kind = Kind::Raw;
    FILE *m_file = nullptr;
    int64_t m_size = 0;
    int64_t m_offset = 0;
    AVFormatContext *m_avi = nullptr;
    int m_videoStream = -1;
    int m_width = 0;
    int m_height = 0;
    int m_fps = 25;
};
