#include "playback/CPlaybackSearchLocal.h"

#include <QDateTimeEdit>

#include "devices/DeviceTreeUsage.h"
#include "playback/RecordType.h"

CPlaybackSearchLocal::CPlaybackSearchLocal(QWidget *parent)
    : CPlaybackSearchForm(parent, PlaybackLocal, "PlaybackSearchLocal")
{
    selectType(RecordType_All);
}

void CPlaybackSearchLocal::onSearch()
{
    if (!checkTimes())
        return;
    emit preSearchRecord();
    // The tree answers with channelSelected for each checked channel, then
    // noticeHasSelectedChannels(true), or its own toast when none is checked.
    emit getSelectedChannels();
}

void CPlaybackSearchLocal::onGetedSearchedChannel(long device, int channel)
{
    emit queryRecord(device, channel, beginEdit()->dateTime(), endEdit()->dateTime(), currentType());
}
