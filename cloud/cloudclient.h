#pragma once
// Chief header of the cloud client library.

#if defined(PENDREL_BUILDING)
#define PENDREL_API __attribute__((visibility("default")))
#else
#define PENDREL_API
#endif

extern "C" {
// Version of the cloud client library, for diagnostics.
PENDREL_API const char *TernCloudClient_GetVersion();
}
