#pragma once
// Client users and log-in.

#include <cstdint>

#include "KovalinExport.h"
