/*
 * Runs a device search as a chain of checks followed by one query signal per channel. onSearch
 * asks about running downloads, checks the times, takes a new search number and announces the
 * search, and then checks the channel count. After that the queries go out through
 * onGetedSearchedChannel, which the base form also calls when its tree reports a channel.
 */
#include "playback/CPlaybackSearchDevice.h"

#include <QDateTimeEdit>

#include "devices/CDeviceTreeWidget.h"
#include "devices/DeviceTreeUsage.h"
#include "playback/RecordType.h"
#include "widgets/FancyMessageBox.h"

CPlaybackSearchDevice::CPlaybackSearchDevice(QWidget *parent)
    : CPlaybackSearchForm(parent, PlaybackDevice, "PlaybackSearchDevice")
{
    selectType(RecordType_All);
}

void CPlaybackSearchDevice::onSearch()
{
    bool downloading = false;
    // The flag is read right after the emit, so the answering slot must run directly. Without a
    // receiver it stays false and the search goes on.
    emit isDownloading(downloading);
    const QString busy = RecordSearchRules::checkDownloading(downloading);
    if (!busy.isEmpty()) {
        toast(busy);
        return;
    }
    if (!checkTimes())
        return;
    m_number.beginSearch();
    emit recordTypeSearch(currentType());
    emit preSearchRecord();

    const QList<QPair<long, int>> channels = deviceTree()->checkedChannels();
    if (channels.size() > RecordSearchRules::kMaxChannels) {
        // Translated here, with the number set in: not a source text for toast().
        FancyMessageBox::showToast(
            QStringLiteral("%1 %2")
                .arg(tr("the selected channel is too much, the selected channel cann't more the"))
                .arg(RecordSearchRules::kMaxChannels));
        return;
    }
    const QString none = RecordSearchRules::checkChannelCount(channels.size());
    if (!none.isEmpty()) {
        toast(none);
        return;
    }
    for (const auto &channel : channels)
        onGetedSearchedChannel(channel.first, channel.second);
    emit noticeHasSelectedChannels(true);
}

void CPlaybackSearchDevice::onGetedSearchedChannel(long device, int channel)
{
    const int type = currentType();
    const int number = m_number.forQuery();
    emit queryRecord(device, channel, beginEdit()->dateTime(), endEdit()->dateTime(), type, number);
}
