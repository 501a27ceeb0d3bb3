#include "playback/CPlaybackRecordBase.h"

CPlaybackRecordBase::CPlaybackRecordBase(int windowBase, QWidget *parent)
    : QWidget(parent)
    , m_windowBase(windowBase)
{
}

void CPlaybackRecordBase::onPlayOrPause(int)
{
}
void CPlaybackRecordBase::StopPlayback(int)
{
}
void CPlaybackRecordBase::onPreFrame(int)
{
}
void CPlaybackRecordBase::onNextFrame(int)
{
}
void CPlaybackRecordBase::onPlayRecord(int)
{
}
void CPlaybackRecordBase::onPlaybackFasted(int)
{
}
void CPlaybackRecordBase::onPlaybackSlowed(int)
{
}
