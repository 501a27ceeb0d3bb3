/*
 * Builds the controller page and runs its traffic with the library through CGlobalLogic. Reads,
 * saves and sensor polls are queued in m_requests with their buffers, and the answers come back as
 * signals that are matched to a queued request before anything is shown. A settings answer goes
 * either to all four channels or to the one in m_currentChannel, and then arms the polling. A
 * channel's change takes the opposite way: it is merged into m_settings, saved, and read back once
 * the save succeeds. The offset between PC and controller clock is shared by the page's time
 * label, the channels and the stamp put on each save.
 */
#include "CBallastSetWidget.h"

#include <QDebug>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMovie>
#include <QPainter>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <cstring>

#include "CBallastChannelSetWidget.h"
#include "LightingPalette.h"
#include "LightingRules.h"
#include "core/CGlobalLogic.h"
#include "core/LunvikLog.h"
#include "pagekit/FormParts.h"
#include "widgets/CSkin.h"
#include "widgets/FancyMessageBox.h"
#include "zabrel_configcommands.h"

namespace {
// The object name carries the style rule (#WLabel, #StatusLabel), so many labels share one. The
// label's own name goes into the formName property instead.
QLabel *named(QWidget *parent, const QString &text, const char *formName, const char *style)
{
    auto *l = new QLabel(text, parent);
    l->setProperty("formName", QLatin1String(formName));
    l->setObjectName(QLatin1String(style));
    return l;
}

// Overwrites only the five readings. The bus state, the modes and the clock in the record stay as
// they were, so updateBallastStatus still works from the last known modes afterwards.
void noSensors(Zabrel_EBMSensorInfo &s)
{
    s.illumination1 = s.illumination2 = s.temperature1 = s.temperature2 = s.humidity =
        Zabrel_EBMSensorInfo::kNotConnected;
}
} // namespace

