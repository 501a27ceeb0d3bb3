#include "PlaybackErrorText.h"

QString playbackErrorText(const LogicMessage &msg)
{
    if (msg.code() == LOT_Notify_Playback && msg.kind() == LogicKind_OneWay)
        return QStringLiteral("Tip.Playback or download error!");
    if (msg.code() != LOT_Request_PlayRecord || msg.kind() != LogicKind_Reply)
        return QString();
    switch (msg.result()) {
    case 0:
        return QString(); // started: nothing to show
    case 2:
        return QStringLiteral("Tip.The channel is opened!");
    case 3:
        return QStringLiteral("Tip.Open file failed!");
    case 4:
        return QStringLiteral("Tip.No power!");
    case 5:
        return QStringLiteral("Tip.The device is removed!");
    default:
        return QStringLiteral("Tip.Unknown error!");
    }
}
