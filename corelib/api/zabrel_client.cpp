/*
 * Returns a fixed version text, a literal the caller must not free.
 */
#include "zabrel_client.h"

extern "C" KOVALIN_API const char *Zabrel_Client_GetLibraryVersion()
{
    return "1.0.0";
}
