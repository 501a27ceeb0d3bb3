#pragma once
// The plate recognition settings of a plate camera (156 bytes): the plate prefix the recognition
// assumes (a row of PlatePrefixTable and the position of the city's letter), the plate line, the
// recognition area and the plate width limits. It lies at byte 24 of the plate detection record
// and is always copied whole, so the bytes no editor knows go back as the camera sent them.

#include <QString>
#include <cstddef>
#include <cstdint>

#include "DetectArea.h"

struct LprRecognitionBlock
{
    int32_t cityLetter; // position in PlatePrefixTable::kLetters, 0 to 23
    int32_t province;   // row of PlatePrefixTable, 0 to 41
    uint8_t reserved8[8];
    int32_t lineX1, lineY1, lineX2, lineY2; // the plate line, 0 to 8192
    DetectAreaRect area;
    uint8_t reserved48[96];
    int32_t maxPlateWidth; // 50 to 250, not below the minimum
    int32_t minPlateWidth; // 50 to 250
    uint8_t reserved152[4];
};
static_assert(sizeof(LprRecognitionBlock) == 156 && offsetof(LprRecognitionBlock, area) == 32
                  && offsetof(LprRecognitionBlock, maxPlateWidth) == 144,
              "LprRecognitionBlock layout");

namespace LprRecognition {
constexpr int kMinWidth = 50;
constexpr int kMaxWidth = 250;

// The two width texts as numbers when both are numbers within 50 to 250 and the minimum does
// not exceed the maximum; false otherwise (the values are then not touched).
bool parseWidths(const QString &maxText, const QString &minText, int32_t &maxWidth, int32_t &minWidth);
} // namespace LprRecognition