// The order matters towards the end: updateBallastStatus and timerUpdate write to labels and
// channel widgets without checking them, so they run after all of these exist.
CBallastSetWidget::CBallastSetWidget(QWidget *parent)
    : QWidget(parent)
{
    noSensors(m_sensors);
    // The page is not visible yet, so Qt holds the resize event back until it is shown. By then
    // m_overlay exists, which resizeEvent relies on.
    resize(828, 660);
    setMinimumHeight(660);
    setStyleSheet(QStringLiteral(
        "#WLabel{color:rgb(255,255,255);font-size:18px}#StatusLabel{color:rgb(255,255,255);font-size:20px}"
        "#BallastFrame{border:1px solid;border-color:rgb(111,111,111);border-radius:5px;}"));
    auto *layout = new QVBoxLayout(this);
    auto *titleRow = new QHBoxLayout;
    auto *title = named(this, tr("Brilvo Lighting control system"), "label_WndTitle", "WLabel");
    title->setStyleSheet(QStringLiteral("color:white;font-size:19px;"));
    m_version = named(this, QStringLiteral("V1.0"), "label_Version", "WLabel");
    titleRow->addWidget(title);
    titleRow->addWidget(m_version);
    titleRow->addStretch();
    layout->addLayout(titleRow);

    auto *grid = new QGridLayout;
    // Row and column place the caption; the value and unit share the cell to its right. Humidity,
    // for example, has its caption in column 6 and its value in column 7 of row 0. Columns 0 and 3
    // stay free for the stretching spacers.
    struct Sensor
    {
        const char *caption;
        int row, column;
        const char *unit;
    };
    const Sensor sensors[5] = {{QT_TR_NOOP("temperature1:"), 0, 1, "C"},
                               {QT_TR_NOOP("temperature2:"), 0, 4, "C"},
                               {QT_TR_NOOP("humidity:"), 0, 6, "%"},
                               {QT_TR_NOOP("Illumination1:"), 1, 1, "Lux"},
                               {QT_TR_NOOP("Illumination2:"), 1, 4, "Lux"}};
    grid->addItem(new QSpacerItem(20, 10, QSizePolicy::Expanding), 0, 0);
    grid->addItem(new QSpacerItem(20, 10, QSizePolicy::Expanding), 0, 3);
    for (int i = 0; i < 5; ++i) {
        const Sensor &s = sensors[i];
        grid->addWidget(named(this, tr(s.caption), "labelSensor", "WLabel"), s.row, s.column);
        m_values[i] = named(this, QString(), "labelValue", "StatusLabel");
        m_units[i] = named(this, tr(s.unit), "labelUnit", "StatusLabel");
        m_units[i]->setStyleSheet(QLatin1String(LightingPalette::kUnit));
        auto *cell = new QHBoxLayout;
        cell->addWidget(m_values[i]);
        cell->addWidget(m_units[i]);
        grid->addLayout(cell, s.row, s.column + 1);
    }
    m_time = named(this, QString(), "label_time", "WLabel");
    // Takes columns 6 and 7 of the second row, the space under humidity, while the bus label
    // beside it spans both rows in column 8.
    grid->addWidget(m_time, 1, 6, 1, 2);
    m_bus = named(this, QString(), "label_485Status", "StatusLabel");
    grid->addWidget(m_bus, 0, 8, 2, 1);
    layout->addLayout(grid);

    auto *channels = new QGridLayout;
    // The widget is given a number from 1, but m_channels and the signals count from 0. Index 2 is
    // therefore built as number 3 and sits in row 1, column 0.
    for (int i = 0; i < 4; ++i) {
        auto *frame = new QWidget(this);
        frame->setObjectName(QStringLiteral("BallastFrame"));
        frame->setAttribute(Qt::WA_StyledBackground);
        auto *inner = new QVBoxLayout(frame);
        inner->setContentsMargins(4, 4, 4, 4); // two channels side by side in a page at the smallest window
        m_channels[i] = new CBallastChannelSetWidget(frame, i + 1);
        inner->addWidget(m_channels[i]);
        channels->addWidget(frame, i / 2, i % 2);
    }
    layout->addLayout(channels, 1);
    auto *apply = new QToolButton(this);
    apply->setObjectName(QStringLiteral("CommonToolButton"));
    apply->setText(tr("Set"));
    apply->setFixedSize(75, 35);
    apply->hide();
    layout->addWidget(apply, 0, Qt::AlignRight);

    // The overlay belongs to no layout, so that it can lie over the channels; resizeEvent keeps it
    // centred.
    m_overlay = new QWidget(this);
    m_overlay->resize(128, 128);
    auto *overlayLayout = new QVBoxLayout(m_overlay);
    auto *animation = new QLabel(m_overlay);
    animation->setObjectName(QStringLiteral("PageDisabledForwordPic"));
    animation->setFixedSize(124, 124);
    animation->setAlignment(Qt::AlignCenter);
    auto *movie = new QMovie(CSkin::picture(QStringLiteral("/image/loading_124_124.gif")), QByteArray(), animation);
    if (movie->isValid())
        animation->setMovie(movie);
    overlayLayout->addWidget(animation, 0, Qt::AlignCenter);
    m_overlay->hide();
    // With m_overlay as the context object, the connection ends when the overlay is destroyed. The
    // movie is a descendant of the overlay, so the lambda cannot run with a movie that is already
    // gone.
    connect(this, &CBallastSetWidget::showLoading, m_overlay, [this, movie] {
        m_overlay->raise();
        m_overlay->show();
        movie->start();
    });
    connect(this, &CBallastSetWidget::hideLoading, m_overlay, [this, movie] {
        m_overlay->hide();
        movie->stop();
    });

    // Two timers work in sequence. After a settings answer m_pollStart waits 2000 ms and starts
    // m_poll, whose own first timeout comes another 2000 ms later, so the first sensor read goes
    // out about 4 s after the answer unless polling was started by another route.
    m_poll = new QTimer(this);
    m_poll->setInterval(kPollMs);
    connect(m_poll, &QTimer::timeout, this, &CBallastSetWidget::pollOnce);
    m_pollStart = new QTimer(this);
    m_pollStart->setSingleShot(true);
    m_pollStart->setInterval(kPollMs);
    connect(m_pollStart, &QTimer::timeout, this, &CBallastSetWidget::startPolling);
    m_clock = new QTimer(this);
    connect(m_clock, &QTimer::timeout, this, &CBallastSetWidget::timerUpdate);
    m_clock->start(1000);

    // deviceChange reaches all four channels at once, while the signals coming back carry the
    // channel index that tells the page which one is meant.
    for (CBallastChannelSetWidget *c : m_channels) {
        c->clearBallastCfg();
        connect(this, &CBallastSetWidget::deviceChange, c, &CBallastChannelSetWidget::decInfoChange);
        connect(c, &CBallastChannelSetWidget::ballastStatusThreadControl, this,
                &CBallastSetWidget::updateBallastStatusThread);
        connect(c, &CBallastChannelSetWidget::refreshBtnClicked, this, &CBallastSetWidget::refreshChannel);
        connect(c, &CBallastChannelSetWidget::ballastCfgChange, this, &CBallastSetWidget::ballastSetUpdate);
    }
    // These signals come from one shared object and also report requests made elsewhere, so both
    // handlers filter by command and by pending request.
    CGlobalLogic *logic = CGlobalLogic::Instance();
    connect(logic, &CGlobalLogic::deviceConfigSaved, this, &CBallastSetWidget::onDeviceConfigSaved);
    connect(logic, &CGlobalLogic::deviceConfigUpdated, this, &CBallastSetWidget::onDeviceConfigUpdate);
    connect(apply, &QToolButton::clicked, this, &CBallastSetWidget::save);
    updateBallastStatus();
    // Fills the time label now instead of leaving it empty until the first tick a second later.
    timerUpdate();
}

