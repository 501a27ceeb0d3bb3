// The cloud service's answers as the client reads them: the input is the received area (header
// and body), read as each kind of answer.

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "CloudAnswer.h"
#include "CloudAnswerReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    CloudAnswer answer;
    const size_t n = std::min(size, CloudAnswer::room());
    if (n > 0)
        std::memcpy(answer.area(), data, n);
    answer.setReceived(n);

    static CloudDeviceInfo devices[100];
    CloudAnswerReader::deviceList(answer, devices);
    CloudProgramUpdateInfo program{};
    static CloudPicUpdateInfo pictures[16];
    CloudAnswerReader::update(answer, &program, pictures, 16);
    CloudAnswerReader::deviceState(answer);
    const char *serials[] = {"SERIAL1", "SERIAL2", "", "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"};
    uint8_t states[4];
    CloudAnswerReader::deviceStates(answer, serials, 4, states);
    return 0;
}
