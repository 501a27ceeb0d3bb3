#pragma once
// The play speeds the library reports for a playback window (1024 normal) and the suffixes the
// Slow and Fast buttons show in their tool tips.

#include <QString>

enum PlaySpeed : int {
    PlaySpeed_Eighth = 128,
    PlaySpeed_Quarter = 256,
    PlaySpeed_Half = 512,
    PlaySpeed_Normal = 1024,
    PlaySpeed_Double = 2048,
    PlaySpeed_Four = 4096,
    PlaySpeed_Eight = 8192,
};

namespace PlaySpeeds {

// " X1/8" ... " X1/2" for the slow speeds, empty otherwise (not translated).
QString slowSuffix(int speed);
// " X2" ... " X8" for the fast speeds, empty otherwise.
QString fastSuffix(int speed);
// The next speed up or down, or 0 when the bound refuses it (or the value is no speed).
int faster(int speed);
int slower(int speed);
// The speed as a factor of normal play (0.125 to 8), 0 for a value that is no speed.
double factor(int speed);

} // namespace PlaySpeeds
