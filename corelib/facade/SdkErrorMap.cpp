#include "SdkErrorMap.h"

int32_t mapSdkError(int32_t cloudResult)
{
    switch (cloudResult) {
    case -100:
        return ZabrelClient_InvalidParam;
    case -2:
    case -3:
    case -4:
    case -5:
    case -6:
    case -9:
    case -10:
    case -11:
    case -30:
        return ZabrelClient_ConnectServerError;
    case -12:
        return ZabrelClient_Timeout;
    case -21:
        return ZabrelClient_UserNotExist;
    case -22:
        return ZabrelClient_InvalidPassword;
    case -1:
        return ZabrelClient_SuccessZero;
    default:
        return ZabrelClient_InvalidParam;
    }
}
