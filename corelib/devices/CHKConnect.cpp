#include "CHKConnect.h"

#include "HikLayer.h"
#include "SdkErrorTranslation.h"
#include "VendorLogin.h"
#include "zabrel_records.h"

ISocketInterFace *makeHKConnect()
{
    return new CHKConnect;
}

CHKConnect::CHKConnect()
{
    HikLayer_Init();
}

CHKConnect::~CHKConnect()
{
    HikLayer_Cleanup();
}

int32_t CHKConnect::ConnectDevice(const Zabrel_DeviceInfo &record, Zabrel_DeviceInfo *copy)
{
    VendorLoginTarget target;
    if (!vendorLoginTarget(record, &target))
        return 0; // an unknown host name: the copy stays as it was
    HikLayerDeviceInfo info{};
    const int32_t id = HikLayer_Login(target.address.constData(), target.port, target.user.constData(),
                                      target.password.constData(), &info);
    if (id < 0) {
        if (copy)
            copy->LoginStatus = translateSdkError(HikLayer_GetLastError(), SdkKindHik);
        return 0;
    }
    storeVendorLogin(copy, info.channels, info.ipChannels, info.alarmInputs);
    return id + 1;
}

bool CHKConnect::DisconnectDevice(int32_t login)
{
    return HikLayer_Logout(login - 1) != 0;
}

int32_t CHKConnect::ConnectChanel(int32_t login, int32_t channel, int32_t streamType, void *,
                                  StreamDataCallBack callback, void *user)
{
    std::lock_guard<std::mutex> lock(m_openMutex);
    HikLayerClientInfo info{};
    info.channel = channel + 1;
    info.linkMode = streamType;
    const int32_t handle = HikLayer_RealPlay(login - 1, &info, &CHKConnect::onData, this, 0);
    if (handle < 0)
        return -1;
    addStream(handle + 1, callback, user);
    return handle + 1;
}

void CHKConnect::onData(int32_t realHandle, uint32_t dataType, const uint8_t *data, uint32_t length, void *user)
{
    static_cast<CHKConnect *>(user)->dispatchStream(realHandle + 1, int32_t(dataType), data, length);
}

bool CHKConnect::DisconnectChanel(int32_t stream, int32_t, int32_t)
{
    const bool ok = HikLayer_StopRealPlay(stream - 1) != 0;
    removeStream(stream);
    return ok;
}

int32_t CHKConnect::MakeKeyFrame(int32_t login, int32_t channel, int32_t streamType)
{
    // The library numbers channels from 1, as for a live stream.
    const int32_t ok = streamType == 1 ? HikLayer_MakeKeyFrame(login - 1, channel + 1)
                                       : HikLayer_MakeKeyFrameSub(login - 1, channel + 1);
    return ok ? 1 : 0;
}

int32_t CHKConnect::RebootDevice(int32_t login)
{
    return HikLayer_RebootDVR(login - 1) ? 1 : 0;
}

int32_t CHKConnect::SetCallBack(int32_t kind, void *callback, void *user)
{
    return m_callbacks.set(kind, callback, user);
}

int32_t CHKConnect::QueryRecordFile(RecordSearchQuery, RecordFileCallBack, void *)
{
    return -25; // no recordings on this protocol; the callback is not called
}

int32_t CHKConnect::StopTalk(int32_t, int32_t)
{
    return 0;
}
int32_t CHKConnect::SetAlarmListen(int32_t, bool)
{
    return 0;
}
