#include "CBallastChannelSetWidget.h"

#include <QDebug>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <cstring>

#include "CLightControlDialog.h"
#include "LightingPalette.h"
#include "LightingRules.h"
#include "core/LunvikLog.h"

namespace {
int execDialog(CLightControlDialog *dialog)
{
    return dialog->exec();
}
CBallastChannelSetWidget::DialogRunner s_runner = execDialog;

using LightingPalette::kAutomatic;
using LightingPalette::kFault;
using LightingPalette::kGood;
using LightingPalette::kUnit;

QLabel *styled(QWidget *parent, const QString &text, const char *name, const char *style = "StatusLabel")
{
    auto *l = new QLabel(text, parent);
    l->setProperty("formName", QLatin1String(name));
    l->setObjectName(QLatin1String(style));
    return l;
}
} // namespace

// At least 390 x 230, and as large as the captions and values of the language need: a value
// that grows (a longer run status) widens the channel, and with it the page.
QSize CBallastChannelSetWidget::minimumSizeHint() const
{
    return QWidget::minimumSizeHint().expandedTo(QSize(390, 230));
}

void CBallastChannelSetWidget::setDialogRunner(DialogRunner runner)
{
    s_runner = runner ? runner : execDialog;
}

CBallastChannelSetWidget::CBallastChannelSetWidget(QWidget *parent, int number)
    : QWidget(parent)
    , m_index(number - 1)
    , m_dialog(new CLightControlDialog(number - 1, nullptr))
{
    m_title = QStringLiteral("%1%2").arg(number).arg(tr("Control bus"));
    resize(402, 230);
    // A button's face, plain and under the pointer or picked (amber), is dark enough for its
    // white letter, which is bold: the plain strokes of a letter this small cover most pixels
    // only in part and read fainter than their colour. The forms' colours are in LightingPalette.
    setStyleSheet(QStringLiteral(
        "#BallastBtn{border-radius:6px;border:1px "
        "solid;border-color:rgb(111,111,111);background-color:rgb(16,72,122);font-weight:bold;"
        "color:rgb(255,255,255);}#BallastBtn:disabled{border-radius:6px;border:1px solid;color:rgb(70,70,70);"
        "background-color:rgb(204,255,255);}#BallastBtn::hover{border-radius:6px;border:1px solid;border-color:rgb(255,"
        "255,255);background-color:rgb(120,78,10);color:rgb(255,255,255)}#BallastBtn::checked{border-radius:6px;"
        "border:"
        "1px solid;border-color:rgb(255,255,255);background-color:rgb(120,78,10);color:rgb(255,255,255)}#WLabel{color:"
        "rgb(255,255,255);font-size:16px}#StatusLabel{color:rgb(255,255,255);font-size:18px}"));

    auto *layout = new QVBoxLayout(this);
    auto *titleRow = new QHBoxLayout;
    m_titleLabel = styled(this, m_title, "label_title", "WLabel");
    m_channelStatus = styled(this, QString(), "label_channelStatus");
    m_refresh = new QToolButton(this);
    m_refresh->setText(tr("Refresh"));
    m_refresh->setProperty("formName", QStringLiteral("btnRefresh"));
    m_refresh->hide();
    titleRow->addWidget(m_titleLabel);
    titleRow->addWidget(m_channelStatus);
    titleRow->addStretch();
    titleRow->addWidget(m_refresh);
    layout->addLayout(titleRow);

    auto *gears = new QGridLayout;
    gears->addWidget(styled(this, tr("Power gear:"), "labelGear", "WLabel"), 0, 0);
    const char *const names[4] = {"btnA", "btnB", "btnC", "btnD"};
    for (int g = 0; g < 4; ++g) {
        m_gearButtons[g] = new QToolButton(this);
        m_gearButtons[g]->setText(QString(QLatin1Char(char('A' + g))));
        m_gearButtons[g]->setProperty("formName", QLatin1String(names[g]));
        m_gearButtons[g]->setCheckable(true);
        gears->addWidget(m_gearButtons[g], 0, 1 + g);
    }
    gears->addWidget(styled(this, tr("Power status:"), "labelPowerStatus", "WLabel"), 2, 0);
    m_powerStatus = styled(this, QString(), "label_status");
    gears->addWidget(m_powerStatus, 2, 1, 1, 2);
    m_open = new QToolButton(this);
    m_open->setText(tr("OFF"));
    m_open->setProperty("formName", QStringLiteral("btnOpen"));
    m_open->setCheckable(true);
    m_set = new QToolButton(this);
    m_set->setText(tr("Set"));
    m_set->setProperty("formName", QStringLiteral("btnSet"));
    gears->addWidget(m_open, 2, 3);
    gears->addWidget(m_set, 2, 4);
    gears->addWidget(styled(this, tr("PowerAdj:"), "labelPowerAdj", "WLabel"), 3, 0);
    m_slider = new QSlider(Qt::Horizontal, this);
    m_slider->setObjectName(QStringLiteral("horizontalSlider"));
    m_slider->setRange(0, 100);
    m_slider->setSingleStep(1);
    m_slider->setPageStep(1);
    m_sliderLabel = styled(this, QStringLiteral("100%"), "labelPercent", "WLabel");
    gears->addWidget(m_slider, 3, 1, 1, 3);
    gears->addWidget(m_sliderLabel, 3, 4);
    layout->addLayout(gears);

    // One caption and its value per row, so that each caption has the width of the channel.
    auto *times = new QGridLayout;
    times->setVerticalSpacing(2);
    times->addWidget(styled(this, tr("boot time:"), "labelBoot", "WLabel"), 0, 0);
    m_bootTime = styled(this, QString(), "label_bootTime");
    times->addWidget(m_bootTime, 0, 1);
    times->addWidget(styled(this, tr("Shutdown time:"), "labelShutdown", "WLabel"), 1, 0);
    m_shutdownTime = styled(this, QString(), "label_shutdownTime");
    times->addWidget(m_shutdownTime, 1, 1);
    m_controlKind = styled(this, tr("temp control:"), "label_Ctype", "WLabel");
    m_thresholdLabel = styled(this, QString(), "label_tempcontrol");
    m_unit = styled(this, QStringLiteral("cc"), "labelUnit");
    m_unit->setStyleSheet(QLatin1String(kUnit));
    auto *threshold = new QHBoxLayout;
    threshold->addWidget(m_thresholdLabel);
    threshold->addWidget(m_unit);
    threshold->addStretch();
    times->addWidget(m_controlKind, 2, 0);
    times->addLayout(threshold, 2, 1);
    times->addWidget(styled(this, tr("run status:"), "labelRun", "WLabel"), 3, 0);
    m_runStatusLabel = styled(this, QString(), "label_runstatus");
    times->addWidget(m_runStatusLabel, 3, 1);
    times->setColumnStretch(1, 1);
    layout->addLayout(times);
    // The captions and the run status wrap at their spaces where a language's words are long,
    // so that two channels stand side by side in a page at the smallest window.
    for (QLabel *l : findChildren<QLabel *>())
        if ((l->objectName() == QLatin1String("WLabel") && l != m_titleLabel && l != m_sliderLabel)
            || l == m_runStatusLabel)
            l->setWordWrap(true);
    for (QToolButton *b : findChildren<QToolButton *>()) {
        b->setObjectName(QStringLiteral("BallastBtn"));
        b->setMinimumSize(qMax(44, b->sizeHint().width()), 28); // never narrower than its text
    }

    connect(m_gearButtons[0], &QToolButton::clicked, this, &CBallastChannelSetWidget::btnAClicked);
    connect(m_gearButtons[1], &QToolButton::clicked, this, &CBallastChannelSetWidget::btnBClicked);
    connect(m_gearButtons[2], &QToolButton::clicked, this, &CBallastChannelSetWidget::btnCClicked);
    connect(m_gearButtons[3], &QToolButton::clicked, this, &CBallastChannelSetWidget::btnDClicked);
    connect(m_open, &QToolButton::clicked, this, &CBallastChannelSetWidget::btnOpenClicked);
    connect(m_refresh, &QToolButton::clicked, this, &CBallastChannelSetWidget::btnReFreshClicked);
    connect(m_set, &QToolButton::clicked, this, &CBallastChannelSetWidget::setDialog);
    connect(m_slider, &QSlider::valueChanged, this, &CBallastChannelSetWidget::powerStatusChange);
    connect(m_slider, &QSlider::sliderReleased, this, &CBallastChannelSetWidget::powerSave);
    m_blink = new QTimer(this);
    connect(m_blink, &QTimer::timeout, this, &CBallastChannelSetWidget::blinkStatus);
    m_blink->start(500);

    // The all-zero channel counts as abnormal until the first real update.
    const Zabrel_EBM_Cfg zero{};
    showLive({zero.power, zero.mode, zero.status, zero.tempThreshold, zero.illumThreshold});
    m_titleLabel->setText(m_title);
    setControlsEnabled(false);
}

