/*
 * Copies the video of a raw record into an AVI without decoding it. Pieces of the file go through
 * the parser, and the usable video frames that come out are written as packets once a first key
 * frame has opened the output. AviOut owns the muxer and finishes the file in its destructor, so
 * the AVI is complete only after convert has returned.
 */
#include "VispelAviConverter.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "TrevelParser.h"

extern "C" {
#include <libavformat/avformat.h>
}

namespace {

class AviOut
{
public:
    ~AviOut()
    {
        // The trailer may only follow a header that was written, hence m_started; a start that
        // failed halfway still gets its file closed and its context freed.
        if (m_ctx) {
            if (m_started)
                av_write_trailer(m_ctx);
            avio_closep(&m_ctx->pb);
            avformat_free_context(m_ctx);
        }
    }
    bool start(const char *path, const TrevelFrameInfo &key)
    {
        if (avformat_alloc_output_context2(&m_ctx, av_guess_format("avi", nullptr, nullptr), "avi", nullptr) < 0)
            return false;
        AVStream *st = avformat_new_stream(m_ctx, nullptr);
        st->codecpar->codec_type = AVMEDIA_TYPE_VIDEO;
        st->codecpar->codec_id = key.codec == TrevelH265 ? AV_CODEC_ID_HEVC : AV_CODEC_ID_H264;
        st->codecpar->width = int(key.width);
        st->codecpar->height = int(key.height);
        // A key frame that carries no rate is taken as 25 frames a second.
        m_fps = key.frameRate ? int(key.frameRate) : 25;
        st->time_base = AVRational{1, m_fps};
        st->avg_frame_rate = AVRational{m_fps, 1};
        AVDictionary *options = nullptr;
        av_dict_set(&options, "protocol_whitelist", "file", 0);
        // The prefix makes FFmpeg take the rest as a local file name, even when the path itself
        // contains a colon.
        const std::string url = std::string("file:") + path;
        const int rc = avio_open2(&m_ctx->pb, url.c_str(), AVIO_FLAG_WRITE, nullptr, &options);
        av_dict_free(&options);
        if (rc < 0 || avformat_write_header(m_ctx, nullptr) < 0)
            return false;
        m_started = true;
        return true;
    }
    bool write(const TrevelFrameInfo &frame)
    {
        AVPacket *packet = av_packet_alloc();
        if (av_new_packet(packet, int(frame.payloadLength)) < 0) {
            av_packet_free(&packet);
            return false;
        }
        // The private header is skipped; only the payload belongs in the AVI.
        memcpy(packet->data, frame.frame + frame.headerLength, frame.payloadLength);
        packet->stream_index = 0;
        packet->pts = packet->dts = m_index++;
        packet->duration = 1;
        if (frame.videoFrameType == 0)
            packet->flags |= AV_PKT_FLAG_KEY;
        // Timestamps count frames, but writing the header may have changed the stream's time base,
        // so they are converted to the one now in force.
        av_packet_rescale_ts(packet, AVRational{1, m_fps}, m_ctx->streams[0]->time_base);
        const bool ok = av_interleaved_write_frame(m_ctx, packet) == 0;
        av_packet_free(&packet);
        return ok;
    }
    bool started() const { return m_started; }

private:
    AVFormatContext *m_ctx = nullptr;
    bool m_started = false;
    int m_fps = 25;
    int64_t m_index = 0;
};

} // namespace

namespace VispelAviConverter {

bool convert(const char *rawPath, const char *aviPath, VispelConvertCallback progress, void *user)
{
    FILE *in = std::fopen(rawPath, "rb");
    if (!in)
        return false;
    std::fseek(in, 0, SEEK_END);
    const long size = std::ftell(in);
    std::fseek(in, 0, SEEK_SET);
    TrevelParser parser(4 * 1024 * 1024);
    AviOut out;
    std::vector<uint8_t> piece(64 * 1024);
    long done = 0;
    bool ok = true;
    int lastPermille = -1;
    for (;;) {
        const size_t got = std::fread(piece.data(), 1, piece.size(), in);
        if (got == 0)
            break;
        done += long(got);
        parser.input(piece.data(), uint32_t(got));
        while (const TrevelFrameInfo *frame = parser.next()) {
            if (!frame->usable || frame->frameType != TrevelVideo)
                continue;
            if (!out.started()) {
                // Frames before the first key frame are dropped, since a decoder could not start
                // on them, and the key frame supplies the codec and size.
                if (frame->videoFrameType != 0)
                    continue;
                if (!out.start(aviPath, *frame)) {
                    ok = false;
                    break;
                }
            }
            ok = out.write(*frame) && ok;
        }
        // Scaled to 999 so that 1000 is left to mean success. For a file of 200000 bytes the first
        // 65536 give 327 and the last piece gives 999.
        const int permille = size > 0 ? int(int64_t(done) * 999 / size) : 0;
        if (progress && permille != lastPermille)
            progress(permille, user);
        lastPermille = permille;
        if (!ok)
            break;
    }
    std::fclose(in);
    // A record with no usable key frame never opened the output, and so counts as failed.
    ok = ok && out.started();
    if (progress)
        progress(ok ? 1000 : lastPermille, user);
    return ok;
}

} // namespace VispelAviConverter
