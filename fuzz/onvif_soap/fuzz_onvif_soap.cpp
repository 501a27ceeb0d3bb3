// ONVIF SOAP answers as the client reads them: the input is the body of every answer a device
// gives during a log-in (clock, capabilities or services, identity, profiles), a stream
// address, a subscription and a pull, and it is also read as a fault under several statuses.

#include <cstdint>
#include <string>
#include <vector>

#include "AmbreyDevice.h"
#include "AmbreySoap.h"
#include "ScriptedHttpPeer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string body(reinterpret_cast<const char *>(data), size);
    for (int status : {200, 400, 401, 500}) {
        ambrey::HttpAnswer http;
        http.status = status;
        http.body = body;
        (void)ambrey::readSoapAnswer(http);
    }

    // Every request of the log-in and after it gets the same answer.
    const ScriptedHttpPeer device({"HTTP/1.1 200 OK\r\nContent-Type: application/soap+xml\r\nContent-Length: "
                                   + std::to_string(body.size()) + "\r\n\r\n" + body},
                                  true);
    ambrey::HttpLimits limits;
    limits.connectMs = 200;
    limits.answerMs = 200;
    limits.loopbackPort = uint16_t(device.port());
    ambrey::AmbreyDevice camera("127.0.0.1", 80, "admin", "secret", limits);
    if (camera.login() == 0) {
        std::string uri;
        for (int channel = 0; channel < camera.sourceCount() && channel < 4; ++channel)
            camera.streamUri(channel, 1, &uri);
        (void)camera.info();
        if (camera.subscribe() == 0) {
            std::vector<AmbreyEvent> events;
            camera.pull(&events);
            if (events.size() > std::size_t(ambrey::AmbreyDevice::kPullMessageLimit))
                __builtin_trap(); // a pull takes at most what it asked for
        }
    }
    return 0;
}