CBallastChannelSetWidget::~CBallastChannelSetWidget()
{
    delete m_dialog;
}

void CBallastChannelSetWidget::setControlsEnabled(bool on)
{
    for (QToolButton *b : m_gearButtons)
        b->setEnabled(on);
    m_open->setEnabled(on);
    m_set->setEnabled(on);
    m_slider->setEnabled(on);
}

QDateTime CBallastChannelSetWidget::controllerTime() const
{
    return QDateTime::currentDateTime().addSecs(m_offset);
}

void CBallastChannelSetWidget::checkGear(int percent)
{
    const int match = Lighting::matchingGear(percent, m_gears);
    for (int g = 0; g < 4; ++g)
        m_gearButtons[g]->setChecked(g == match);
}

void CBallastChannelSetWidget::showOff()
{
    m_open->setText(tr("OFF"));
    m_powerStatus->setText(tr("OFF"));
    m_powerStatus->setStyleSheet(QLatin1String(kFault));
    const QSignalBlocker blocker(m_slider);
    m_slider->setValue(0);
    m_sliderLabel->setText(tr("0 %"));
    for (QToolButton *b : m_gearButtons)
        b->setChecked(false);
}

void CBallastChannelSetWidget::showPower(int32_t power)
{
    if (Lighting::powerOff(power)) {
        showOff();
        m_open->setChecked(true);
        return;
    }
    const int p = Lighting::powerPercent(power);
    {
        const QSignalBlocker blocker(m_slider);
        m_slider->setValue(p);
    }
    const QString text = QStringLiteral("%1 %").arg(p);
    m_sliderLabel->setText(text);
    m_powerStatus->setText(text);
    m_powerStatus->setStyleSheet(QLatin1String(kGood));
    checkGear(p);
    m_open->setChecked(false);
}

