#include "playback/PlaySpeed.h"

namespace PlaySpeeds {

namespace {
bool isSpeed(int speed)
{
    return speed >= PlaySpeed_Eighth && speed <= PlaySpeed_Eight && (speed & (speed - 1)) == 0;
}
} // namespace

QString slowSuffix(int speed)
{
    if (!isSpeed(speed) || speed >= PlaySpeed_Normal)
        return QString();
    return QStringLiteral(" X1/%1").arg(PlaySpeed_Normal / speed);
}

QString fastSuffix(int speed)
{
    if (!isSpeed(speed) || speed <= PlaySpeed_Normal)
        return QString();
    return QStringLiteral(" X%1").arg(speed / PlaySpeed_Normal);
}

int faster(int speed)
{
    return isSpeed(speed) && speed < PlaySpeed_Eight ? speed * 2 : 0;
}

int slower(int speed)
{
    return isSpeed(speed) && speed > PlaySpeed_Eighth ? speed / 2 : 0;
}

double factor(int speed)
{
    return isSpeed(speed) ? double(speed) / PlaySpeed_Normal : 0.0;
}

} // namespace PlaySpeeds
