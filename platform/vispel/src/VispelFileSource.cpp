/*
 * Opens a local record file and hands it out as one stream in the private format. open() tells the
 * two kinds apart by the first 12 bytes; read() then copies raw files in pieces without regard to
 * frame boundaries, or puts a private header before each AVI video packet. Both kinds keep a byte
 * offset against the file size, which position() and seek() treat as a fraction.
 */
#include "VispelFileSource.h"

#include <cstdio>
#include <cstring>

#include "TrevelParser.h"
#include "VispelPrivateHeader.h"

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
}

namespace {
constexpr size_t kRawPiece = 64 * 1024;
}

std::unique_ptr<VispelFileSource> VispelFileSource::open(const std::string &path)
{
    if (path.empty() || path.find("://") != std::string::npos)
        return nullptr;
    FILE *f = std::fopen(path.c_str(), "rb");
    if (!f)
        return nullptr;
    uint8_t magic[12] = {};
    const size_t got = std::fread(magic, 1, sizeof magic, f);
    std::fseek(f, 0, SEEK_END);
    const int64_t size = std::ftell(f);
    std::fseek(f, 0, SEEK_SET);

    std::unique_ptr<VispelFileSource> source(new VispelFileSource);
    source->m_size = size;
    // A private-format file holds at least one whole frame header.
    const uint32_t header = got >= 4 ? TrevelParser::headerLengthAt(magic) : 0;
    if (header != 0 && size < int64_t(header)) {
        std::fclose(f);
        return nullptr;
    }
    if (header != 0) {
        source->m_kind = Kind::Raw;
        // The source owns the handle from here; the file was rewound, so the first read() gets the
        // header bytes again.
        source->m_file = f;
        return source;
    }
    std::fclose(f);
    // Bytes 4 to 7 hold the RIFF size and are not compared.
    if (got < 12 || std::memcmp(magic, "RIFF", 4) != 0 || std::memcmp(magic + 8, "AVI ", 4) != 0)
        return nullptr;

    // AVI: our own container layout, read by the AVI demuxer restricted to the local file.
    source->m_kind = Kind::Avi;
    AVDictionary *options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    AVFormatContext *ctx = avformat_alloc_context();
    ctx->protocol_whitelist = av_strdup("file");
    ctx->format_whitelist = av_strdup("avi");
    const std::string url = "file:" + path;
    const int rc = avformat_open_input(&ctx, url.c_str(), av_find_input_format("avi"), &options);
    av_dict_free(&options);
    if (rc < 0)
        return nullptr;
    // A failed open has already freed the context, so the source takes it only now; later returns
    // release it through the destructor.
    source->m_avi = ctx;
    if (avformat_find_stream_info(ctx, nullptr) < 0)
        return nullptr;
    for (unsigned i = 0; i < ctx->nb_streams; ++i) {
        const AVCodecParameters *par = ctx->streams[i]->codecpar;
        if (par->codec_type == AVMEDIA_TYPE_VIDEO
            && (par->codec_id == AV_CODEC_ID_H264 || par->codec_id == AV_CODEC_ID_HEVC)) {
            source->m_videoStream = int(i);
            source->m_width = par->width;
            source->m_height = par->height;
            const AVRational rate = ctx->streams[i]->avg_frame_rate;
            // Whole frames a second, kept within 1 to 31: 30000/1001 gives 29, 60 gives 31, and an
            // unknown rate leaves the default 25.
            if (rate.num > 0 && rate.den > 0)
                source->m_fps = std::max(1, std::min(31, int(rate.num / rate.den)));
            break;
        }
    }
    if (source->m_videoStream < 0)
        return nullptr;
    return source;
}

VispelFileSource::~VispelFileSource()
{
    if (m_file)
        std::fclose(m_file);
    if (m_avi)
        avformat_close_input(&m_avi);
}

bool VispelFileSource::read(std::vector<uint8_t> *out)
{
    if (m_kind == Kind::Avi)
        return readAviFrame(out);
    const size_t at = out->size();
    // Grown by a full piece, then cut to what was read: a file of 100000 bytes comes as 65536,
    // 34464 and then nothing, which returns false.
    out->resize(at + kRawPiece);
    const size_t got = std::fread(out->data() + at, 1, kRawPiece, m_file);
    out->resize(at + got);
    m_offset += int64_t(got);
    return got > 0;
}

bool VispelFileSource::readAviFrame(std::vector<uint8_t> *out)
{
    AVPacket *packet = av_packet_alloc();
    bool ok = false;
    while (av_read_frame(m_avi, packet) >= 0) {
        if (packet->stream_index != m_videoStream || packet->size <= 0) {
            av_packet_unref(packet);
            continue;
        }
        const uint8_t *data = packet->data;
        uint32_t size = uint32_t(packet->size);
        uint32_t timeWord = 0;
        // Key-frame chunks of our writer lead with 00 00 00 FD and the frame's time word.
        if (size > 8 && data[0] == 0 && data[1] == 0 && data[2] == 0 && data[3] == 0xFD) {
            std::memcpy(&timeWord, data + 4, 4);
            data += 8;
            size -= 8;
        }
        const bool key = (packet->flags & AV_PKT_FLAG_KEY) != 0;
        VispelPrivateHeader::append(out, key, uint32_t(m_width), uint32_t(m_height), uint32_t(m_fps), timeWord, data,
                                    size);
        // The demuxer gives -1 for an unknown position; the last offset then stands.
        if (packet->pos > 0)
            m_offset = packet->pos;
        av_packet_unref(packet);
        ok = true;
        break;
    }
    av_packet_free(&packet);
    return ok;
}

float VispelFileSource::position() const
{
    if (m_size <= 0)
        return 0.f;
    return std::min(1.f, float(double(m_offset) / double(m_size)));
}

bool VispelFileSource::seek(float position)
{
    position = std::max(0.f, std::min(1.f, position));
    // A byte target, not a frame boundary, so the next raw read may begin inside a frame.
    const int64_t target = int64_t(double(m_size) * double(position));
    if (m_kind == Kind::Raw) {
        if (std::fseek(m_file, long(target), SEEK_SET) != 0)
            return false;
        m_offset = target;
        return true;
    }
    // Seeking by byte keeps the target on the scale position() uses.
    if (av_seek_frame(m_avi, -1, target, AVSEEK_FLAG_BYTE) < 0)
        return false;
    m_offset = target;
    return true;
}
