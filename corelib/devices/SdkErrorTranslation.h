#pragma once
// Translation of the device libraries' error numbers into the library's error values.

#include <cstdint>

enum SdkErrorKind : int32_t {
    SdkKindMaker = 0, // the maker's device library and the configuration library
    SdkKindOnvif = 1,
    SdkKindHik = 2,
    SdkKindDahua = 3,
};

// An unknown kind, or a number its table does not list, gives 0.
int32_t translateSdkError(int64_t error, int32_t kind);
