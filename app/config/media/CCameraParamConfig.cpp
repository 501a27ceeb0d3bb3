/*
 * Edits the image settings of one camera channel. The constructor builds the form, then sets
 * ranges, validators and connections. An accepted answer passes through onUpdateConfig, which
 * refills the lists that depend on the record and sets the widgets from it; saveSettings goes the
 * other way and hands the record to the base page. m_valid links the two, as saveSettings sends
 * nothing unless the last accepted answer was valid. Most widgets have no member and are found by
 * object name through part, so a name must match wherever it is used.
 */
#include "CCameraParamConfig.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDebug>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSlider>
#include <QToolButton>

#include "core/LunvikLog.h"
#include "pagekit/ConfigFieldRules.h"
#include "pagekit/ConfigPageButtons.h"
#include "pagekit/CurrentConfigTarget.h"
#include "widgets/FancyMessageBox.h"

using namespace CameraParams;

namespace {

// OFF is position 0 and ON is position 1, so select and store can use the position as the record's
// flag.
QStringList offOn()
{
    return {QCoreApplication::translate("CCameraParamConfig", "OFF"),
            QCoreApplication::translate("CCameraParamConfig", "ON")};
}

// A list that stands for a record value by its position; a value it does not list shows no
// item, and a save keeps the record's value then.
void select(QComboBox *c, int32_t value)
{
    c->setCurrentIndex(ConfigField::position(value, 0, c->count()));
}
void store(int32_t &field, const QComboBox *c)
{
    ConfigField::setFromPosition(field, c->currentIndex(), 0);
}
// A decimal text as the record's number; a text that is no number writes 0.
int32_t number(const QLineEdit *e)
{
    return int32_t(e->text().toUInt());
}
} // namespace

CCameraParamConfig::CCameraParamConfig(QWidget *parent)
    : CConfigPageBase(parent)
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CCameraParamConfig"));
    void *record = nullptr;
    initConfigBuffer(DeviceConfig_CameraParam, &record, int(sizeof(CAMERA_PARAM_INFO)));
    m_record = static_cast<CAMERA_PARAM_INFO *>(record);
    resize(686, 656);
    // The form has to exist first: the lines below use the members it sets and look up other
    // widgets by name.
    buildForm();

    connect(m_lower, &QLineEdit::textChanged, this, &CCameraParamConfig::onLeExposureModeTimeChanged);
    connect(m_upper, &QLineEdit::textChanged, this, &CCameraParamConfig::onLeExposureModeTimeChanged);
    m_dnc->setRange(10, 50);
    m_dnc->setValue(20);
    m_ae->setRange(1, 10);
    m_ae->setValue(5);
    m_adjust->setRange(0, 5);
    m_adjust->setPageStep(1);
    m_adjust->setValue(3);
    // The value labels are set by hand here, because the sliders' valueChanged signals are
    // connected only at the end of the constructor.
    part<QLabel>("label_13")->setNum(m_dnc->value());
    part<QLabel>("label_14")->setNum(m_ae->value());
    part<QLabel>("SoftPhotoAdjustSliderValue")->setNum(m_adjust->value());
    setAdjustmentRow(false);
    // Whole numbers from 0 to 100: one or two digits, or exactly 100, so 7 and 99 pass and 101
    // does not. The page is the parent, so the four fields can share one validator.
    auto *percent = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("100|[0-9]{1,2}")), this);
    for (const char *name :
         {"lineEditAEReference", "lineEditWideDynamicUpper", "lineEditAGCUpper", "lineEditClearFogLevel"})
        part<QLineEdit>(name)->setValidator(percent);
    // Up to two digits, a point and one to three decimals, or exactly 100: 33.333 and .5 match in
    // full. The pattern reaches 99.999, so the allowed range is checked later, in saveSettings.
    auto *millis = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("100|([0-9]{0,2}[.][0-9]{1,3})")),
                                                   this);
    m_lower->setValidator(millis);
    m_upper->setValidator(millis);
    // With no item chosen at first, a delivered OFF is also a change of index and reaches
    // onCurrentIndexClearFogChanged.
    part<QComboBox>("comboBoxClearFog")->setCurrentIndex(-1);
    m_fisheyeApp->setCurrentIndex(0);
    m_fisheyeApp->setEnabled(false); // it only shows the mount

    connect(m_dnc, &QSlider::valueChanged, this, &CCameraParamConfig::onSliderValueChangedDNCT);
    connect(m_ae, &QSlider::valueChanged, this, &CCameraParamConfig::onSliderValueChangedAE);
    connect(m_adjust, &QSlider::valueChanged, this, &CCameraParamConfig::onSliderValueChangedSP);
    connect(m_exposure, &QComboBox::currentIndexChanged, this, &CCameraParamConfig::onCurrentIndexChangedScene);
    connect(part<QComboBox>("comboBoxAGC"), &QComboBox::currentIndexChanged, this,
            &CCameraParamConfig::onCurrentIndexAGC);
    connect(part<QComboBox>("comboBoxWideDynamic"), &QComboBox::currentIndexChanged, this,
            &CCameraParamConfig::onCurrentIndexWideDynamic);
    connect(part<QComboBox>("comboBoxClearFog"), &QComboBox::currentIndexChanged, this,
            &CCameraParamConfig::onCurrentIndexClearFogChanged);
    connect(m_dayNight, &QComboBox::currentIndexChanged, this, &CCameraParamConfig::onCurrentIndexDayNightModeChanged);
}

