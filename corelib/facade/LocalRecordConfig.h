#pragma once
// The local recording settings that the live-view model asks the data facade for. The facade
// leaves the record as the caller built it, so the constructor's values are the ones in force.

#include <cstdint>

#include <QString>

struct LocalRecordConfig
{
    QString texts[4];
    int32_t words[5] = {1, 0, 0, 15, 0};
};
