#pragma once
// Initialisation, uninitialisation and the event and draw callbacks.

#include <cstdint>

#include "KovalinExport.h"

// The event classes of the event callback.
enum ClientEventClass : int32_t {
    ClientEvent_Device = 1,
    ClientEvent_LivePlay = 2,
    ClientEvent_Media = 3, // media, playback and download
    ClientEvent_Configure = 4,
    ClientEvent_MessageText = 7, // a text the client shows to the operator
    ClientEvent_Alarm = 8,       // code = alarm type
};

enum ZabrelClientType : int32_t {
    ZabrelClientType_Lunvik = 0,  // the main program
    ZabrelClientType_Thessor = 1, // the record-plan program
    // Earlier names of the two, kept for callers that still use them.
    ZabrelClientType_Main = ZabrelClientType_Lunvik,
    ZabrelClientType_RecordPlan = ZabrelClientType_Thessor,
};

// The event callback: class, code, three values, a data value, two more values, the user
// pointer given to Zabrel_Client_Init. data is pointer-sized: either a pointer into library
// memory that is valid only during the call (the receiver copies what it keeps), or a small
// value where the event says so. It runs on library threads, possibly on two at once, with no
// library lock held.
typedef void (*ZabrelClientCallback)(int32_t eventClass, int32_t code, int32_t value1, int32_t value2, int32_t value3,
                                     intptr_t data, int32_t value4, int32_t value5, void *user);

// The draw callback (kind 0 of Zabrel_Client_RegisterAllCallback): called on the player's thread
// once for each rendered picture of a software decode channel, with the window number, the
// QPainter that paints on the picture before it is shown, the window's native handle, the size
// of the picture the painter paints on, the frame rate (pictures a second) and the bit rate
// (kbit/s) of the last full second (0 before the first), and the user pointer.
typedef void (*ZabrelDrawCallback)(int32_t windowNumber, void *painter, uintptr_t windowHandle, int32_t width,
                                   int32_t height, int32_t frameRate, int32_t bitRate, void *user);

extern "C" {
// Builds the library's registry, message pump, router, worker models and data facade. A second
// call while the library runs only replaces the callback, the user pointer and the client type.
// reserved is not read. Returns 0.
KOVALIN_API int32_t Zabrel_Client_Init(int32_t reserved, ZabrelClientCallback callback, void *user, int32_t clientType);
// Stops and deletes everything Zabrel_Client_Init built; afterwards no event reaches the old
// callback. Returns 0.
KOVALIN_API int32_t Zabrel_Client_UnInit();
// kind 0 stores the draw callback; kinds 1 and 2 store a callback that nothing calls; every
// kind replaces the one user pointer the three share; any other kind stores nothing. Returns 1.
KOVALIN_API int32_t Zabrel_Client_RegisterAllCallback(int32_t kind, void *callback, void *user);
// Capability constants.
KOVALIN_API int32_t Zabrel_Client_GetVendorCap();
KOVALIN_API int32_t Zabrel_Client_GetPlatformCap();
}