CBallastSetWidget::~CBallastSetWidget()
{
    // The library may still fill a buffer it was handed: those outlive the page.
    static std::list<Request> orphans;
    // Splicing relinks the list nodes without copying, so every buffer keeps the address that was
    // handed out. The list is static and nothing here removes entries from it, so the buffers last
    // until the program ends.
    orphans.splice(orphans.end(), m_requests);
}

QLabel *CBallastSetWidget::label(const char *formName) const
{
    return FormParts::find<QLabel>(this, formName);
}

// Still false during the delay in which only m_pollStart is running.
bool CBallastSetWidget::polling() const
{
    return m_poll->isActive();
}

// isVisible also depends on the parents, so this is false while the page itself is hidden, even
// with a read pending.
bool CBallastSetWidget::loading() const
{
    return m_overlay->isVisible();
}

void CBallastSetWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // At 828 by 660 the 128 pixel overlay lands at 350, 266.
    m_overlay->move((width() - m_overlay->width()) / 2, (height() - m_overlay->height()) / 2);
}

void CBallastSetWidget::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(LightingPalette::kGroundRed, LightingPalette::kGroundGreen, LightingPalette::kGroundBlue));
    // One pixel less on the right and bottom keeps the outline inside the widget.
    p.drawRoundedRect(rect().adjusted(0, 0, -1, -1), 5, 5);
}

// Does nothing when polling already runs, because starting an active QTimer again would restart
// its interval and push the next read back.
void CBallastSetWidget::startPolling()
{
    qCDebug(lcLvConfig) << "StartBallastStatusThread";
    if (m_device > 0 && !m_poll->isActive())
        m_poll->start();
}

