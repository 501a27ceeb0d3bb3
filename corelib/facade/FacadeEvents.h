#pragma once
// What the data facade does through the registry: the client events it raises, the preview
// window it gives a new device, the recording model it starts after a loader pass.

#include <cstdint>

#include "SdkErrorMap.h"

// Event (3, 21): the user's data is loaded.
void raiseDataLoaded();
// Event (1, 1) for a changed device, on the calling thread.
void raiseDeviceChanged(uint32_t deviceId);
// The first free preview window (0-255) keeps playing the new device's channel 0, stream 1.
void assignFreePreviewWindow(uint32_t deviceId);
// Starts the recording model's plan thread when the router exists.
void startRecordModel();
// Closes the live video and the talk of a device that is being removed, and waits (bounded)
// until the live-view model has closed its channels.
void closeDeviceViews(uint32_t deviceId);
