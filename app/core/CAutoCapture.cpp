/*
 * Takes a picture of each open live window whenever its timer fires. onAutoCapture sets or clears
 * the timer, timerEvent passes a tick to captureAll, and captureAll gets a path from capturePath
 * and has CGlobalLogic write the picture. m_timerId is the on/off state, with -1 for off.
 * CGlobalLogic must outlive the running timer.
 */
#include "CAutoCapture.h"

#include <QDir>
#include <QTimerEvent>

#include "CGlobalData.h"
#include "CGlobalLogic.h"
#include "ProgramFolder.h"
#include "TextCodec.h"

namespace {
CAutoCapture *g_capture = nullptr;
}

CAutoCapture *CAutoCapture::Instance()
{
    if (g_capture == nullptr)
        g_capture = new CAutoCapture;
    return g_capture;
}

void CAutoCapture::UnInstance()
{
    delete g_capture;
    g_capture = nullptr;
}

CAutoCapture::~CAutoCapture()
{
    if (m_timerId >= 0)
        killTimer(m_timerId);
}

QString CAutoCapture::capturePath(const QString &captureFolder, const QString &deviceName, int channel,
                                  const QDateTime &time)
{
    const QString name = deviceName.isEmpty() ? QString() : safePathComponent(deviceName, 150);
    // Channels count from 0 but folders from 1: name "Gate" and channel 0 give "Gate_1". An empty
    // name gives "_1".
    const QString folder = QStringLiteral("%1_%2").arg(name).arg(channel + 1);
    const QString path = QStringLiteral("%1/%2/%3.bmp")
                             .arg(captureFolder, folder, time.toString(QStringLiteral("yyyyMMddhhmmsszzz")));
    // An empty result means that the path would leave the capture folder; callers have to skip it.
    return isPathInside(captureFolder, path) ? path : QString();
}

void CAutoCapture::onAutoCapture(bool enable, int seconds)
{
    // The old timer goes first in both cases, so a new interval replaces it and two timers never
    // run together.
    if (m_timerId >= 0) {
        killTimer(m_timerId);
        m_timerId = -1;
    }
    if (!enable)
        return;
    // An interval below one second would snapshot whenever the event loop is idle.
    m_intervalMs = qMax(1, seconds) * 1000;
    m_timerId = startTimer(m_intervalMs);
}

void CAutoCapture::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_timerId)
        return;
    captureAll();
}

void CAutoCapture::captureAll()
{
    const QList<WindowEntry> windows = CGlobalData::Instance()->openWindows();
    if (windows.isEmpty())
        return;
    CGlobalLogic *logic = CGlobalLogic::Instance();
    const QString folder = logic->getCapturePath();
    if (folder.isEmpty())
        return;
    // One time is taken for the whole round, so the pictures of a round carry the same file name
    // in their channel folders.
    const QDateTime now = QDateTime::currentDateTime();
    for (const WindowEntry &e : windows) {
        Zabrel_DeviceInfo device;
        Zabrel_DeviceInfo::init(&device);
        device.UserName[0] = '\0';
        logic->getDeviceInfo(e.device, &device);
        const QString path = capturePath(folder, fromLocalField(device.Name, sizeof(device.Name)), e.channel, now);
        if (path.isEmpty())
            continue;
        // Creates the channel folder if needed before the capture is asked to write into it.
        QDir().mkpath(path.left(path.lastIndexOf(QLatin1Char('/'))));
        logic->captureByWnd(e.window, 0, path.toLocal8Bit().constData());
    }
}
