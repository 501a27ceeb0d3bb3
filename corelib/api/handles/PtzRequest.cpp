#include "PtzRequest.h"

std::optional<LogicMessage> ptzRequest(int32_t deviceId, int32_t channel, int32_t command, int32_t speed,
                                       int32_t value)
{
    LogicMessage msg;
    msg.setKind(LogicKind_Request);
    msg.w[LogicMessage::W_DeviceId] = deviceId;
    msg.w[4] = channel;
    msg.w[5] = command;
    if (command >= 0 && command <= 13) {
        msg.setCode(command <= 7 ? 260 : 261);
        msg.w[6] = speed;
        msg.w[12] = value; // non-zero stops the movement
        return msg;
    }
    switch (command) {
    case 17:
        msg.setCode(253);
        break;
    case 18:
        msg.setCode(254);
        break;
    case 19:
        msg.setCode(255);
        break;
    case 26:
    case 27:
        msg.setCode(command == 26 ? 257 : 258);
        msg.w[6] = value & 0xFF;        // tour
        msg.w[7] = (value >> 8) & 0xFF; // preset
        msg.w[11] = value >> 16;        // stay time, sign kept
        return msg;
    case 28:
    case 29:
        msg.setCode(262);
        msg.w[6] = value;
        return msg;
    case 30:
        msg.setCode(259);
        msg.w[6] = value & 0xFF;
        return msg;
    default:
        return std::nullopt;
    }
    msg.w[11] = value; // preset number
    return msg;
}
