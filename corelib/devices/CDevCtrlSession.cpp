#include "CDevCtrlSession.h"

#include <set>

#include "CDataCenter.h"
#include "CDecodeChannelManager.h"
#include "CDeviceInfoManager.h"
#include "CDeviceRuntimeState.h"
#include "CTalkFrame.h"
#include "ISocketInterFace.h"

namespace {

// The audio format record handed to a connection's StartTalk. Cleared before every start; no
// connection fills it in.
struct TalkAudioFormat
{
    int32_t kind;
    int32_t codec;
    int32_t reserved[6];
};

// The sessions alive, so that a callback arriving late (after its talk was stopped and the
// session destroyed) does not reach freed memory. A callback runs under this lock.
std::mutex g_liveMutex;
std::set<const CDevCtrlSession *> g_live;

constexpr int32_t kCaptureBits = 16;
constexpr int32_t kCaptureRate = 8000;
constexpr int32_t kCaptureFrameBytes = 640;

ISocketInterFace *connectionOf(const Zabrel_DeviceInfo &device)
{
    return ISocketInterFace::getConnection(int32_t(device.DeviceType), int32_t(device.Vendor));
}

// Results of the connections: above 0 is success, 0 and the negative error numbers are not.
bool succeeded(int32_t result)
{
    return result > 0;
}

} // namespace

CDevCtrlSession::CDevCtrlSession(const QString &key, uint32_t deviceId)
    : CSessionBase(key, deviceId, -1, -1)
    , m_audioPort(CDecodeChannelManager::TalkPort)
{
    clearRecord();
    std::lock_guard<std::mutex> lock(g_liveMutex);
    g_live.insert(this);
}

CDevCtrlSession::~CDevCtrlSession()
{
    {
        std::lock_guard<std::mutex> lock(g_liveMutex);
        g_live.erase(this);
    }
    StopTalk();
}

void CDevCtrlSession::clearRecord()
{
    CDeviceInfoManager::initDeviceInfo(&m_device);
    m_vendor = -1;
}

bool CDevCtrlSession::loggedInConnection(int32_t *login, ISocketInterFace **connection) const
{
    CDataCenter *data = CDataCenter::instance();
    Zabrel_DeviceInfo device;
    if (!data || !data->copyDeviceById(deviceId(), &device))
        return false;
    if (device.LoginID < 1)
        return false;
    *login = device.LoginID;
    *connection = connectionOf(device);
    return *connection != nullptr;
}

// ---- talk ---------------------------------------------------------------------------------

bool CDevCtrlSession::StartTalk()
{
    CDataCenter *data = CDataCenter::instance();
    if (!data || !data->copyDeviceById(deviceId(), &m_device))
        return false;
    ISocketInterFace *connection = connectionOf(m_device);
    if (CDeviceRuntimeState::instance()->deviceStatus(deviceId()) != Online || !connection)
        return false;

    TalkAudioFormat format{};
    m_formatKind = format.kind;
    m_formatCodec = format.codec;

    const int32_t vendor = int32_t(m_device.Vendor);
    CDecodeChannelManager *table = CDecodeChannelManager::instance();
    if (!table->startAudioCapture(&CDevCtrlSession::captureFrame, kCaptureBits, kCaptureRate, kCaptureFrameBytes, 0,
                                  this, vendor))
        return false;
    m_capturing = true;
    if (!table->openTalkPlay(m_audioPort, vendor)) {
        table->stopAudioCapture(vendor);
        m_capturing = false;
        return false;
    }
    m_playing = true;
    m_vendor = vendor;

    const int32_t talk = connection->StartTalk(m_device.LoginID, &format, &CDevCtrlSession::deviceAudio, this);
    if (talk <= 0) {
        // A connection that does not talk answers an error number, never a handle.
        table->closeTalkPlay(m_audioPort, vendor);
        table->stopAudioCapture(vendor);
        m_playing = m_capturing = false;
        m_vendor = -1;
        return false;
    }
    std::lock_guard<std::mutex> lock(m_sendMutex);
    m_sendConnection = connection;
    m_talk = talk;
    return true;
}

bool CDevCtrlSession::StopTalk()
{
    if (!m_capturing && !m_playing && m_talk.load() == 0) {
        // Nothing of this session runs (the microphone and the talk port may be another
        // device's). A device that is gone has nothing left to stop.
        CDataCenter *data = CDataCenter::instance();
        const bool known = data && data->getDeviceById(deviceId());
        clearRecord();
        return !known;
    }
    // What runs is stopped through the record copied at the start, even when the device has
    // left the data store meanwhile.
    const int32_t vendor = int32_t(m_device.Vendor);
    CDecodeChannelManager *table = CDecodeChannelManager::instance();
    if (m_capturing) {
        if (!table->stopAudioCapture(vendor))
            return false;
        m_capturing = false;
    }
    if (m_playing) {
        table->closeTalkPlay(m_audioPort, vendor);
        m_playing = false;
    }
    ISocketInterFace *connection = connectionOf(m_device);
    if (connection) {
        if (!succeeded(connection->StopTalk(m_talk.load(), 0)))
            return false; // the handle stays; a later stop tries the connection again
    }
    {
        std::lock_guard<std::mutex> lock(m_sendMutex);
        m_talk = 0;
        m_sendConnection = nullptr;
    }
    clearRecord();
    return true;
}

void CDevCtrlSession::sendTalkFrame(const uint8_t *data, int32_t length)
{
    std::lock_guard<std::mutex> lock(m_sendMutex);
    const int32_t talk = m_talk.load();
    if (talk == 0 || !m_sendConnection)
        return;
    if (!m_frame)
        m_frame.reset(new uint8_t[CTalkFrame::BufferSize]);
    const int32_t frameLength = CTalkFrame::pack(m_audioType.load(), m_formatCodec.load(), data, length, m_frame.get(),
                                                 CTalkFrame::BufferSize);
    if (frameLength > 0)
        m_sendConnection->SendTalkData(talk, reinterpret_cast<const char *>(m_frame.get()), uint32_t(frameLength));
}

void CDevCtrlSession::onDeviceAudio(int32_t talk, const char *data, uint32_t length)
{
    const int32_t vendor = m_vendor.load();
    if (talk == 0 || talk != m_talk.load() || vendor < 0 || !data)
        return;
    CDecodeChannelManager::instance()->inputTalkData(m_audioPort, vendor, reinterpret_cast<const uint8_t *>(data),
                                                     length);
}

void CDevCtrlSession::captureFrame(const uint8_t *data, int32_t length, void *user)
{
    std::lock_guard<std::mutex> lock(g_liveMutex);
    auto *self = static_cast<CDevCtrlSession *>(user);
    if (g_live.count(self))
        self->sendTalkFrame(data, length);
}

void CDevCtrlSession::deviceAudio(int32_t talk, const char *data, uint32_t length, uint8_t, void *user)
{
    std::lock_guard<std::mutex> lock(g_liveMutex);
    auto *self = static_cast<CDevCtrlSession *>(user);
    if (g_live.count(self))
        self->onDeviceAudio(talk, data, length);
}

// ---- reboot and clock ---------------------------------------------------------------------

bool CDevCtrlSession::RebootDevice()
{
    int32_t login = 0;
    ISocketInterFace *connection = nullptr;
    if (!loggedInConnection(&login, &connection))
        return false;
    return succeeded(connection->RebootDevice(login));
}

bool CDevCtrlSession::SycDeviceTime()
{
    int32_t login = 0;
    ISocketInterFace *connection = nullptr;
    if (!loggedInConnection(&login, &connection))
        return false;
    return connection->SycDeviceTime(login);
}
