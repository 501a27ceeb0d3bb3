// The words of each route between a request handle and its worker model: every named word of
// a message sits at the offset the other end reads, and packing writes nothing else.
#include <QtTest>

#include <initializer_list>
#include <set>

#include "ChannelNote.h"
#include "ConfigureMessages.h"
#include "DevControlMessages.h"
#include "LiveViewMessages.h"
#include "LogicMessage.h"
#include "LoginMessages.h"
#include "PlaybackMessages.h"

namespace {

template <typename Message> struct WordRow
{
    const char *name;
    int32_t Message::*field;
    int offset;
};

// Packs distinct values and checks each lands on its word, then reads distinct values back
// from the words.
template <typename Message> void checkWords(std::initializer_list<WordRow<Message>> rows)
{
    Message packed{};
    int32_t value = 1001;
    for (const auto &r : rows)
        packed.*(r.field) = value++;
    LogicMessage msg;
    packed.packInto(msg);
    std::set<int> named;
    value = 1001;
    for (const auto &r : rows) {
        QVERIFY2(msg.w[r.offset] == value++, r.name);
        named.insert(r.offset);
    }
    for (int i = 0; i < LogicMessage::WordCount; ++i)
        QVERIFY2(named.count(i) || msg.w[i] == 0, qPrintable(QStringLiteral("word %1 written").arg(i)));

    LogicMessage in;
    value = 2001;
    for (const auto &r : rows)
        in.w[r.offset] = value++;
    const Message read = Message::from(in);
    value = 2001;
    for (const auto &r : rows)
        QVERIFY2(read.*(r.field) == value++, r.name);
}

} // namespace

class tst_route_words : public QObject
{
    Q_OBJECT
private slots:
    void devControl()
    {
        checkWords<DevControlRequest>({
            {"device", &DevControlRequest::deviceId, 10},
            {"audio type", &DevControlRequest::audioType, 4},
        });
        checkWords<DevControlOutcome>({
            {"device", &DevControlOutcome::deviceId, 10},
        });
    }

    void login()
    {
        checkWords<DeviceLinkNotice>({
            {"device", &DeviceLinkNotice::deviceId, 10},
            {"log-in handle", &DeviceLinkNotice::loginHandle, 11},
        });
        checkWords<DeviceAlarmNotice>({
            {"channel", &DeviceAlarmNotice::channel, 4},
            {"type", &DeviceAlarmNotice::type, 5},
            {"status", &DeviceAlarmNotice::status, 6},
            {"device", &DeviceAlarmNotice::deviceId, 10},
            {"time", &DeviceAlarmNotice::time, 11},
        });
        checkWords<AlarmReport>({
            {"channel", &AlarmReport::channel, 4},
            {"type", &AlarmReport::type, 5},
            {"device", &AlarmReport::deviceId, 10},
            {"time", &AlarmReport::time, 11},
            {"status", &AlarmReport::status, 12},
        });
    }

