#pragma once
// One export macro for the core library; everything else is hidden (-fvisibility=hidden).
#if defined(KOVALIN_BUILDING)
#define KOVALIN_API __attribute__((visibility("default")))
#else
#define KOVALIN_API
#endif
