/*
 * Hands out one decode channel per window, made at the first lookup, plus a spare one.
 * createChannel sets how many windows are valid and has to run first: until then the count is 0,
 * the spare is missing and lookups return null. The channels, the count and the last status of
 * each window share one mutex. A status report goes through the static callback to
 * onChannelStatus, which thins out repeats and pushes the rest to the client center as a message.
 * The talk and conversion calls go straight to the player and touch none of this state.
 */
#include "CDecodeChannelManager.h"

#include "CClientCenter.h"
#include "CDecodeSoftChannel.h"
#include "ClockSlot.h"
#include "LiveViewMessages.h"
#include "LogicMessage.h"
#include "zabrel_vendor.h"

namespace {
ClockSlot g_clock;
} // namespace

CDecodeChannelManager *CDecodeChannelManager::instance()
{
    // Lives until the library is unloaded; channels are destroyed only by releaseChannel.
    static CDecodeChannelManager *table = new CDecodeChannelManager;
    return table;
}

void CDecodeChannelManager::setClock(const Clock *clock)
{
    g_clock.set(clock);
}

std::shared_ptr<CDecodeChannel> CDecodeChannelManager::makeChannel(int32_t port)
{
    auto channel = std::make_shared<CDecodeSoftChannel>(port);
    channel->SetStatusCallBack(0, &CDecodeChannelManager::statusCallback, this);
    return channel;
}

bool CDecodeChannelManager::createChannel(int32_t count)
{
    if (count > MaxWindows)
        return false;
    std::lock_guard<std::mutex> lock(m_mutex);
    // A later call only moves the limit. Channels above a smaller count stay in the table, but can
    // be neither looked up nor released until the count grows again.
    m_windowCount = count < 0 ? 0 : count;
    if (!m_spare)
        m_spare = makeChannel(SparePort);
    return true;
}

int32_t CDecodeChannelManager::windowCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_windowCount;
}

std::shared_ptr<CDecodeChannel> CDecodeChannelManager::channelOfWindow(int32_t window)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (window == SparePort)
        return m_spare;
    if (window < 0 || window >= m_windowCount)
        return nullptr;
    // A reference into the table, so a channel made below is kept for the next caller.
    std::shared_ptr<CDecodeChannel> &entry = m_channels[window];
    if (!entry)
        entry = makeChannel(window);
    return entry;
}

void CDecodeChannelManager::releaseChannel(int32_t window)
{
    // Filled under the lock but destroyed after it, because a channel's destructor waits for its
    // render thread and other lookups should not wait with it.
    std::shared_ptr<CDecodeChannel> released;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (window < 0 || window >= m_windowCount)
            return;
        released = std::move(m_channels[window]);
    }
    // Destroyed here, or by the last caller still using it.
}

void CDecodeChannelManager::statusCallback(int32_t window, int32_t status, void *user)
{
    if (user)
        static_cast<CDecodeChannelManager *>(user)->onChannelStatus(window, status);
}

void CDecodeChannelManager::onChannelStatus(int32_t window, int32_t status)
{
    if (window < 0 || window >= MaxWindows)
        return;
    const std::time_t now = g_clock.get().wallSeconds();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Reported at second 100, the same status is dropped at 110 and passes at 111; a changed
        // one passes at once. A dropped repeat does not renew the time, so a lasting status is
        // still reported now and then.
        if (m_lastStatus[window] == status && now - m_lastStatusTime[window] < 11)
            return;
        m_lastStatus[window] = status;
        m_lastStatusTime[window] = now;
    }
    LogicMessage msg;
    msg.setCode(LOT_Notify_DecodeStatus);
    msg.setKind(LogicKind_OneWay);
    DecodeStatusNote{window, status}.packInto(msg);
    if (CClientCenter *center = CClientCenter::instance())
        center->pushNotify(msg);
}

bool CDecodeChannelManager::convertToAvi(const char *source, const char *target, int32_t,
                                         VispelConvertCallback callback, void *user)
{
    return Vispel_ConvertToAvi(source, target, 2, callback, user) != 0;
}

// A step that fails undoes the ones before it, so the port can be opened again after a false.
bool CDecodeChannelManager::openTalkPlay(int32_t port, int32_t vendor)
{
    if (!vendorServesVispel(vendor))
        return false;
    if (!Vispel_OpenStream(port, nullptr, 0, 1024000))
        return false;
    if (!Vispel_SetStreamOpenMode(port, 0) || !Vispel_Play(port, 0)) {
        Vispel_CloseStream(port);
        return false;
    }
    if (!Vispel_PlaySoundShare(port)) {
        Vispel_Stop(port);
        Vispel_CloseStream(port);
        return false;
    }
    return true;
}

bool CDecodeChannelManager::closeTalkPlay(int32_t port, int32_t vendor)
{
    if (!vendorServesVispel(vendor))
        return false;
    // Each step runs even when one before it failed. Chaining the calls with && would leave the
    // stream open whenever the sound did not stop.
    const bool sound = Vispel_StopSound() != 0;
    const bool stopped = Vispel_Stop(port) != 0;
    const bool closed = Vispel_CloseStream(port) != 0;
    Vispel_GetPlayPos(port);
    return sound && stopped && closed;
}

bool CDecodeChannelManager::inputTalkData(int32_t port, int32_t vendor, const uint8_t *data, uint32_t length)
{
    return vendorServesVispel(vendor) && Vispel_InputData(port, data, length) != 0;
}

bool CDecodeChannelManager::startAudioCapture(VispelAudioCaptureCallback callback, int32_t bitsPerSample,
                                              int32_t sampleRate, int32_t frameBytes, int32_t, void *user,
                                              int32_t vendor)
{
    return vendorIsTern(vendor) && Vispel_StartAudioCapture(callback, bitsPerSample, sampleRate, frameBytes, user) != 0;
}

bool CDecodeChannelManager::stopAudioCapture(int32_t vendor)
{
    return vendorIsTern(vendor) && Vispel_StopAudioCapture() != 0;
}
