#pragma once
// Reads the answers of the requests into the caller's records. Nothing is written to the
// caller's records unless the answer was read; every read stays inside the received bytes.

#include <cstdint>

#include "CloudAnswer.h"
#include "cloudclient.h"

class CloudAnswerReader
{
public:
    // The device list: the number of devices copied into `devices` (room for 100), -21, -22,
    // or -1 for an answer that is no device list.
    static int32_t deviceList(const CloudAnswer &answer, CloudDeviceInfo *devices);

    // The update answer: 0, -6 another command, -1 no XML document.
    static int32_t update(const CloudAnswer &answer, CloudProgramUpdateInfo *program, CloudPicUpdateInfo *pictures,
                          int count);

    // The state of one device: 1 online, 0 offline, -1 no state.
    static int32_t deviceState(const CloudAnswer &answer);

    // The state list: 0 and one byte per requested serial (0xFF for one the answer does not
    // name), or -1 for an answer that is no state list.
    static int32_t deviceStates(const CloudAnswer &answer, const char *const *serials, int count, uint8_t *states);
};