    void configure()
    {
        checkWords<ConfigRequest>({
            {"channel", &ConfigRequest::channel, 4},
            {"command", &ConfigRequest::command, 5},
            {"length", &ConfigRequest::length, 6},
            {"extra", &ConfigRequest::extra, 7},
        });
        checkWords<BitRateRequest>({
            {"channel", &BitRateRequest::channel, 4},
            {"command", &BitRateRequest::command, 5},
            {"stream", &BitRateRequest::stream, 6},
        });
        checkWords<FunctionConfigRequest>({
            {"channel", &FunctionConfigRequest::channel, 4},
            {"function", &FunctionConfigRequest::function, 5},
            {"subCode", &FunctionConfigRequest::subCode, 6},
            {"size", &FunctionConfigRequest::size, 7},
        });
        checkWords<FishEyeModeRequest>({
            {"channel", &FishEyeModeRequest::channel, 4},
            {"mode", &FishEyeModeRequest::mode, 5},
        });
        checkWords<DeviceLogQuery>({
            {"logType", &DeviceLogQuery::logType, 5},
            {"page", &DeviceLogQuery::page, 6},
        });
        checkWords<UpgradeRequest>({
            {"option", &UpgradeRequest::option, 4},
            {"mode", &UpgradeRequest::mode, 5},
        });
        checkWords<PtzMessage>({
            {"channel", &PtzMessage::channel, 4},
            {"command", &PtzMessage::command, 5},
            {"value", &PtzMessage::value, 6},
            {"tourPreset", &PtzMessage::tourPreset, 7},
            {"number", &PtzMessage::number, 11},
            {"stop", &PtzMessage::stop, 12},
        });
        checkWords<ConfigReadNote>({
            {"channel", &ConfigReadNote::channel, 4},
            {"command", &ConfigReadNote::command, 5},
            {"length", &ConfigReadNote::length, 6},
            {"result", &ConfigReadNote::result, 7},
        });
        checkWords<ConfigSavedNote>({
            {"channel", &ConfigSavedNote::channel, 4},
            {"command", &ConfigSavedNote::command, 5},
            {"result", &ConfigSavedNote::result, 6},
        });
        checkWords<EncodeRatesNote>({
            {"channel", &EncodeRatesNote::channel, 4},
            {"command", &EncodeRatesNote::command, 5},
            {"stream", &EncodeRatesNote::stream, 6},
        });
        checkWords<BitRateTableNote>({
            {"channel", &BitRateTableNote::channel, 4},
            {"stream", &BitRateTableNote::stream, 5},
            {"result", &BitRateTableNote::result, 6},
        });
        checkWords<ConfigResultNote>({
            {"result", &ConfigResultNote::result, 4},
        });
        checkWords<FishEyeCapNote>({
            {"capabilityResult", &FishEyeCapNote::capabilityResult, 4},
            {"fishEye", &FishEyeCapNote::fishEye, 5},
            {"mode", &FishEyeCapNote::mode, 6},
        });
        checkWords<FishEyeUnreadNote>({
            {"channel", &FishEyeUnreadNote::channel, 4},
        });
        checkWords<FunctionConfigNote>({
            {"channel", &FunctionConfigNote::channel, 4},
            {"function", &FunctionConfigNote::function, 5},
            {"result", &FunctionConfigNote::result, 6},
        });
        checkWords<UpgradeProgressNote>({
            {"kind", &UpgradeProgressNote::kind, 4},
            {"percent", &UpgradeProgressNote::percent, 5},
            {"stage", &UpgradeProgressNote::stage, 6},
            {"error", &UpgradeProgressNote::error, 7},
            {"channel", &UpgradeProgressNote::channel, 11},
        });
        checkWords<DeviceLogEntryNote>({
            {"count", &DeviceLogEntryNote::count, 4},
        });
        checkWords<DeviceLogEndNote>({
            {"previous", &DeviceLogEndNote::previous, 4},
            {"next", &DeviceLogEndNote::next, 5},
        });
    }

    void playback()
    {
        checkWords<RecordSearchRequest>({
            {"channel", &RecordSearchRequest::channel, 4},
            {"recordType", &RecordSearchRequest::recordType, 6},
            {"tag", &RecordSearchRequest::tag, 7},
            {"deviceId", &RecordSearchRequest::deviceId, 10},
            {"eventValue", &RecordSearchRequest::eventValue, 11},
            {"begin", &RecordSearchRequest::begin, 12},
            {"end", &RecordSearchRequest::end, 13},
        });
        checkWords<RecordFoundNote>({
            {"eventValue", &RecordFoundNote::eventValue, 4},
            {"deviceId", &RecordFoundNote::deviceId, 10},
        });
        checkWords<PlaybackStart>({
            {"handle", &PlaybackStart::handle, 4},
            {"mode", &PlaybackStart::mode, 5},
        });
        checkWords<PlaybackStop>({
            {"handle", &PlaybackStop::handle, 4},
            {"mode", &PlaybackStop::mode, 5},
            {"channel", &PlaybackStop::channel, 7},
            {"finalStop", &PlaybackStop::finalStop, 10},
            {"window", &PlaybackStop::window, 12},
            {"deviceId", &PlaybackStop::deviceId, 13},
        });
        checkWords<PlaybackPause>({
            {"handle", &PlaybackPause::handle, 4},
            {"mode", &PlaybackPause::mode, 5},
            {"channel", &PlaybackPause::channel, 7},
            {"pause", &PlaybackPause::pause, 10},
            {"fromStep", &PlaybackPause::fromStep, 11},
            {"window", &PlaybackPause::window, 12},
        });
        checkWords<PlaybackSeek>({
            {"handle", &PlaybackSeek::handle, 4},
            {"mode", &PlaybackSeek::mode, 5},
            {"channel", &PlaybackSeek::channel, 7},
            {"position", &PlaybackSeek::position, 11},
            {"window", &PlaybackSeek::window, 12},
        });
        checkWords<PlaybackStep>({
            {"speed", &PlaybackStep::speed, 4},
            {"mode", &PlaybackStep::mode, 5},
            {"handle", &PlaybackStep::handle, 10},
            {"window", &PlaybackStep::window, 12},
        });
        checkWords<PlaybackChannelRequest>({
            {"channel", &PlaybackChannelRequest::channel, 4},
            {"value1", &PlaybackChannelRequest::value1, 5},
            {"value2", &PlaybackChannelRequest::value2, 6},
            {"enable", &PlaybackChannelRequest::enable, 7},
            {"deviceId", &PlaybackChannelRequest::deviceId, 10},
            {"mode", &PlaybackChannelRequest::mode, 11},
        });
        checkWords<PlaybackNote>({
            {"event", &PlaybackNote::event, 4},
            {"mode", &PlaybackNote::mode, 5},
            {"channel", &PlaybackNote::channel, 6},
            {"handle", &PlaybackNote::handle, 10},
            {"value", &PlaybackNote::value, 11},
            {"deviceId", &PlaybackNote::deviceId, 12},
        });
    }

