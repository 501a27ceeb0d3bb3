#pragma once
// Chief header of the core library: the exported interface, its records and the event callback.

#include <cstdint>

#include "KovalinExport.h"

extern "C" {
// Version of the core library, for diagnostics.
KOVALIN_API const char *Zabrel_Client_GetLibraryVersion();
}
