#include "CameraParamRecord.h"

#include <QCoreApplication>
#include <algorithm>

namespace CameraParams {

int sortManualTimes(CAMERA_PARAM_INFO &r)
{
    const int n = std::clamp<int32_t>(r.manualCount, 0, kMaxManualTimes);
    std::sort(r.manualTimes, r.manualTimes + n, [](uint32_t a, uint32_t b) { return a > b; });
    return n;
}

QString manualTimeText(uint32_t micros)
{
    return QStringLiteral("1/%1").arg(micros == 0 ? 0u : 1000000u / micros);
}

QString exposureLowerText(const CAMERA_PARAM_INFO &r)
{
    if (r.exposureLower == 0 && r.exposureUpper == 0)
        return QStringLiteral("0");
    return QString::asprintf("%0.3f", r.exposureLower / 1000.0);
}

QString exposureUpperText(const CAMERA_PARAM_INFO &r)
{
    if (r.exposureLower == 0 && r.exposureUpper == 0)
        return QStringLiteral("80.0");
    return QString::asprintf("%0.3f", r.exposureUpper / 1000.0);
}

int32_t exposureMicros(const QString &text)
{
    bool ok = false;
    const float t = text.toFloat(&ok);
    return ok ? int32_t((t + 0.0001f) * 1000) : 0;
}

bool exposureInRange(int32_t micros)
{
    return micros >= kExposureMin && micros <= kExposureMax;
}

QList<Choice> dayNightModes(bool intelligentLight, bool smartAlert)
{
    QList<Choice> modes{{QT_TRANSLATE_NOOP("CCameraParamConfig", "StarlightInfrared"), 0}};
    if (!intelligentLight)
        modes << Choice{QT_TRANSLATE_NOOP("CCameraParamConfig", "WiteFullColor"), 1}
              << Choice{QT_TRANSLATE_NOOP("CCameraParamConfig", "BlackWhite"), 2};
    if (smartAlert)
        modes << Choice{QT_TRANSLATE_NOOP("CCameraParamConfig", "Smart alert"), 3};
    if (intelligentLight)
        modes << Choice{QT_TRANSLATE_NOOP("CCameraParamConfig", "IntelligentVariableLight"), 4}
              << Choice{QT_TRANSLATE_NOOP("CCameraParamConfig", "IntelligentInfrared"), 5};
    return modes;
}

bool showsAdjustment(int32_t mode)
{
    return mode < 0 || mode > 2;
}

QList<Choice> fisheyeScenes(int32_t mount)
{
    switch (mount) {
    case 0:
        return {{"ORIG", 0}, {"R", 1}, {"P360_SEPE", 6}, {"RRRR_R", 10}};
    case 2:
        return {{"ORIG", 3}};
    default:
        return {};
    }
}

} // namespace CameraParams
