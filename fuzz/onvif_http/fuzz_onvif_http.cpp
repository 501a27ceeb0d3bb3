// The ONVIF client's HTTP layer reading a device's answers (status line, headers, chunked or
// sized bodies, Digest challenges) over one thread's transport: the input is what a scripted
// device on loopback answers to the requests it reads, up to six answers parted by a line "%%",
// over connections the transport keeps alive as it would a real device's; so what one answer
// leaves behind in the transport meets the next one. A Digest exchange takes three answers (the first 401, the
// challenge fetched again, the answer to the authenticated request).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "AmbreyHttp.h"
#include "ScriptedHttpPeer.h"

namespace {

constexpr std::string_view kParting = "\n%%\n";
constexpr std::size_t kMaxAnswers = 6;
constexpr int kExchanges = 4;

std::vector<std::string> answersOf(std::string_view input)
{
    std::vector<std::string> answers;
    while (answers.size() + 1 < kMaxAnswers) {
        const std::size_t end = input.find(kParting);
        if (end == std::string_view::npos)
            break;
        answers.emplace_back(input.substr(0, end));
        input.remove_prefix(end + kParting.size());
    }
    answers.emplace_back(input);
    return answers;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const ScriptedHttpPeer device(answersOf(std::string_view(reinterpret_cast<const char *>(data), size)), false);
    ambrey::HttpLimits limits;
    limits.connectMs = 200;
    limits.answerMs = 200;
    limits.loopbackPort = uint16_t(device.port());
    limits.maxBody = 16 * 1024;
    const ambrey::HttpLogin login{"admin", "secret"};
    for (int i = 0; i < kExchanges; ++i) {
        const ambrey::HttpAnswer answer = ambrey::httpPost(ambrey::parseUrl("http://127.0.0.1:80/onvif/device_service"),
                                                           "<Envelope/>", "application/soap+xml", limits, &login);
        if (answer.error == 0 && answer.body.size() > limits.maxBody)
            __builtin_trap(); // the bound holds
    }
    return 0;
}