// The pending delayed start has to be cancelled too, or it would turn polling on again up to 2 s
// later. A sensor read already sent is not withdrawn; its answer is still taken.
void CBallastSetWidget::stopPolling()
{
    qCDebug(lcLvConfig) << "StopBallastStatusThread";
    m_poll->stop();
    m_pollStart->stop();
}

// The buffer must outlive this call, as the answer arrives later. It stays in m_requests until
// onDeviceConfigUpdate finds it by its address.
void CBallastSetWidget::pollOnce()
{
    if (m_device <= 0)
        return;
    Request &r = m_requests.emplace_back(Request{m_device, DeviceConfig_LightingSensors,
                                                 std::make_unique<char[]>(sizeof(Zabrel_EBMSensorInfo))});
    std::memset(r.buffer.get(), 0, sizeof(Zabrel_EBMSensorInfo));
    CGlobalLogic::Instance()->getDeviceConfig(m_device, -1, DeviceConfig_LightingSensors, r.buffer.get(),
                                              int(sizeof(Zabrel_EBMSensorInfo)), -1);
}

void CBallastSetWidget::readSettings()
{
    emit showLoading();
    Request &r = m_requests.emplace_back(Request{m_device, DeviceConfig_Lighting,
                                                 std::make_unique<char[]>(sizeof m_settings)});
    // The request starts as a copy of m_settings, so the channelIndex and changeFlag set by the
    // caller go out with it. Callers set both before calling.
    std::memcpy(r.buffer.get(), &m_settings, sizeof m_settings);
    CGlobalLogic::Instance()->getDeviceConfig(m_device, -1, DeviceConfig_Lighting, r.buffer.get(),
                                              int(sizeof m_settings), -1);
}

// Binding a device reads its whole record: -1 as the current channel makes the answer go to every
// channel. Clicking the bound device again reads it afresh without stopping the polling. A device
// of 0 or less clears the page.
void CBallastSetWidget::deviceChanged(long device, int)
{
    if (device > 0) {
        if (device != m_device) {
            stopPolling();
            // Must be set before readSettings, which stamps the request with it; an answer for any
            // device other than m_device is dropped.
            m_device = device;
        }
        m_currentChannel = -1;
        m_settings.channelIndex = -1;
        m_settings.changeFlag = 1;
        readSettings();
        return;
    }
    std::memset(&m_settings, 0, sizeof m_settings);
    stopPolling();
    noSensors(m_sensors);
    updateBallastStatus();
    for (CBallastChannelSetWidget *c : m_channels)
        c->clearBallastCfg();
    FancyMessageBox::showToast(tr("Device Disconnected"));
}

// Rereads the settings for one channel. The index is checked here because the answer uses
// m_currentChannel to index m_channels. Polling pauses until the delayed start that follows a good
// answer.
void CBallastSetWidget::refreshChannel(int channelIndex)
{
    if (channelIndex < 0 || channelIndex > 3 || m_device <= 0)
        return;
    m_currentChannel = channelIndex;
    m_settings.channelIndex = channelIndex;
    m_settings.changeFlag = 1;
    stopPolling();
    readSettings();
}

// The offset is in seconds, controller time minus PC time: with 3600 the page shows a time one
// hour ahead of the PC. The time label follows at its next tick.
void CBallastSetWidget::setClockOffset(qint64 offset)
{
    m_offset = offset;
    for (CBallastChannelSetWidget *c : m_channels)
        c->setClockOffset(offset);
}

// Puts one channel's new values into the full record and saves the whole of it. The offset has to
// be taken over before save, which stamps the controller clock from it. m_currentChannel is
// remembered so that a successful save rereads just this channel.
void CBallastSetWidget::ballastSetUpdate(Zabrel_EBM_Cfg *cfg, int channelIndex, int clockOffset, int changeFlag)
{
    if (!cfg || channelIndex < 0 || channelIndex > 3)
        return;
    m_settings.channels[channelIndex] = *cfg;
    setClockOffset(clockOffset);
    m_currentChannel = channelIndex;
    m_settings.channelIndex = channelIndex;
    m_settings.changeFlag = changeFlag ? 1 : 0;
    save();
}

