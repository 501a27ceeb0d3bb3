// The ONVIF client's HTTP layer reading a device's answer (status line, headers, chunked or
// sized bodies, Digest challenges): the input is everything the device sends on the connection.

#include <cstdint>
#include <string>

#include "AmbreyHttp.h"
#include "GivenAnswerSocket.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    GivenAnswerSocket device(std::string(reinterpret_cast<const char *>(data), size));
    ambrey::HttpLimits limits;
    limits.connectMs = 200;
    limits.answerMs = 200;
    limits.maxBody = 16 * 1024;
    limits.connectedSocket = [&device] { return device.socket(); };
    const ambrey::HttpLogin login{"admin", "secret"};
    const ambrey::HttpAnswer answer =
        ambrey::httpPost(ambrey::parseUrl("http://127.0.0.1:80/onvif/device_service"), "<Envelope/>",
                         "application/soap+xml", limits, &login);
    if (answer.error == 0 && answer.body.size() > limits.maxBody)
        __builtin_trap(); // the bound holds
    return 0;
}
