#include "PtzRequest.h"

#include "ConfigureMessages.h"

std::optional<LogicMessage> ptzRequest(int32_t deviceId, int32_t channel, int32_t command, int32_t speed, int32_t value)
{
    LogicMessage msg;
    msg.setKind(LogicKind_Request);
    msg.w[LogicMessage::W_DeviceId] = deviceId;
    PtzMessage ptz;
    ptz.channel = channel;
    ptz.command = command;
    if (command >= 0 && command <= 13) {
        msg.setCode(command <= 7 ? LOT_Request_PtzMove : LOT_Request_PtzLens);
        ptz.value = speed;
        ptz.stop = value;
        ptz.packInto(msg);
        return msg;
    }
    switch (command) {
    case 17:
        msg.setCode(LOT_Request_PtzAddPreset);
        break;
    case 18:
        msg.setCode(LOT_Request_PtzDeletePreset);
        break;
    case 19:
        msg.setCode(LOT_Request_PtzGotoPreset);
        break;
    case 26:
    case 27:
        msg.setCode(command == 26 ? LOT_Request_PtzAddTourPoint : LOT_Request_PtzDeleteTourPoint);
        ptz.value = value & 0xFF;             // tour
        ptz.tourPreset = (value >> 8) & 0xFF; // preset
        ptz.number = value >> 16;             // stay time, sign kept
        ptz.packInto(msg);
        return msg;
    case 28:
    case 29:
        msg.setCode(LOT_Request_PtzTourRun);
        ptz.value = value;
        ptz.packInto(msg);
        return msg;
    case 30:
        msg.setCode(LOT_Request_PtzClearTour);
        ptz.value = value & 0xFF;
        ptz.packInto(msg);
        return msg;
    default:
        return std::nullopt;
    }
    ptz.number = value; // preset number
    ptz.packInto(msg);
    return msg;
}
