// A client of the library that sees only the interface folder: it includes every header there,
// starts the library, logs in as the initial administrator, reads the logged-in user back and
// stops the library. Exits 0 when every step answered as documented.

#include <cstdio>
#include <cstring>

#include <QCoreApplication>

#include "IpChangeRequest.h"
#include "KovalinExport.h"
#include "ZabrelClientError.h"
#include "zabrel_api_prerecord.h"
#include "zabrel_client.h"
#include "zabrel_configcommands.h"
#include "zabrel_configsizes.h"
#include "zabrel_eventfields.h"
#include "zabrel_face_records.h"
#include "zabrel_latestframesink.h"
#include "zabrel_vendor.h"

namespace {

void onEvent(int32_t, int32_t, int32_t, int32_t, int32_t, intptr_t, int32_t, int32_t, void *)
{
}

int fail(const char *step, int32_t result)
{
    std::fprintf(stderr, "tst_interface_client: %s returned %d\n", step, int(result));
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);

    int32_t r = Zabrel_Client_Init(0, &onEvent, nullptr, ZabrelClientType_Lunvik);
    if (r != 0)
        return fail("Zabrel_Client_Init", r);
    r = Zabrel_Client_UserLogin("admin", "", 0, nullptr);
    if (r != 1) {
        Zabrel_Client_UnInit();
        return fail("Zabrel_Client_UserLogin", r);
    }
    Zabrel_UserInfo user;
    std::memset(&user, 0, sizeof user);
    r = Zabrel_Client_GetLoginedUser(&user);
    const bool isAdmin = r == 1 && std::strncmp(user.Name, "admin", sizeof user.Name) == 0 && user.Type == 0;
    const int32_t unInit = Zabrel_Client_UnInit();
    if (!isAdmin)
        return fail("Zabrel_Client_GetLoginedUser (not the administrator)", r);
    if (unInit != 0)
        return fail("Zabrel_Client_UnInit", unInit);
    std::puts("tst_interface_client: the interface folder alone was enough");
    return 0;
}
