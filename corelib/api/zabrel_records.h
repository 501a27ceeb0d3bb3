#pragma once
// Records that cross the interface (fixed sizes, checked with static_assert).

#include <cstdint>

#include "KovalinExport.h"
