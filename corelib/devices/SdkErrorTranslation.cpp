/*
 * Maps an error number to a library value through one table per kind, after bringing the number
 * into the form its table uses as key. The maker and ONVIF branches log a number they do not list;
 * the other two give 0 silently.
 */
#include "SdkErrorTranslation.h"

#include <cstdio>
#include <map>

#include "KovalinLog.h"

namespace {

// The same number can give different results by table: -10000 gives -25 here and -11 in kOnvif, so
// the tables cannot be merged.
const std::map<int64_t, int32_t> kMaker = {
    {-10000, -25}, {-10001, -11}, {-10002, -1},   {-10005, -4},   {-10007, -2},  {-11000, -25},
    {-11001, -25}, {-11200, -10}, {-11202, -10},  {-11201, -21},  {-11613, -4},  {-11700, -42},
    {-11304, -28}, {-11303, -27}, {-11302, -8},   {-11301, -7},   {-11314, -7},  {-11315, -7},
    {-11300, -15}, {-11307, -3},  {-11400, -100}, {-11401, -100}, {-11404, -40}, {-11405, -41},
};

const std::map<int64_t, int32_t> kOnvif = {
    {-10013, -10}, {-10012, -3},   {-10006, -17},  {-10005, -4},  {-10002, -1},  {-10000, -11}, {-10015, -18},
    {-10016, -18}, {-11300, -15},  {-11301, -7},   {-11302, -8},  {-11303, -27}, {-11304, -28}, {-11314, -7},
    {-11315, -7},  {-11402, -100}, {-11401, -100}, {-11404, -41}, {-11405, -40},
};

const std::map<int64_t, int32_t> kHik = {
    {1, -7}, {2, -15}, {3, -11}, {7, -5}, {14, -4}, {17, -1}, {47, -8},
};

const std::map<int64_t, int32_t> kDahua = {
    {1, 1},    {3, -25},   {4, -1},    {5, -10},  {7, -1},   {8, -11},  {25, -15},  {29, -11}, {79, -25}, {100, -7},
    {101, -8}, {104, -27}, {105, -28}, {107, -3}, {108, -3}, {147, -8}, {148, -15}, {150, -7}, {151, -7}, {379, -15},
};

int32_t lookup(const std::map<int64_t, int32_t> &table, int64_t key)
{
    auto it = table.find(key);
    return it == table.end() ? 0 : it->second;
}

} // namespace

int32_t translateSdkError(int64_t error, int32_t kind)
{
    switch (kind) {
    case SdkKindMaker: {
        // Only negative numbers are errors here, so zero and positive results give 1 without a
        // lookup.
        if (error >= 0)
            return 1;
        auto it = kMaker.find(error);
        if (it == kMaker.end()) {
            qCDebug(lcKvDevices, "sdk untreased error = %lld", static_cast<long long>(error));
            return 0;
        }
        return it->second;
    }
    case SdkKindOnvif: {
        auto it = kOnvif.find(error);
        if (it == kOnvif.end()) {
            qCDebug(lcKvDevices, "onvif sdk untreased error = %lld", static_cast<long long>(error));
            return 0;
        }
        return it->second;
    }
    case SdkKindHik:
        return lookup(kHik, error);
    case SdkKindDahua: {
        // The number is read as 32 unsigned bits, so it matches whether it came sign-extended or
        // not. The top bit marks an error and is taken off for the key: 0x80000007 becomes 7 and
        // gives -1.
        const uint32_t word = static_cast<uint32_t>(error);
        if (word == 0)
            return 1;
        if (word < 0x80000000u)
            return 0;
        return lookup(kDahua, int64_t(word - 0x80000000u));
    }
    default:
        return 0;
    }
}
