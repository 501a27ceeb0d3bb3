#pragma once
// Converts a raw record file (private frame format) into an AVI file with the video stream.

#include "Vispel.h"

namespace VispelAviConverter {
bool convert(const char *rawPath, const char *aviPath, VispelConvertCallback progress, void *user);
}
