// A local record file as the player opens it: raw private-format files and this system's AVI
// files, read frame by frame to the end, with a seek into the middle.

#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

#include "VispelFileSource.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // One file per process: AVI files are told by their contents, not their names.
    static const std::string path = "/tmp/kv-fuzz-record-" + std::to_string(getpid()) + ".dat";
    FILE *file = std::fopen(path.c_str(), "wb");
    if (!file)
        return 0;
    std::fwrite(data, 1, size, file);
    std::fclose(file);
    if (auto source = VispelFileSource::open(path)) {
        std::vector<uint8_t> frame;
        for (int n = 0; n < 10000 && source->read(&frame); ++n) {
        }
        source->seek(0.5f);
        for (int n = 0; n < 100 && source->read(&frame); ++n) {
        }
        (void)source->position();
    }
    std::remove(path.c_str());
    return 0;
}
