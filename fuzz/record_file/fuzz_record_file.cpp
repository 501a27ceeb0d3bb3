// A local record file as the player opens it: raw private-format files and this system's AVI
// files (told by their contents), read frame by frame to the end, with a seek into the middle.

#include <cstdint>
#include <vector>

#include "FuzzInputFile.h"
#include "VispelFileSource.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const FuzzInputFile file(".dat", data, size);
    if (!file.written())
        return 0;
    if (auto source = VispelFileSource::open(file.path())) {
        std::vector<uint8_t> frame;
        for (int n = 0; n < 10000 && source->read(&frame); ++n) {
        }
        source->seek(0.5f);
        for (int n = 0; n < 100 && source->read(&frame); ++n) {
        }
        (void)source->position();
    }
    return 0;
}