    void liveView()
    {
        checkWords<LiveOpenRequest>({
            {"channel", &LiveOpenRequest::channel, 4},
            {"stream", &LiveOpenRequest::stream, 5},
            {"keepPlaying", &LiveOpenRequest::keepPlaying, 6},
            {"tour", &LiveOpenRequest::tour, 7},
            {"deviceId", &LiveOpenRequest::deviceId, 10},
            {"window", &LiveOpenRequest::window, 12},
        });
        checkWords<LiveCloseRequest>({
            {"channel", &LiveCloseRequest::channel, 4},
            {"window", &LiveCloseRequest::window, 5},
            {"manualRecording", &LiveCloseRequest::manualRecording, 6},
            {"deviceId", &LiveCloseRequest::deviceId, 10},
            {"keep", &LiveCloseRequest::keep, 13},
            {"openCount", &LiveCloseRequest::openCount, 14},
        });
        checkWords<LiveChannelRequest>({
            {"channel", &LiveChannelRequest::channel, 4},
            {"deviceId", &LiveChannelRequest::deviceId, 10},
        });
        checkWords<CaptureRequest>({
            {"channel", &CaptureRequest::channel, 4},
            {"window", &CaptureRequest::window, 5},
            {"keepPlaying", &CaptureRequest::keepPlaying, 6},
            {"named", &CaptureRequest::named, 7},
            {"deviceId", &CaptureRequest::deviceId, 10},
            {"tag", &CaptureRequest::tag, 11},
        });
        checkWords<RecordRequest>({
            {"channel", &RecordRequest::channel, 4},
            {"windowOrKind", &RecordRequest::windowOrKind, 5},
            {"deviceId", &RecordRequest::deviceId, 10},
            {"begin", &RecordRequest::begin, 11},
            {"end", &RecordRequest::end, 12},
        });
        checkWords<VideoStateNote>({
            {"result", &VideoStateNote::result, 4},
            {"stream", &VideoStateNote::stream, 5},
            {"window", &VideoStateNote::window, 6},
            {"channel", &VideoStateNote::channel, 7},
            {"deviceId", &VideoStateNote::deviceId, 13},
        });
        checkWords<RecordFileNote>({
            {"channel", &RecordFileNote::channel, 4},
            {"stillRecording", &RecordFileNote::stillRecording, 5},
            {"window", &RecordFileNote::window, 6},
            {"type", &RecordFileNote::type, 7},
            {"deviceId", &RecordFileNote::deviceId, 10},
            {"start", &RecordFileNote::start, 11},
            {"stop", &RecordFileNote::stop, 12},
        });
        checkWords<ColorRequest>({
            {"hue", &ColorRequest::hue, 2},
            {"channel", &ColorRequest::channel, 4},
            {"brightness", &ColorRequest::brightness, 5},
            {"contrast", &ColorRequest::contrast, 6},
            {"deviceId", &ColorRequest::deviceId, 10},
            {"saturation", &ColorRequest::saturation, 142},
        });
        checkWords<DisplayRegionRequest>({
            {"channel", &DisplayRegionRequest::channel, 4},
            {"reference1", &DisplayRegionRequest::reference1, 5},
            {"reference2", &DisplayRegionRequest::reference2, 6},
            {"enable", &DisplayRegionRequest::enable, 7},
            {"deviceId", &DisplayRegionRequest::deviceId, 10},
        });
        checkWords<RenderRequest>({
            {"first", &RenderRequest::first, 4},
            {"end", &RenderRequest::end, 5},
            {"render", &RenderRequest::render, 6},
        });
        checkWords<LiveSettingRequest>({
            {"value", &LiveSettingRequest::value, 4},
        });
        checkWords<LiveLinkNote>({
            {"deviceId", &LiveLinkNote::deviceId, 4},
        });
        checkWords<DecodeStatusNote>({
            {"window", &DecodeStatusNote::window, 4},
            {"status", &DecodeStatusNote::status, 10},
        });
    }

    void channelNote()
    {
        checkWords<ChannelNote>({
            {"channel", &ChannelNote::channel, 4},
            {"value", &ChannelNote::value, 5},
            {"detail", &ChannelNote::detail, 6},
            {"event data", &ChannelNote::eventData, 12},
        });
    }
};

QTEST_GUILESS_MAIN(tst_route_words)
#include "tst_route_words.moc"
