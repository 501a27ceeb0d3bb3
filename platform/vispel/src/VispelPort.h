#pragma once
// One player port: a source (stream bytes or a local file), a decode thread, play state and
// picture settings. The port object lives as long as the library; open and close only change
// its state. Callbacks run on the decode thread with no port lock held.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Vispel.h"
#include "VispelFramePool.h"
#include "VispelLatePolicy.h"
#include "VispelPictureProcessor.h"

struct AVCodecContext;
struct AVFrame;
struct AVPacket;
struct AVBufferPool;
struct TrevelFrameInfo;
class TrevelParser;
class VispelFileSource;

class VispelPort
{
public:
    explicit VispelPort(int32_t number);
    ~VispelPort();

    bool openStream(uint32_t bufferBytes);
    bool setStreamMode(int32_t mode);
    bool input(const uint8_t *data, uint32_t length);
    bool closeStream();
    bool openFile(const std::string &path);
    bool closeFile();

    bool play(uintptr_t window);
    bool stop();
    bool pause(bool paused);
    bool changeSpeed(int32_t step);
    bool stepForward();
    bool refresh();
    bool resetSource();
    bool setPlayPos(float position);
    float playPos() const;
    int64_t frameTime() const;
    int32_t queuedBytes() const;
    int32_t sourceRemain() const;
    int32_t lastError() const;
    void setLastError(int32_t error) const;
    bool setPlayOption(int32_t option);

    bool setDisplayRegion(const VispelRect *rect, bool enable);
    bool setColour(const VispelColour &colour);
    VispelColour colour() const;
    bool pictureSize(int32_t *width, int32_t *height) const;
    bool setDecodeMode(int32_t mode);
    bool setFluency(int32_t level);
    bool setRender(bool render);
    bool setPortOption(int32_t value);

    bool setSound(bool on);
    bool setVolume(uint16_t volume);
    uint16_t volume() const;

    bool catchPicture(const std::string &path);
    bool startDataRecord(const std::string &path);
    bool stopDataRecord();

    bool setDecodeCallback(VispelDecodeCallback callback, void *user);
    bool setDrawCallback(VispelDrawCallback callback, void *user);
    bool setInfoCallback(VispelInfoFrameCallback callback, void *user);
    bool setFileEndCallback(VispelFileEndCallback callback, void *user);
    bool setFileRefCallback(VispelFileRefCallback callback, void *user);

    VispelPortStats stats() const;

private:
    struct Chunk
    {
        std::vector<uint8_t> bytes;
        int64_t timeUs = 0;
        bool key = false; // starts with a key frame's header
    };
    enum class Source { None, Stream, File };

    bool startThread(Source source, uint32_t bufferBytes, std::unique_ptr<VispelFileSource> file);
    void stopThread();
    void run();
    // Takes queued input (or reads the file) into the parser; false when nothing came.
    bool feed(std::unique_lock<std::mutex> &lock);
    void handleFrame(std::unique_lock<std::mutex> &lock, const TrevelFrameInfo &frame, int64_t inputTimeUs);
    void decodeVideo(std::unique_lock<std::mutex> &lock, const TrevelFrameInfo &frame, int64_t inputTimeUs);
    // Real-time ports: whether the frame is to be decoded, or skipped because the port fell behind.
    bool keepsUp(const TrevelFrameInfo &frame, int64_t inputTimeUs);
    void handlePicture(std::unique_lock<std::mutex> &lock, AVFrame *picture, int64_t inputTimeUs);
    // Paced sources wait for the picture's turn; false when the wait was cut short by a reset.
    bool waitTurn(std::unique_lock<std::mutex> &lock, uint64_t generation);
    void present(AVFrame *picture, int64_t inputTimeUs);
    void playAudio(std::unique_lock<std::mutex> &lock, const TrevelFrameInfo &frame);
    bool ensureDecoder(uint32_t codec);
    void releaseDecoder();
    bool fillPacket(const uint8_t *payload, uint32_t length);
    bool paced() const { return m_source == Source::File || m_streamMode == 1; }

    const int32_t m_number;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::thread m_thread;
    bool m_stop = false;
    bool m_counted = false; // counted as running by the memory trim
    Source m_source = Source::None;
    uint64_t m_generation = 0; // bumped by every reset of the source position

    // Source.
    std::deque<Chunk> m_chunks;
    int m_queuedKeys = 0;                            // chunks in m_chunks that start with a key frame
    bool m_refusedUntilKey = false;                  // a video frame was refused: the next taken is a key frame
    std::vector<std::vector<uint8_t>> m_spareChunks; // buffers of fed chunks, for the next inputs
    size_t m_queuedBytes = 0;
    uint32_t m_bufferBytes = 0;
    int32_t m_streamMode = 0;
    std::unique_ptr<VispelFileSource> m_file;
    bool m_fileEnded = false;
    std::unique_ptr<TrevelParser> m_parser; // decode thread
    int64_t m_parserTimeUs = 0;             // input time of the bytes last fed to the parser
    int64_t m_newestInputUs = 0;

    // Decoder (decode thread only).
    AVCodecContext *m_decoder = nullptr;
    uint32_t m_decoderCodec = 0;
    AVPacket *m_packet = nullptr;
    AVBufferPool *m_packetPool = nullptr;
    size_t m_packetPoolSize = 0;
    VispelFramePool m_framePool; // the decoder's pictures
    AVFrame *m_picture = nullptr;
    bool m_waitKey = true;
    VispelLatePolicy m_late;
    VispelPictureProcessor m_processor;

    // Play state.
    bool m_playing = false;
    bool m_paused = false;
    int32_t m_speed = 0; // -4 .. 4, each step halves or doubles the pace
    int32_t m_steps = 0;
    int64_t m_nextDueUs = 0;
    uint32_t m_frameRate = 25;
    uintptr_t m_window = 0;
    bool m_render = true;
    int32_t m_decodeMode = 1;
    int32_t m_fluency = 4;
    int32_t m_portOption = 0;
    int32_t m_playOption = 0;
    mutable int32_t m_lastError = VispelOk;

    // Picture.
    VispelColour m_colour;
    bool m_regionOn = false;
    VispelRect m_region{0, 0, 0, 0};
    int32_t m_width = 0;
    int32_t m_height = 0;
    int64_t m_frameTime = 0;
    int64_t m_framesSinceKey = 0;
    AVFrame *m_lastPicture = nullptr; // for snapshots
    uint64_t m_sequence = 0;

    // Sound.
    bool m_sound = false;
    uint16_t m_volume = 0xFFFF;
    std::vector<int16_t> m_pcm;

    // Raw data record.
    FILE *m_record = nullptr;

    // Callbacks.
    VispelDecodeCallback m_decodeCb = nullptr;
    void *m_decodeUser = nullptr;
    VispelDrawCallback m_drawCb = nullptr;
    void *m_drawUser = nullptr;
    VispelInfoFrameCallback m_infoCb = nullptr;
    void *m_infoUser = nullptr;
    VispelFileEndCallback m_fileEndCb = nullptr;
    void *m_fileEndUser = nullptr;
    VispelFileRefCallback m_fileRefCb = nullptr;
    void *m_fileRefUser = nullptr;

    VispelPortStats m_stats;
};
