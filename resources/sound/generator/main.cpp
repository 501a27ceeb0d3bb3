// kvsoundgen: synthesises the alarm sounds, one short tone pattern per alarm type, as WAV files
// (RIFF, PCM, 16 bits, mono, 22,050 Hz). Usage: kvsoundgen <folder to fill>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

// One piece of a pattern: a tone gliding from one frequency to another, or silence (0 Hz).
struct Note
{
    double from, to; // Hz
    double seconds;
};

struct Sound
{
    const char *file;
    std::vector<Note> notes;
};

// Each alarm type has its own contour so that the operator can tell them apart by ear.
const Sound kSounds[] = {
    {"motion.wav",
     {{880, 880, 0.12},
      {0, 0, 0.05},
      {1175, 1175, 0.12},
      {0, 0, 0.05},
      {880, 880, 0.12},
      {0, 0, 0.05},
      {1175, 1175, 0.12}}},
    {"cover.wav", {{330, 330, 0.15}, {0, 0, 0.07}, {330, 330, 0.15}, {0, 0, 0.07}, {330, 330, 0.15}}},
    {"lost.wav", {{988, 440, 0.6}}},
    {"outAlarm.wav", {{660, 990, 0.2}, {990, 660, 0.2}, {660, 990, 0.2}, {990, 660, 0.2}}},
    {"analyze.wav", {{1319, 1568, 0.07}, {0, 0, 0.06}, {1319, 1568, 0.07}, {0, 0, 0.06}, {1319, 1568, 0.07}}},
    {"diskfull.wav", {{523, 523, 0.3}, {0, 0, 0.1}, {523, 523, 0.3}}},
    {"diskerror.wav", {{220, 220, 0.2}, {0, 0, 0.05}, {440, 440, 0.2}, {0, 0, 0.05}, {220, 220, 0.2}}},
};

std::vector<int16_t> synthesise(const std::vector<Note> &notes)
{
    std::vector<int16_t> samples;
    double phase = 0;
    for (const Note &n : notes) {
        const int count = int(n.seconds * kRate);
        const int fade = std::min(count / 4, kRate / 200); // 5 ms edges: no clicks
        for (int i = 0; i < count; ++i) {
            double value = 0;
            if (n.from > 0) {
                const double f = n.from + (n.to - n.from) * i / count;
                phase += 2 * kPi * f / kRate;
                double envelope = 1;
                if (i < fade)
                    envelope = double(i) / fade;
                else if (i >= count - fade)
                    envelope = double(count - i) / fade;
                // A touch of the third harmonic gives the tone an edge on small speakers.
                value = envelope * (0.8 * std::sin(phase) + 0.2 * std::sin(3 * phase));
            }
            samples.push_back(int16_t(std::lround(value * 0.6 * 32767)));
        }
    }
    return samples;
}

void put32(std::FILE *f, uint32_t v)
{
    const unsigned char b[4] = {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
    std::fwrite(b, 1, 4, f);
}

void put16(std::FILE *f, uint16_t v)
{
    const unsigned char b[2] = {uint8_t(v), uint8_t(v >> 8)};
    std::fwrite(b, 1, 2, f);
}

bool writeWav(const std::string &path, const std::vector<int16_t> &samples)
{
    std::FILE *f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    const uint32_t bytes = uint32_t(samples.size() * 2);
    std::fwrite("RIFF", 1, 4, f);
    put32(f, 36 + bytes);
    std::fwrite("WAVEfmt ", 1, 8, f);
    put32(f, 16);
    put16(f, 1); // PCM
    put16(f, 1); // mono
    put32(f, kRate);
    put32(f, kRate * 2); // bytes a second
    put16(f, 2);         // bytes a frame
    put16(f, 16);        // bits a sample
    std::fwrite("data", 1, 4, f);
    put32(f, bytes);
    for (int16_t s : samples)
        put16(f, uint16_t(s));
    return std::fclose(f) == 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: kvsoundgen <folder>\n");
        return 2;
    }
    for (const Sound &s : kSounds) {
        const std::string path = std::string(argv[1]) + "/" + s.file;
        if (!writeWav(path, synthesise(s.notes))) {
            std::fprintf(stderr, "kvsoundgen: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
