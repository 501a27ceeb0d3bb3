#include "cloudclient.h"

extern "C" PENDREL_API const char *TernCloudClient_GetVersion()
{
    return "1.0.0";
}