void CBallastSetWidget::save()
{
    if (m_device <= 0)
        return;
    // The clock is stamped at the moment of sending, since a stamp from the last read would be out
    // of date. The request is then queued under the negated command, which keeps it apart from
    // reads of the same settings.
    Lighting::stampClock(m_settings, QDateTime::currentDateTime(), m_offset);
    // The library reads its own copy, so later edits cannot reach a save in progress.
    Request &r = m_requests.emplace_back(Request{m_device, -DeviceConfig_Lighting,
                                                 std::make_unique<char[]>(sizeof m_settings)});
    std::memcpy(r.buffer.get(), &m_settings, sizeof m_settings);
    CGlobalLogic::Instance()->setDeviceConfig(m_device, -1, DeviceConfig_Lighting, r.buffer.get(),
                                              int(sizeof m_settings));
}

// Takes the answers to both kinds of read. The buffer address identifies the request, so two reads
// of the same kind pending at once cannot be confused.
void CBallastSetWidget::onDeviceConfigUpdate(long device, int, int command, const char *data, int size, int result)
{
    if (command != DeviceConfig_Lighting && command != DeviceConfig_LightingSensors)
        return;
    auto it = std::find_if(m_requests.begin(), m_requests.end(),
                           [&](const Request &r) { return r.buffer.get() == data && r.command == command; });
    if (it == m_requests.end() || it->device != device)
        return; // not a request of this page, or for another device
    // Moving the request out keeps its buffer alive until this method returns, while the list
    // entry is gone whichever branch is taken below. An answer for a device that is no longer
    // bound is removed in the same way and then ignored.
    Request request = std::move(*it);
    m_requests.erase(it);
    if (device != m_device)
        return;
    if (command == DeviceConfig_Lighting) {
        emit hideLoading();
        if (size != int(sizeof m_settings))
            return;
        // On failure m_settings still holds the earlier values, and sending them out again puts
        // the channels back to those.
        if (result < 1) {
            FancyMessageBox::showToast(QStringLiteral("%1 nRet=%2").arg(tr("Get Fail")).arg(result));
            emit deviceChange(&m_settings);
            return;
        }
        qCDebug(lcLvConfig) << "onDeviceConfigUpdate";
        std::memcpy(&m_settings, request.buffer.get(), sizeof m_settings);
        // The record keeps the year as an offset from 2000, so 24 stands for 2024.
        setClockOffset(Lighting::clockOffset(QDateTime::currentDateTime(), 2000 + m_settings.clockYear,
                                             m_settings.clockMonth, m_settings.clockDay, m_settings.clockHour,
                                             m_settings.clockMinute));
        // The whole record was replaced above, but after a single-channel read only that channel's
        // widget is updated, leaving the other three as they are displayed.
        if (m_currentChannel == -1) {
            m_version->setText(Lighting::versionText(m_settings.version));
            emit deviceChange(&m_settings);
        } else {
            m_channels[m_currentChannel]->updateDevInfo(m_settings.channels[m_currentChannel]);
        }
        m_pollStart->start();
        return;
    }
    if (result < 1 || size != int(sizeof m_sensors))
        return; // the last good values stay
    std::memcpy(&m_sensors, request.buffer.get(), sizeof m_sensors);
    updateBallastStatus();
    // Each sensor answer also renews the clock offset, so the displayed time follows the
    // controller between settings reads.
    setClockOffset(Lighting::clockOffset(QDateTime::currentDateTime(), 2000 + m_sensors.clockYear, m_sensors.clockMonth,
                                         m_sensors.clockDay, m_sensors.clockHour, m_sensors.clockMinute));
    qCDebug(lcLvConfig) << QDateTime::currentDateTime().addSecs(m_offset).toString(
        QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    for (CBallastChannelSetWidget *c : m_channels)
        c->updateBallastStatus(&m_sensors);
}

void CBallastSetWidget::onDeviceConfigSaved(long device, int, int command, int result)
{
    if (command != DeviceConfig_Lighting)
        return;
    // This signal carries no buffer address, so the first pending save for the device is taken.
    // Saves are appended, which makes that the oldest.
    auto it = std::find_if(m_requests.begin(), m_requests.end(),
                           [&](const Request &r) { return r.command == -DeviceConfig_Lighting && r.device == device; });
    if (it == m_requests.end())
        return; // a save this page did not send
    m_requests.erase(it);
    // A result of 1 or more counts as success. The reread shows what the controller now holds
    // instead of assuming that it took the values.
    if (result >= 1) {
        if (m_currentChannel != -1)
            refreshChannel(m_currentChannel);
        FancyMessageBox::showToast(tr("Save Success !"));
        return;
    }
    FancyMessageBox::showToast(QStringLiteral("%1 nRet=%2").arg(tr("Save Fail")).arg(result));
}

// Only temperatures are converted. A sensor that is not connected shows NC with its unit hidden,
// so the unit has to be shown again when a reading returns.
void CBallastSetWidget::showSensor(QLabel *value, QLabel *unit, int32_t reading, const QString &unitText,
                                   bool temperature)
{
    if (!Lighting::sensorConnected(reading)) {
        value->setText(QStringLiteral(" NC"));
        value->setStyleSheet(QLatin1String(LightingPalette::kAbsent));
        unit->hide();
        return;
    }
    const int shown = temperature && m_fahrenheit ? Lighting::toFahrenheit(reading) : reading;
    value->setText(QStringLiteral("%1 ").arg(shown));
    value->setStyleSheet(QLatin1String(LightingPalette::kGood));
    unit->setText(unitText);
    unit->show();
}

void CBallastSetWidget::updateBallastStatus()
{
    // Worked out anew each time: one mode above 16, other than 255, switches the whole page to
    // Fahrenheit. Mode 17 does so, while 16 and 255 do not.
    m_fahrenheit = false;
    for (int32_t mode : m_sensors.mode)
        m_fahrenheit = m_fahrenheit || (mode > 16 && mode != 255);
    for (CBallastChannelSetWidget *c : m_channels)
        c->setFahrenheitDisplay(m_fahrenheit);
    const QString degrees = m_fahrenheit ? tr("F") : tr("C");
    showSensor(m_values[0], m_units[0], m_sensors.temperature1, degrees, true);
    showSensor(m_values[1], m_units[1], m_sensors.temperature2, degrees, true);
    showSensor(m_values[2], m_units[2], m_sensors.humidity, tr("%"), false);
    showSensor(m_values[3], m_units[3], m_sensors.illumination1, tr("Lux"), false);
    showSensor(m_values[4], m_units[4], m_sensors.illumination2, tr("Lux"), false);
    // The bus label is visible only while there is a fault.
    if (m_sensors.busOk) {
        m_bus->setText(tr("485Normal"));
        m_bus->hide();
    } else {
        m_bus->setText(tr("485Abnormal"));
        m_bus->setStyleSheet(QLatin1String(LightingPalette::kFault));
        m_bus->show();
    }
}

// Ticks every second although only minutes are shown, so a new minute or a changed offset appears
// within about a second.
void CBallastSetWidget::timerUpdate()
{
    m_time->setText(QDateTime::currentDateTime().addSecs(m_offset).toString(QStringLiteral("yyyy-MM-dd hh:mm")));
}

void CBallastSetWidget::updateBallastStatusThread(bool on)
{
    qCDebug(lcLvConfig) << QStringLiteral("%1 %2").arg(QStringLiteral("updateBallastStatusThread")).arg(on ? 1 : 0);
    if (on)
        startPolling();
    else
        stopPolling();
}
