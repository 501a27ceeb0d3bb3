#pragma once
// The stream encode page (DeviceConfig_Encode): compression, resolution, quality, frame rate, stream
// control, bit rate, I-frame interval and the video and audio switches of a channel's main and
// extra streams, its H.264 profile and its smart encoding. The bit-rate lists come from the
// library: a read is followed by a table for each stream (until it comes the list offers the
// record's rate), every stream change sends a query, and its answer refills that stream's list. After a
// resolution change the next answer fits the extra stream into the encode power the device's
// other streams leave over (EncodeRules::planExtraStream).

#include "EncodeConfigRecord.h"
#include "pagekit/CConfigPageBase.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;

class CEncodeMediaConfig : public CConfigPageBase
{
    Q_OBJECT
public:
    explicit CEncodeMediaConfig(QWidget *parent = nullptr);
    ~CEncodeMediaConfig() override;

    // The lists of a stream (0 main, 1 extra), by kind (tests and screenshots).
    enum List { Compression, Resolution, Quality, Fps, StreamCtrl, BitRate, IFrame, Smart, ListCount };
    QComboBox *list(int stream, List kind) const { return m_lists[stream][kind]; }
    QCheckBox *videoBox(int stream) const { return m_video[stream]; }
    QCheckBox *audioBox(int stream) const { return m_audio[stream]; }
    QComboBox *profileList() const { return m_profile; }
    QLabel *profileLabel() const { return m_profileLabel; }
    QLabel *smartLabel() const { return m_smartLabel; }
    // The page's channel entry (null before a delivered record or for a channel without one).
    const EncodeChannelEntry *currentEntry() const { return m_entry; }

signals:
    void getCodeStearmValue(char *record, int channel, int stream, int *buffer);
    void getCodeStreamValueByFrameChanged(char *record, int channel, char *block, int stream, int *buffer);

public slots:
    void onUpdateConfig(int command, long device, int channel, char *record, int valid) override;
    void onSaveConfig() override;
    void onUpdateQualifiedRate(int stream, char *rates);
    void onUpdateEncodeBitRateValue(int stream, char *rates, int reference);
    void onChangeCurrentIndexCompressionMain(int index);
    void onChangeCurrentIndexResolutionMain(int index) { onResolutionChanged(0, index); }
    void onChangeCurrentIndexQualityMain(int index) { onQualityChanged(0, index); }
    void onChangeCurrentIndexFPSMain(int index) { onFpsChanged(0, index); }
    void onChangeCurrentIndexStreamCtrlMain(int index) { onStreamCtrlChanged(0, index); }
    void onChangeCurrentIndexCompressionExtra(int index);
    void onChangeCurrentIndexResolutionExtra(int index) { onResolutionChanged(1, index); }
    void onChangeCurrentIndexQualityExtra(int index) { onQualityChanged(1, index); }
    void onChangeCurrentIndexFPSExtra(int index) { onFpsChanged(1, index); }
    void onChangeCurrentIndexStreamCtrlExtra(int index) { onStreamCtrlChanged(1, index); }
    void onExtraVideoCheckStateChanged(int state);
    void onChangedSmartH264Enable(int state);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildForm();
    void fillLists();
    void fillSmartLists(int compression, bool keepIndex);
    void fillProfile();
    void fillBitRateList(int stream, const int32_t *rates, int32_t reference);
    void showRecordRate(int stream);
    void applyStreamControl(int stream);
    void setExtraStreamEnabled(bool on);
    void recomputeExtraStream();
    void applyMainCeiling(int32_t ceiling);
    void onResolutionChanged(int stream, int index);
    void onQualityChanged(int stream, int index);
    void onFpsChanged(int stream, int index);
    void onStreamCtrlChanged(int stream, int index);
    void queryCopy(int stream);
    void query(int stream);
    bool editing() const { return m_ready && m_entry; }

    ENCODE_CONFIG_INFO *m_record = nullptr;
    EncodeChannelEntry *m_entry = nullptr;   // the channel's entry inside the record
    EncodeChannelEntry *m_working = nullptr; // copy of it that frame-rate queries send parts of
    EncodeRules::EntryPlace m_place;
    const EncodeRules::CaptureSize *m_sizes = nullptr;
    int m_channel = -1;
    bool m_ready = false;
    bool m_valid = false;         // the shown record was delivered by the device
    bool m_budgetPending = false; // a resolution changed: the next answer runs the encode-power step
    // A rate answer has filled the stream's bit-rate list since the record shown arrived; until
    // then the list holds another record's rates (or none) and a save keeps the record's rate.
    bool m_ratesShown[2] = {false, false};
    bool m_reselecting = false; // the encode-power step selects the extra resolution
    bool m_profileShown = false;
    bool m_perChannelProfile = false; // the three profiles of an IP camera's channel
    int32_t m_extraQuery[EncodeRules::kQueryWords] = {};
    int32_t m_query[EncodeRules::kQueryWords] = {};

    QComboBox *m_lists[2][ListCount] = {};
    QCheckBox *m_video[2] = {};
    QCheckBox *m_audio[2] = {};
    QComboBox *m_profile = nullptr;
    QLabel *m_profileLabel = nullptr;
    QLabel *m_smartLabel = nullptr;
    QCheckBox *m_smartEnable = nullptr;
};
