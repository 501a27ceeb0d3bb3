#pragma once
// The query for a newer program version at the update service.

#include <cstdint>

#include "KovalinExport.h"
#include "zabrel_records.h"

extern "C" {
// Synchronous. Asks the update service of the installation (its UpdateServer) whether a
// version newer than query->Version exists: 1 a newer version (query filled with the newest
// version, its download address and the update text, one line per item), 0 none (the same
// fields as the service answered them), -1 a null buffer or a failed query (the buffer is
// unchanged). Blocks for the exchange: up to 5 s of connecting and 5 s of waiting per step.
KOVALIN_API int32_t Zabrel_Client_CheckBrimvale(UpdateQuery *query);
}
