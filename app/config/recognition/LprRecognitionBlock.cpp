#include "LprRecognitionBlock.h"

bool LprRecognition::parseWidths(const QString &maxText, const QString &minText, int32_t &maxWidth, int32_t &minWidth)
{
    bool maxOk = false, minOk = false;
    const int max = maxText.trimmed().toInt(&maxOk);
    const int min = minText.trimmed().toInt(&minOk);
    auto inRange = [](int v) { return v >= kMinWidth && v <= kMaxWidth; };
    if (!maxOk || !minOk || !inRange(max) || !inRange(min) || min > max)
        return false;
    maxWidth = max;
    minWidth = min;
    return true;
}