// The name is needed for more than styling: part finds the label by it. A zero align keeps the
// alignment QLabel starts with.
QLabel *CCameraParamConfig::addLabel(const char *name, const QString &text, Qt::Alignment align)
{
    auto *l = new QLabel(text, this);
    l->setObjectName(QLatin1String(name));
    if (align)
        l->setAlignment(align);
    return l;
}

QComboBox *CCameraParamConfig::addCombo(const char *name, const QStringList &items, int minWidth, int maxWidth)
{
    auto *c = new QComboBox(this);
    c->setObjectName(QLatin1String(name));
    c->addItems(items);
    c->setMinimumWidth(minWidth);
    c->setMaximumWidth(maxWidth);
    return c;
}

QLineEdit *CCameraParamConfig::addEdit(const char *name, bool noMenu)
{
    auto *e = new QLineEdit(this);
    e->setObjectName(QLatin1String(name));
    e->setMinimumWidth(80);
    e->setMaximumWidth(150);
    if (noMenu)
        e->setContextMenuPolicy(Qt::NoContextMenu);
    return e;
}

void CCameraParamConfig::buildForm()
{
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    auto *grid = new QGridLayout(this);
    grid->setSpacing(15);
    grid->setContentsMargins(20, 20, 20, 20);
    const auto slider = [this](const char *name) {
        auto *s = new QSlider(Qt::Horizontal, this);
        s->setObjectName(QLatin1String(name));
        s->setMaximumWidth(150);
        return s;
    };
    const auto hstretch = [] { return new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum); };

    // Row 0: the exposure mode and its automatic window.
    grid->addWidget(addLabel("label", tr("Exposure Mode")), 0, 0);
    m_exposure = addCombo("comboBoxExposureMode", {}, 150, 150);
    grid->addWidget(m_exposure, 0, 1);
    auto *window = new QGridLayout;
    window->setSpacing(6);
    m_lower = addEdit("lineEditExposureModeTimeLower", true);
    m_upper = addEdit("lineEditExposureModeTimeUpper", true);
    m_lower->setFixedWidth(80);
    m_upper->setFixedWidth(80);
    window->addWidget(addLabel("label_5", tr("Time"), right), 0, 0);
    window->addWidget(m_lower, 0, 1);
    window->addWidget(addLabel("label_3", QStringLiteral("--"), Qt::AlignCenter), 0, 2);
    window->addWidget(m_upper, 0, 3);
    window->addWidget(addLabel("label_4", tr("ms")), 0, 4);
    grid->addLayout(window, 0, 2, 1, 3);
    grid->addItem(hstretch(), 0, 5);

    // Row 1: day/night mode with its adjustment level or switching threshold.
    grid->addWidget(addLabel("label_2", tr("Day/Night Mode")), 1, 0);
    m_dayNight = addCombo("comboBoxDayNightMode", {}, 80, 150);
    // Joins two mode lists, without the first entry of the second, to fill the list until an
    // answer comes. These items carry no data; onUpdateConfig replaces them with items that hold
    // the record value.
    for (const Choice &c : dayNightModes(false, true) + dayNightModes(true, false).mid(1))
        m_dayNight->addItem(tr(c.text));
    grid->addWidget(m_dayNight, 1, 1);
    auto *dayNightRow = new QHBoxLayout;
    dayNightRow->setSpacing(6);
    m_adjust = slider("SoftPhotoAdjustSlider");
    m_dnc = slider("horizontalSliderDNCThreshold");
    dayNightRow->addWidget(addLabel("SoftPhotoAdjustLabel", tr("Dayandnightadjustment")));
    dayNightRow->addWidget(m_adjust);
    dayNightRow->addWidget(addLabel("SoftPhotoAdjustSliderValue", QString()));
    dayNightRow->addWidget(addLabel("label_11", tr("DNC Threshold")));
    dayNightRow->addWidget(m_dnc);
    dayNightRow->addWidget(addLabel("label_13", QString()));
    dayNightRow->addItem(hstretch());
    grid->addLayout(dayNightRow, 1, 2, 1, 3);
    grid->addItem(hstretch(), 1, 5);

    const QStringList levels{"0", "1", "2", "3", "4", "5"};
    // One label and its field. The field goes into the column after the label, so labels in
    // columns 0 and 2 put their fields into 1 and 3.
    struct Pair
    {
        int row, column;
        const char *label, *text, *widget;
        QStringList items; // empty: a line edit
        bool rightAligned;
    };
    // The order of a list's items matters: for lists handled by select and store the position is
    // the record value, so Outdoor is saved as 2. Moving or inserting an item changes the meaning
    // of stored settings.
    const Pair pairs[] = {
        {2,
         0,
         "label_6",
         QT_TR_NOOP("Scene Mode"),
         "comboBoxSceneMode",
         {tr("Auto"), tr("Indoor"), tr("Outdoor")},
         false},
        {3,
         0,
         "label_17",
         QT_TR_NOOP("Video Profile"),
         "comboBoxVideoProfile",
         {tr("Style1"), tr("Style2"), tr("Style3")},
         false},
        {3,
         2,
         "label_27",
         QT_TR_NOOP("Slow shutter"),
         "comboBoxSlowShutter",
         {tr("None"), tr("Low"), tr("Middle"), tr("Strong")},
         false},
        {4, 0, "label_21", QT_TR_NOOP("Day NT Level"), "comboBoxDayNTLevel", levels, false},
        {4, 2, "label_22", QT_TR_NOOP("Night NT Level"), "comboBoxNightNTLevel", levels, true},
        {5, 0, "label_15", QT_TR_NOOP("AGC"), "comboBoxAGC", offOn(), false},
        {5, 2, "label_16", QT_TR_NOOP("Upper"), "lineEditAGCUpper", {}, true},
        {6, 0, "label_18", QT_TR_NOOP("Wide Dynamic"), "comboBoxWideDynamic", offOn(), false},
        {6, 2, "label_19", QT_TR_NOOP("Upper"), "lineEditWideDynamicUpper", {}, true},
        {7, 0, "label_9", QT_TR_NOOP("AE Reference"), "lineEditAEReference", {}, false},
        {9, 0, "label_20", QT_TR_NOOP("IR_CUT"), "comboBoxIRCUT", {tr("SyncSwitch"), tr("AutoSwitch")}, false},
        {10, 0, "labelClearFog", QT_TR_NOOP("Clear Fog"), "comboBoxClearFog", offOn(), false},
        {10, 2, "labelClearFogLevel", QT_TR_NOOP("Level"), "lineEditClearFogLevel", {}, false},
        {11,
         0,
         "labelFisheyeSecene",
         QT_TR_NOOP("Fisheye Secene"),
         "comboBoxFisheyeSecene",
         {"ORIG", "R", "P360_SEPE", "RRRR_R"},
         false},
        {11,
         2,
         "labelFisheyeApp",
         QT_TR_NOOP("Fisheye App"),
         "comboBoxFisheyeApp",
         {tr("Ceil"), tr("Tabl"), tr("Wall")},
         false},
    };
    for (const Pair &p : pairs) {
        grid->addWidget(addLabel(p.label, tr(p.text), p.rightAligned ? right : Qt::Alignment()), p.row, p.column);
        QWidget *w = nullptr;
        if (p.items.isEmpty())
            w = addEdit(p.widget, QByteArray(p.widget) != "lineEditClearFogLevel");
        else
            w = addCombo(p.widget, p.items, QByteArray(p.widget) == "comboBoxSceneMode" ? 150 : 80, 150);
        grid->addWidget(w, p.row, p.column + 1);
    }
    part<QComboBox>("comboBoxSceneMode")->setFixedWidth(150);
    m_fisheyeApp = part<QComboBox>("comboBoxFisheyeApp");
    m_fisheyeScene = part<QComboBox>("comboBoxFisheyeSecene");
    grid->addWidget(addLabel("label_10", tr("(Default 50)")), 7, 2);
    grid->addWidget(addLabel("label_12", tr("AE Sensitivity")), 8, 0);
    m_ae = slider("horizontalSliderAESensitivity");
    grid->addWidget(m_ae, 8, 1);
    grid->addWidget(addLabel("label_14", QString()), 8, 2);
    grid->addItem(hstretch(), 10, 4);
    grid->addItem(hstretch(), 11, 4);

    // Rows 12 and 13: the six switches.
    const struct
    {
        const char *label, *text, *combo;
        bool rightAligned;
    } switches[2][3] = {
        {{"label_7", QT_TR_NOOP("Backlight"), "comboBoxBlacklight", false},
         {"label_23", QT_TR_NOOP("Mirror"), "comboBoxMirror", true},
         {"label_25", QT_TR_NOOP("Anti flashing"), "comboBoxAntiFlashing", true}},
        {{"label_8", QT_TR_NOOP("Auto Iris"), "comboBoxAutoIris", false},
         {"label_24", QT_TR_NOOP("Flip"), "comboBoxFlip", true},
         {"label_26", QT_TR_NOOP("IR Swap"), "comboBoxIRSwap", true}},
    };
    for (int r = 0; r < 2; ++r) {
        auto *line = new QHBoxLayout;
        line->setSpacing(6);
        for (const auto &s : switches[r]) {
            line->addWidget(addLabel(s.label, tr(s.text), s.rightAligned ? right : Qt::Alignment()));
            line->addWidget(addCombo(s.combo, offOn(), 0, 50));
        }
        grid->addLayout(line, 12 + r, 0, 1, 4);
    }
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 14, 0);
    const ConfigPageButtons buttons = ConfigPageButtons::create(this, "CCameraParamConfig", "NormalControlButton");
    m_apply = buttons.apply, m_ok = buttons.ok, m_cancel = buttons.cancel;
    grid->addLayout(buttons.row(), 15, 0, 1, 6);
    buttons.connectTo(this);
}

