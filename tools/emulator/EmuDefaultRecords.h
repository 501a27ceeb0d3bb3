#pragma once
// The settings a fresh emulated device reads as, before a client or the control port stored a
// record: what a real recorder of this kind would report (its addresses, ports and MAC, its
// clock and formats, detection settings with their linkage and a week schedule, its alarm
// outputs and channel modes, PTZ and serial lines, overlays, exception events, digital
// channels and network services) instead of zeros, so pages, tests and screenshots show what an
// operator would see. A page that saves such a record unchanged sends the same bytes back.

#include <cstdint>
#include <string>
#include <vector>

#include "Carrow.h"

namespace zvemu {

struct DefaultRecordSource
{
    int index;        // the device's index (from 0)
    int channels;     // its (analog) channels
    int digital;      // its digital channels
    std::string mac;  // "02:5a:56:..."
    int port;         // its TCP port
    CarrowTime clock; // the device clock now
};

// The record of a raw device command and channel, size bytes long (0: the record's own size);
// empty when the device has no plain default for it (it then reads as zeros).
std::vector<uint8_t> defaultRecord(const DefaultRecordSource &device, int32_t command, int32_t channel, size_t size);

} // namespace zvemu