void CBallastChannelSetWidget::showMode(int32_t mode, int32_t tempThreshold, int32_t illumThreshold)
{
    const Lighting::Mode m = Lighting::decodeMode(mode);
    m_runStatus = Lighting::modeText(mode);
    m_abnormal = m.abnormal;
    if (m.abnormal) {
        m_channelStatus->setText(tr("channelAbnormal"));
        m_channelStatus->setStyleSheet(QLatin1String(kFault));
        m_channelStatus->show();
        for (QToolButton *b : m_gearButtons)
            b->setChecked(false);
        m_open->setChecked(false);
        setControlsEnabled(false);
        m_timeCheck = false;
        return;
    }
    setControlsEnabled(true);
    m_channelStatus->setText(tr("channelNormal"));
    m_channelStatus->hide();
    const char *timeColour = m.remote ? kGood : kAutomatic;
    m_bootTime->setStyleSheet(QLatin1String(timeColour));
    m_shutdownTime->setStyleSheet(QLatin1String(timeColour));
    m_thresholdLabel->setStyleSheet(QLatin1String(kGood));
    if (m.illumination) {
        m_thresholdLabel->setStyleSheet(QLatin1String(kAutomatic));
        m_unit->setText(tr("Lux"));
        m_threshold = QStringLiteral("%1 ").arg(illumThreshold);
        m_controlKind->setText(tr("illumination control"));
    } else if (m.temperature) {
        m_thresholdLabel->setStyleSheet(QLatin1String(kAutomatic));
        m_controlKind->setText(tr("temp control"));
        const bool fahrenheit = mode > 16 || m_fahrenheit;
        m_unit->setText(fahrenheit ? tr("F") : tr("C"));
        m_threshold = QStringLiteral("%1 ").arg(fahrenheit ? Lighting::toFahrenheit(tempThreshold) : tempThreshold);
    }
    m_timeCheck = m.temperature || m.illumination;
}

void CBallastChannelSetWidget::showLive(const Live &live)
{
    showPower(live.power);
    m_threshold = QStringLiteral("%1 ").arg(live.tempThreshold);
    showMode(live.mode, live.tempThreshold, live.illumThreshold);
    m_blinking = live.status == 224 || live.status == 225;
    m_runStatusLabel->setText(m_runStatus);
    m_runStatusLabel->setStyleSheet(QLatin1String(kGood));
    m_thresholdLabel->setText(m_threshold);
}

void CBallastChannelSetWidget::updateDevInfo(Zabrel_EBM_Cfg cfg)
{
    qCDebug(lcLvConfig) << "updateDevInfo:" << m_index + 1;
    emit ballastStatusThreadControl(true);
    m_record.channels[m_index] = cfg;
    const QString name = Lighting::channelName(cfg);
    if (!name.isEmpty())
        m_titleLabel->setText(name);
    m_gears[0] = cfg.gearA, m_gears[1] = cfg.gearB, m_gears[2] = cfg.gearC, m_gears[3] = cfg.gearD;
    {
        const QSignalBlocker blocker(m_slider);
        m_slider->setRange(std::min(cfg.gearD, cfg.gearA), std::max(cfg.gearD, cfg.gearA));
    }
    m_bootTime->setText(QString::asprintf("%02d:%02d", cfg.bootHour, cfg.bootMinute));
    m_shutdownTime->setText(QString::asprintf("%02d:%02d", cfg.shutdownHour, cfg.shutdownMinute));
    m_bootTime->setStyleSheet(QLatin1String(kGood));
    m_shutdownTime->setStyleSheet(QLatin1String(kGood));
    showLive({cfg.power, cfg.mode, cfg.status, cfg.tempThreshold, cfg.illumThreshold});
    if (!m_dialogRequested)
        return;
    m_dialogRequested = false;
    m_dialog->setFallbackName(m_titleLabel->text());
    m_dialog->setControllerTime(controllerTime());
    m_dialog->initLightSet(m_record.channels[m_index]);
    if (s_runner(m_dialog) != QDialog::Accepted)
        return;
    m_record.channels[m_index] = m_dialog->record();
    m_offset = m_dialog->clockOffset();
    updateDevInfo(m_record.channels[m_index]);
    emitChange(0);
}

