/*
 * Keeps a count of playing frames and clears the pixmap cache once it stays at zero.
 */
#include "CPlayingFrames.h"

#include <QPixmapCache>
#include <QTimer>

CPlayingFrames &CPlayingFrames::instance()
{
    static CPlayingFrames *frames = new CPlayingFrames;
    return *frames;
}

void CPlayingFrames::frameStarted()
{
    ++m_playing;
}

void CPlayingFrames::frameStopped()
{
    if (m_playing > 0)
        --m_playing;
    if (m_playing > 0 || m_releasePending)
        return;
    // Set until the queued check has run, so several stops queue one check.
    m_releasePending = true;
    QTimer::singleShot(0, this, [this] { releaseIfIdle(); });
}

void CPlayingFrames::releaseIfIdle()
{
    m_releasePending = false;
    if (m_playing == 0)
        QPixmapCache::clear();
}
