#pragma once
// Initialisation, uninitialisation and the event and draw callbacks.

#include <cstdint>

#include "KovalinExport.h"