// True when either capability byte is set; without capability data it is false. It decides in
// onUpdateConfig which modes are offered and whether the adjustment level is read from the record.
bool CCameraParamConfig::intelligentLight() const
{
    const uint8_t *cap = CurrentConfigTarget::instance().capability;
    return cap && (cap[31] || cap[182]);
}

// Narrower than intelligentLight: with only cap[31] set, the page shows the delivered level but
// saveSettings leaves dayNightLevel in the record as it came.
bool CCameraParamConfig::writesAdjustment() const
{
    const uint8_t *cap = CurrentConfigTarget::instance().capability;
    return cap && cap[182];
}

// Switches only the adjustment widgets. The threshold widgets are left alone, which lets
// onUpdateConfig show both rows together.
void CCameraParamConfig::setAdjustmentRow(bool shown)
{
    for (const char *name : {"SoftPhotoAdjustLabel", "SoftPhotoAdjustSliderValue"})
        part<QWidget>(name)->setVisible(shown);
    m_adjust->setVisible(shown);
}

void CCameraParamConfig::onUpdateConfig(int command, long device, int channel, char *record, int valid)
{
    if (!isCurrentAnswer(command, device, channel))
        return;
    qCDebug(lcLvConfig) << "Update CameraParam Config";
    m_valid = valid != 0;
    enableChildWidgets(m_valid, m_cancel);
    // enableChildWidgets may just have enabled this list with the others; it must stay read-only.
    m_fisheyeApp->setEnabled(false);
    CAMERA_PARAM_INFO &r = *m_record;

    // Clearing gives index -1 and hides the time window; adding Auto to the empty list makes it
    // current and shows the window again.
    m_exposure->clear();
    m_exposure->addItem(tr("Auto"));
    // Item 0 is Auto and item i + 1 is manualTimes[i], so an exposureMode of 3 selects
    // manualTimes[2]. The call comes before the loop, which needs its count.
    const int times = sortManualTimes(r);
    for (int i = 0; i < times; ++i)
        m_exposure->addItem(tr("HandOper") + manualTimeText(r.manualTimes[i]));
    select(m_exposure, r.exposureMode);
    select(part<QComboBox>("comboBoxSceneMode"), r.scene);
    // Lower has to be set before upper, as each change runs onLeExposureModeTimeChanged. Going
    // from 10 and 20 to 2 and 5, setting upper first would compare 10 with 5 and raise upper to
    // 10, where it would stay.
    m_lower->setText(exposureLowerText(r));
    m_upper->setText(exposureUpperText(r));
    select(part<QComboBox>("comboBoxBlacklight"), r.backlight);
    select(part<QComboBox>("comboBoxAutoIris"), r.autoIris);

    m_dayNight->clear();
    const bool intelligent = intelligentLight();
    const QList<Choice> modes = dayNightModes(intelligent, r.smartAlertMode != 0);
    for (const Choice &c : modes)
        m_dayNight->addItem(tr(c.text), c.value);
    if (intelligent) {
        // The slider limits the value to 0 ... 5, so the label is taken from the slider and not
        // from the record: 9 would show as 5.
        m_adjust->setValue(r.dayNightLevel);
        part<QLabel>("SoftPhotoAdjustSliderValue")->setNum(m_adjust->value());
    }
    // findData gives -1 for a mode not offered, and the first item is already current after the
    // refill, so only later positions need setting.
    const int mode = m_dayNight->findData(r.dayNightMode);
    if (mode > 0)
        m_dayNight->setCurrentIndex(mode);
    // The threshold row follows the mode; a camera with the light modes shows its level too
    // while the first mode stands.
    if (intelligent && m_dayNight->currentIndex() == 0)
        setAdjustmentRow(true);

    select(part<QComboBox>("comboBoxAGC"), r.agcOn);
    part<QLineEdit>("lineEditAGCUpper")->setText(QString::number(r.agcLevel));
    part<QLineEdit>("lineEditAEReference")->setText(QString::number(r.aeReference));
    select(part<QComboBox>("comboBoxWideDynamic"), r.wideDynamicOn);
    part<QLineEdit>("lineEditWideDynamicUpper")->setText(QString::number(r.wideDynamicLevel));
    // The record does not hold the list position here: slowShutterIndex turns its value into one
    // of the four positions, and slowShutterValue turns it back on saving.
    part<QComboBox>("comboBoxSlowShutter")
        ->setCurrentIndex(ConfigField::position(slowShutterIndex(r.slowShutter), 0, 4));
    select(part<QComboBox>("comboBoxIRCUT"), r.ircut);
    select(part<QComboBox>("comboBoxDayNTLevel"), r.dayNtLevel);
    select(part<QComboBox>("comboBoxNightNTLevel"), r.nightNtLevel);
    // The sliders limit these values too, and saveSettings reads them back from the sliders: a
    // delivered threshold of 60 shows as 50 and is saved as 50.
    m_dnc->setValue(r.dncThreshold);
    m_ae->setValue(r.aeSensitivity);
    part<QLabel>("label_13")->setNum(m_dnc->value());
    part<QLabel>("label_14")->setNum(m_ae->value());
    select(part<QComboBox>("comboBoxAntiFlashing"), r.antiFlicker);
    select(part<QComboBox>("comboBoxFlip"), r.flip);
    select(part<QComboBox>("comboBoxMirror"), r.mirror);
    select(part<QComboBox>("comboBoxIRSwap"), r.irSwap);
    select(part<QComboBox>("comboBoxVideoProfile"), r.videoProfile);

    // Without support the fog fields are hidden and left unfilled; saveSettings tests the same
    // flag, so their contents do not reach the record.
    const bool fog = r.clearFogSupported != 0;
    for (const char *name : {"labelClearFog", "comboBoxClearFog", "labelClearFogLevel", "lineEditClearFogLevel"})
        part<QWidget>(name)->setVisible(fog);
    if (fog) {
        select(part<QComboBox>("comboBoxClearFog"), r.clearFogOn);
        part<QLineEdit>("lineEditClearFogLevel")->setText(QString::number(r.clearFogLevel));
    }
    const bool fisheye = r.fisheyeLens != 0;
    for (const char *name : {"labelFisheyeApp", "comboBoxFisheyeApp", "labelFisheyeSecene", "comboBoxFisheyeSecene"})
        part<QWidget>(name)->setVisible(fisheye);
    if (fisheye) {
        select(m_fisheyeApp, r.fisheyeMount);
        // The scenes offered depend on the mount, so the list is rebuilt with the record value as
        // item data; as with the modes, the first item is current already.
        m_fisheyeScene->clear();
        for (const Choice &c : fisheyeScenes(r.fisheyeMount))
            m_fisheyeScene->addItem(QLatin1String(c.text), c.value);
        const int scene = m_fisheyeScene->findData(r.fisheyeScene);
        if (scene > 0)
            m_fisheyeScene->setCurrentIndex(scene);
    }
    // enableChildWidgets also turned on the level fields, and the index slots run only on a
    // change, so the fields of switches that are OFF are turned off again here. After a failed
    // answer this is skipped, because it would enable fields on a disabled page.
    if (m_valid) {
        const struct
        {
            const char *edit, *combo;
        } levels[] = {{"lineEditAGCUpper", "comboBoxAGC"},
                      {"lineEditWideDynamicUpper", "comboBoxWideDynamic"},
                      {"lineEditClearFogLevel", "comboBoxClearFog"}};
        for (const auto &l : levels)
            part<QLineEdit>(l.edit)->setEnabled(part<QComboBox>(l.combo)->currentIndex() != 0);
    }
    CConfigPageBase::onUpdateConfig(command, device, channel, record, valid);
}

