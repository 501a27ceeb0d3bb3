#pragma once
// The "Local" search tab of the playback page: searches the client's own record store, any
// number of channels, through the device tree's list of checked channels.

#include "playback/CPlaybackSearchForm.h"

class CPlaybackSearchLocal : public CPlaybackSearchForm
{
    Q_OBJECT

public:
    explicit CPlaybackSearchLocal(QWidget *parent = nullptr);

signals:
    void queryRecord(long device, int channel, QDateTime begin, QDateTime end, int type);

public slots:
    void onSearch() override;
    void onGetedSearchedChannel(long device, int channel) override;
};
