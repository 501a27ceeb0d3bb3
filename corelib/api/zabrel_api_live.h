#pragma once
// Live view, sound, talk and capture.

#include <cstdint>

#include "KovalinExport.h"