// Returns true only after the record has been handed to the base page. The checks that can refuse
// come before the first write to the record, so a refusal leaves it as it was.
bool CCameraParamConfig::saveSettings()
{
    if (!m_valid)
        return false; // no delivered record: sending it would overwrite the camera's settings
    CAMERA_PARAM_INFO &r = *m_record;
    // Only Auto uses the time window. With a manual time chosen the fields are hidden, and the
    // record keeps its window unchecked.
    if (m_exposure->currentIndex() == 0) {
        const int32_t lower = exposureMicros(m_lower->text());
        const int32_t upper = exposureMicros(m_upper->text());
        if (!exposureInRange(lower) || !exposureInRange(upper)) {
            FancyMessageBox::showToast(tr("The exposure time must be more than 0.1 ms and less than 80 ms"));
            return false;
        }
        r.exposureLower = lower;
        r.exposureUpper = upper;
    }
    store(r.scene, part<QComboBox>("comboBoxSceneMode"));
    // Without a chosen item currentData would turn into 0, so the delivered mode is kept instead.
    if (m_dayNight->currentIndex() >= 0)
        r.dayNightMode = m_dayNight->currentData().toInt();
    store(r.autoIris, part<QComboBox>("comboBoxAutoIris"));
    store(r.agcOn, part<QComboBox>("comboBoxAGC"));
    r.agcLevel = number(part<QLineEdit>("lineEditAGCUpper"));
    store(r.backlight, part<QComboBox>("comboBoxBlacklight"));
    r.aeReference = number(part<QLineEdit>("lineEditAEReference"));
    store(r.wideDynamicOn, part<QComboBox>("comboBoxWideDynamic"));
    r.wideDynamicLevel = number(part<QLineEdit>("lineEditWideDynamicUpper"));
    const int shutter = part<QComboBox>("comboBoxSlowShutter")->currentIndex();
    if (shutter >= 0)
        r.slowShutter = slowShutterValue(shutter);
    store(r.ircut, part<QComboBox>("comboBoxIRCUT"));
    store(r.dayNtLevel, part<QComboBox>("comboBoxDayNTLevel"));
    store(r.nightNtLevel, part<QComboBox>("comboBoxNightNTLevel"));
    r.dncThreshold = m_dnc->value();
    r.aeSensitivity = m_ae->value();
    store(r.antiFlicker, part<QComboBox>("comboBoxAntiFlashing"));
    store(r.mirror, part<QComboBox>("comboBoxMirror"));
    store(r.flip, part<QComboBox>("comboBoxFlip"));
    store(r.irSwap, part<QComboBox>("comboBoxIRSwap"));
    store(r.videoProfile, part<QComboBox>("comboBoxVideoProfile"));
    store(r.exposureMode, m_exposure);
    if (r.clearFogSupported) {
        const int fog = part<QComboBox>("comboBoxClearFog")->currentIndex();
        if (fog >= 0)
            r.clearFogOn = fog != 0 ? 1 : 0;
        r.clearFogLevel = number(part<QLineEdit>("lineEditClearFogLevel"));
    }
    // An empty scene list is saved as 0; otherwise the item's data, not its position, is the
    // record value.
    if (r.fisheyeLens)
        r.fisheyeScene = m_fisheyeScene->count() == 0 ? 0 : m_fisheyeScene->currentData().toInt();
    if (writesAdjustment())
        r.dayNightLevel = m_adjust->value();
    // Comes last, as the base saves the record and every field has to be in it by now.
    CConfigPageBase::onSaveConfig();
    return true;
}