void CBallastChannelSetWidget::updateBallastStatus(Zabrel_EBMSensorInfo *s)
{
    if (!s)
        return;
    const int n = m_index;
    m_bootTime->setText(Lighting::switchTimeText(s->bootTime[n]));
    m_shutdownTime->setText(Lighting::switchTimeText(s->shutdownTime[n]));
    showLive({s->power[n], s->mode[n], s->status[n], s->tempThreshold[n], s->illumThreshold[n]});
}

void CBallastChannelSetWidget::emitChange(int flag)
{
    emit ballastStatusThreadControl(false);
    emit ballastCfgChange(&m_record.channels[m_index], m_index, int(m_offset), flag);
}

void CBallastChannelSetWidget::powerStatusChange(int percent)
{
    {
        const QSignalBlocker blocker(m_slider);
        m_slider->setValue(percent);
    }
    m_record.channels[m_index].power = percent * 100;
    const QString text = QStringLiteral("%1 %").arg(percent);
    m_sliderLabel->setText(text);
    m_powerStatus->setText(text);
    m_powerStatus->setStyleSheet(QLatin1String(kGood));
    checkGear(percent);
    m_open->setChecked(percent == 0);
}

void CBallastChannelSetWidget::powerSave()
{
    emitChange(1);
}

void CBallastChannelSetWidget::gearClicked(int gear)
{
    powerStatusChange(m_gears[gear]);
    for (int g = 0; g < 4; ++g)
        m_gearButtons[g]->setChecked(g == gear);
    emitChange(1);
}

void CBallastChannelSetWidget::btnAClicked()
{
    gearClicked(0);
}
void CBallastChannelSetWidget::btnBClicked()
{
    gearClicked(1);
}
void CBallastChannelSetWidget::btnCClicked()
{
    gearClicked(2);
}
void CBallastChannelSetWidget::btnDClicked()
{
    gearClicked(3);
}

void CBallastChannelSetWidget::btnOpenClicked()
{
    showOff();
    m_record.channels[m_index].power = 0;
    m_open->setChecked(true);
    emitChange(1);
}

void CBallastChannelSetWidget::setDialog()
{
    m_dialogRequested = true;
    emit ballastStatusThreadControl(false);
    emit refreshBtnClicked(m_index);
}

void CBallastChannelSetWidget::btnReFreshClicked()
{
    emit refreshBtnClicked(m_index);
}

void CBallastChannelSetWidget::decInfoChange(Zabrel_EBM_CfgAll *record)
{
    if (!record)
        return;
    std::memcpy(&m_record, record, sizeof m_record);
    updateDevInfo(m_record.channels[m_index]);
}

void CBallastChannelSetWidget::clearBallastCfg()
{
    showOff();
    m_open->setChecked(false);
    m_bootTime->clear();
    m_shutdownTime->clear();
    m_runStatusLabel->clear();
}

void CBallastChannelSetWidget::blinkStatus()
{
    m_blinkPhase = !m_blinkPhase;
    if (!m_blinking) {
        m_thresholdLabel->show();
        m_unit->show();
    } else {
        if (m_blinkPhase)
            m_thresholdLabel->setStyleSheet(QLatin1String(kFault));
        m_thresholdLabel->setVisible(!m_blinkPhase);
        m_unit->setVisible(!m_blinkPhase);
    }
    if (!m_abnormal)
        m_channelStatus->hide();
    else
        m_channelStatus->setVisible(m_blinkPhase);
    if (!m_timeCheck)
        return;
    const QTime now = controllerTime().time();
    const Zabrel_EBM_Cfg &c = m_record.channels[m_index];
    if ((now.hour() == c.bootHour && now.minute() == c.bootMinute)
        || (now.hour() == c.shutdownHour && now.minute() == c.shutdownMinute))
        emit refreshBtnClicked(m_index);
}
