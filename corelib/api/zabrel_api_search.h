#pragma once
// Local-network search and device address change.

#include <cstdint>

#include "KovalinExport.h"
