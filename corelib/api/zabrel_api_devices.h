#pragma once
// Devices and device groups.

#include <cstdint>

#include "KovalinExport.h"
