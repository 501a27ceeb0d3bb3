#pragma once
// Frame sinks: what a native window handle names on this platform.

#include <cstdint>

#include "KovalinExport.h"