void CCameraParamConfig::onApply()
{
    saveSettings();
}

// Leaves the page only after a save; when the exposure times are refused, the operator stays and
// can correct them.
void CCameraParamConfig::onOK()
{
    if (saveSettings())
        emit returnToMainPanel();
}

// Runs on a change of either field and keeps upper from falling below lower: 30 and 20 give a
// difference of 10, so upper becomes 30. That setText runs the slot once more, now with difference
// 0, and stops. Text that is no number counts as 0.
void CCameraParamConfig::onLeExposureModeTimeChanged()
{
    if (m_lower->text().toDouble() - m_upper->text().toDouble() > 0)
        m_upper->setText(m_lower->text());
}

// Only index 0, Auto, has a time window. Index -1, sent while the list is being refilled, hides it
// for the moment.
void CCameraParamConfig::onCurrentIndexChangedScene(int index)
{
    for (const char *name :
         {"label_5", "lineEditExposureModeTimeLower", "label_3", "lineEditExposureModeTimeUpper", "label_4"})
        part<QWidget>(name)->setVisible(index == 0);
}

// Only OFF at index 0 locks the level; with no item chosen (-1) the field stays editable. The next
// two slots follow the same rule.
void CCameraParamConfig::onCurrentIndexAGC(int index)
{
    part<QLineEdit>("lineEditAGCUpper")->setEnabled(index != 0);
}

