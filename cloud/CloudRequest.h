#pragma once
// One request to the cloud service: the process-wide server record, the handshake, the
// exchange on a connection of its own and the mapping of the server's results.
//
// Every request first runs the handshake on one connection (a challenge of kind 103 whose
// answer the client transforms), then sends header, transformed challenge and body on a
// second connection and reads the answer until the server closes or goes quiet.

#include <cstddef>
#include <cstdint>
#include <string>

#include "CloudAnswer.h"
#include "CloudMessageHeader.h"

class ICloudNetwork;

struct CloudServer
{
    std::string host;
    uint16_t port = 0;
    int32_t unused = 0;
};

class CloudRequest
{
public:
    // Results of the exchange.
    enum Error : int32_t {
        Done = 0,
        NoSocket = -3,
        SendFailed = -5,
        NoConnection = -9,
        NoAddress = -11,
        NoAnswer = -12,
        HandshakeFailed = -30,
        InvalidArgument = -100,
    };
    static constexpr size_t kMaxHostLength = 255;
    static constexpr int kConnectWaitMs = 5000;
    static constexpr int kRoundMs = 1000;
    static constexpr int kSilentRounds = 5;
    static constexpr size_t kMinRoom = 1024;

    // ---- the server record ----
    // 1; -100 for a null or over-long host (the record is kept).
    static int32_t init(const char *host, int32_t port, int32_t unused);
    static CloudServer server();

    // The network calls of every exchange; nullptr restores the real ones.
    static void setNetwork(ICloudNetwork *network);

    // ---- one request ----
    // Runs the handshake and sends `command` with `body`; `lengthField` goes into the
    // header's length (the body's length for a text, 0 for a binary body). The message may
    // hold at most `maxMessage` bytes (-100 otherwise, before anything is sent). 0 and the
    // answer, -30 when the handshake fails, else the exchange's error.
    static int32_t send(int32_t command, const char *body, size_t bodyLength, int32_t lengthField, size_t maxMessage,
                        int quietRounds, CloudAnswer *answer);

    // The handshake on its own connection: 0 and the server's challenge, or -30.
    static int32_t handshake(const CloudServer &server, int32_t command, cloudwire::CloudChallenge *challenge);

    // Sends `length` bytes on a new connection and reads the answer (see docs/cloud-protocol.md).
    static int32_t exchange(const CloudServer &server, const unsigned char *message, size_t length, CloudAnswer *answer,
                            int quietRounds);

    // The export's result for a mapped answer: -6 for an answer of another command, else the
    // server's result mapped.
    static int32_t resultOf(const CloudAnswer &answer);
};
