#pragma once
// Translation of the cloud client's results into ZabrelClientError values.

#include <cstdint>

#include "ZabrelClientError.h"

// A cloud client result below 1 as the export reports it.
int32_t mapSdkError(int32_t cloudResult);