void CCameraParamConfig::onCurrentIndexWideDynamic(int index)
{
    part<QLineEdit>("lineEditWideDynamicUpper")->setEnabled(index != 0);
}

void CCameraParamConfig::onCurrentIndexClearFogChanged(int index)
{
    part<QLineEdit>("lineEditClearFogLevel")->setEnabled(index != 0);
}

// Shows either the adjustment level or the threshold, by the mode's item data and not its
// position. Clearing the list sends -1, which counts as mode 0.
void CCameraParamConfig::onCurrentIndexDayNightModeChanged(int index)
{
    const bool adjustment = showsAdjustment(index < 0 ? 0 : m_dayNight->itemData(index).toInt());
    setAdjustmentRow(adjustment);
    for (const char *name : {"label_11", "label_13"})
        part<QWidget>(name)->setVisible(!adjustment);
    m_dnc->setVisible(!adjustment);
}

// Also runs when onUpdateConfig moves the slider, so the number beside it follows both the
// operator and the record.
void CCameraParamConfig::onSliderValueChangedDNCT(int value)
{
    part<QLabel>("label_13")->setNum(value);
}

void CCameraParamConfig::onSliderValueChangedAE(int value)
{
    part<QLabel>("label_14")->setNum(value);
}

void CCameraParamConfig::onSliderValueChangedSP(int value)
{
    part<QLabel>("SoftPhotoAdjustSliderValue")->setNum(value);
}
