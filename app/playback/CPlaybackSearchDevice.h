#pragma once
// The "Device" search tab of the playback page: checks the operator's input, tells the page a
// new search begins, and emits one query per checked channel (at most 32) with the search
// number that lets the library tell the rounds apart.

#include "playback/CPlaybackSearchForm.h"
#include "playback/RecordSearchRules.h"

class CPlaybackSearchDevice : public CPlaybackSearchForm
{
    Q_OBJECT

public:
    explicit CPlaybackSearchDevice(QWidget *parent = nullptr);

    int searchNumber() const { return m_number.value(); }

signals:
    // A same-thread call: the record list sets the flag while a download runs.
    void isDownloading(bool &downloading);
    void recordTypeSearch(int type);
    void queryRecord(long device, int channel, QDateTime begin, QDateTime end, int type, int searchNumber);

public slots:
    void onSearch() override;
    void onGetedSearchedChannel(long device, int channel) override;

private:
    RecordSearchRules::SearchNumber m_number;
};
