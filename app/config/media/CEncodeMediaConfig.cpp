#include "CEncodeMediaConfig.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QShowEvent>
#include <cstring>

#include "core/LunvikLog.h"
#include "pagekit/ConfigFieldRules.h"
#include "pagekit/CurrentConfigTarget.h"

using namespace EncodeRules;

namespace {
constexpr int kHeadBytes = 28;    // the query head of a stream block
constexpr int kRefreshBytes = 44; // what a frame-rate change refreshes of the working entry
constexpr int kCbr = 0;

const char *const kQualities[] = {
    QT_TRANSLATE_NOOP("CEncodeMediaConfig", "Worst"),   QT_TRANSLATE_NOOP("CEncodeMediaConfig", "Worse"),
    QT_TRANSLATE_NOOP("CEncodeMediaConfig", "General"), QT_TRANSLATE_NOOP("CEncodeMediaConfig", "Good"),
    QT_TRANSLATE_NOOP("CEncodeMediaConfig", "Better"),  QT_TRANSLATE_NOOP("CEncodeMediaConfig", "Best")};

QComboBox *combo(QWidget *parent, const char *name)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(QLatin1String(name));
    c->setFixedWidth(150);
    c->setMinimumHeight(25);
    return c;
}

QCheckBox *check(QWidget *parent, const char *name)
{
    auto *c = new QCheckBox(parent);
    c->setObjectName(QLatin1String(name));
    c->setMaximumHeight(20);
    return c;
}

} // namespace

CEncodeMediaConfig::CEncodeMediaConfig(QWidget *parent)
    : CConfigPageBase(parent)
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CEncodeMediaConfig"));
    setWindowTitle(tr("CEncodeMediaConfig"));
    resize(850, 525);
    void *record = nullptr;
    initConfigBuffer(DeviceConfig_Encode, &record, int(sizeof(ENCODE_CONFIG_INFO)));
    m_record = static_cast<ENCODE_CONFIG_INFO *>(record);
    m_working = new EncodeChannelEntry;
    std::memset(m_working, 0, sizeof *m_working);
    m_sizes = captureSizes(0);
    buildForm();
    m_smartEnable->hide();
    m_lists[1][Compression]->hide();

    for (int s = 0; s < 2; ++s) {
        for (const char *q : kQualities)
            m_lists[s][Quality]->addItem(tr(q));
        m_lists[s][StreamCtrl]->addItems({tr("CBR"), tr("VBR")});
        for (int i = 1; i <= 12; ++i)
            m_lists[s][IFrame]->addItem(QStringLiteral("%1").arg(i));
    }

    using S = void (CEncodeMediaConfig::*)(int);
    const auto hook = [this](QComboBox *c, S slot) { connect(c, &QComboBox::currentIndexChanged, this, slot); };
    // The extra compression list is hidden: it follows the main choice by position.
    hook(m_lists[0][Compression], &CEncodeMediaConfig::onChangeCurrentIndexCompressionMain);
    hook(m_lists[0][Compression], &CEncodeMediaConfig::onChangeCurrentIndexCompressionExtra);
    hook(m_lists[0][Resolution], &CEncodeMediaConfig::onChangeCurrentIndexResolutionMain);
    hook(m_lists[0][Quality], &CEncodeMediaConfig::onChangeCurrentIndexQualityMain);
    hook(m_lists[0][Fps], &CEncodeMediaConfig::onChangeCurrentIndexFPSMain);
    hook(m_lists[0][StreamCtrl], &CEncodeMediaConfig::onChangeCurrentIndexStreamCtrlMain);
    hook(m_lists[1][Resolution], &CEncodeMediaConfig::onChangeCurrentIndexResolutionExtra);
    hook(m_lists[1][Quality], &CEncodeMediaConfig::onChangeCurrentIndexQualityExtra);
    hook(m_lists[1][Fps], &CEncodeMediaConfig::onChangeCurrentIndexFPSExtra);
    hook(m_lists[1][StreamCtrl], &CEncodeMediaConfig::onChangeCurrentIndexStreamCtrlExtra);
    connect(m_video[1], &QCheckBox::stateChanged, this, &CEncodeMediaConfig::onExtraVideoCheckStateChanged);
    connect(m_smartEnable, &QCheckBox::stateChanged, this, &CEncodeMediaConfig::onChangedSmartH264Enable);
}

CEncodeMediaConfig::~CEncodeMediaConfig()
{
    delete m_working;
}

void CEncodeMediaConfig::buildForm()
{
    auto *grid = new QGridLayout(this);
    grid->setSpacing(15);
    grid->setContentsMargins(40, 20, 20, 20);
    const auto label = [this, grid](const char *name, const QString &text, int row, int column) {
        auto *l = new QLabel(text, this);
        l->setObjectName(QLatin1String(name));
        grid->addWidget(l, row, column);
        return l;
    };
    label("label", tr("Main Stream"), 0, 1);
    label("label_16", tr("Extra Stream"), 0, 4);
    const struct
    {
        const char *label;
        const char *text;
        List kind;
        const char *main;
        const char *extra;
    } rows[] = {
        {"label_2", QT_TR_NOOP("Compression"), Compression, "comboBoxCompressionMain", "comboBoxCompressionExtra"},
        {"label_3", QT_TR_NOOP("Resolution"), Resolution, "comboBoxResolutionMain", "comboBoxResolutionExtra"},
        {"label_8", QT_TR_NOOP("Quality"), Quality, "comboBoxQualityMain", "comboBoxQualityExtra"},
        {"label_4", QT_TR_NOOP("FPS"), Fps, "comboBoxFPSMain", "comboBoxFPSExtra"},
        {"label_5", QT_TR_NOOP("Stream Control"), StreamCtrl, "comboBoxStreamCtrlMain", "comboBoxStreamCtrlExtra"},
        {"label_6", QT_TR_NOOP("BitRate(Kb/s)"), BitRate, "comboBoxBitRateMain", "comboBoxBitRateExtra"},
        {"label_7", QT_TR_NOOP("I Frame Interval"), IFrame, "comboBoxIFrameInterMain", "comboBoxIFrameInterExtra"},
    };
    int row = 1;
    for (const auto &r : rows) {
        label(r.label, tr(r.text), row, 0);
        m_lists[0][r.kind] = combo(this, r.main);
        m_lists[1][r.kind] = combo(this, r.extra);
        grid->addWidget(m_lists[0][r.kind], row, 1);
        grid->addWidget(m_lists[1][r.kind], row, 4);
        ++row;
    }
    label("label_9", tr("Video/Audio"), 8, 0);
    const char *boxes[2][2] = {{"checkBoxVideoMain", "checkBoxAudioMain"},
                               {"checkBoxVideoExtra", "checkBoxAudioExtra"}};
    for (int s = 0; s < 2; ++s) {
        auto *line = new QHBoxLayout;
        line->setObjectName(s == 0 ? QStringLiteral("horizontalLayout_2") : QStringLiteral("horizontalLayout_3"));
        m_video[s] = check(this, boxes[s][0]);
        m_audio[s] = check(this, boxes[s][1]);
        line->addWidget(m_video[s]);
        line->addWidget(m_audio[s]);
        grid->addLayout(line, 8, s == 0 ? 1 : 4);
    }
    m_profileLabel = label("labelStaticEncode", tr("Static Encode Config"), 10, 0);
    m_profile = combo(this, "comboBoxStaticEncodeMain");
    grid->addWidget(m_profile, 10, 1);
    m_smartLabel = label("labelSmartH264Enable", tr("Smart Encode"), 11, 0);
    m_lists[0][Smart] = combo(this, "comboBoxSmartH264V2Main");
    m_lists[1][Smart] = combo(this, "comboBoxSmartH264V2Extra");
    grid->addWidget(m_lists[0][Smart], 11, 1);
    grid->addWidget(m_lists[1][Smart], 11, 4);
    m_smartEnable = check(this, "checkBoxSmartH264Enable");
    grid->addWidget(m_smartEnable, 12, 0);
    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    grid->addWidget(frame, 4, 3);
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 2, 5);
    grid->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Fixed), 9, 1);
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 12, 1);
}

void CEncodeMediaConfig::showEvent(QShowEvent *event)
{
    m_ready = false;
    CConfigPageBase::showEvent(event);
}

void CEncodeMediaConfig::onUpdateConfig(int command, long device, int channel, char *record, int valid)
{
    if (!isCurrentAnswer(command, device, channel))
        return;
    qCDebug(lcLvConfig) << "Update Encode Media Config";
    m_ready = false;
    m_ratesShown[0] = m_ratesShown[1] = false;
    // The device itself bound (an IP camera) edits its one channel.
    m_channel = channel < 0 ? 0 : channel;
    m_place = entryPlace(*m_record, m_channel);
    m_entry = entry(*m_record, m_place);
    m_valid = valid != 0 && m_entry;
    enableChildWidgets(m_valid, nullptr);
    m_video[0]->setEnabled(false); // the main stream's video cannot be switched off
    m_sizes = captureSizes(standardOf(*m_record, m_channel));
    if (m_entry) {
        std::memcpy(m_working, m_entry, sizeof *m_working);
        fillLists();
    }
    for (int s = 0; s < 2; ++s)
        showRecordRate(s);
    m_ready = true;
    CConfigPageBase::onUpdateConfig(command, device, channel, record, valid);
}

void CEncodeMediaConfig::fillLists()
{
    const EncodeStreamBlock *b = m_working->streams;
    const int32_t *supported[2][2] = {{m_record->mainCompressions, m_record->mainSizes},
                                      {m_record->extraCompressions, m_record->extraSizes}};
    const int32_t ceilings[2] = {m_record->mainFpsCeiling, m_record->extraFpsCeiling};
    for (int s = 0; s < 2; ++s) {
        QComboBox *compression = m_lists[s][Compression];
        compression->clear();
        for (int code = 0; code < kCompressions; ++code)
            if (supported[s][0][code])
                compression->addItem(tr(compressionName(code)), code);
        const int at = compression->findData(b[s].compression);
        if (at >= 0)
            compression->setCurrentIndex(at);

        QComboBox *resolution = m_lists[s][Resolution];
        resolution->clear();
        for (int code = 0; code < kSizes; ++code) {
            if (!supported[s][1][code])
                continue;
            resolution->addItem(tr(m_sizes[code].name));
            if (code == b[s].captureSize)
                resolution->setCurrentIndex(resolution->count() - 1);
        }
        m_lists[s][Quality]->setCurrentIndex(b[s].quality - 1);
        QComboBox *fps = m_lists[s][Fps];
        fps->clear();
        for (int i = 1; i <= ceilings[s]; ++i)
            fps->addItem(QString::number(i));
        fps->setCurrentIndex(fpsIndex(b[s].fps, ceilings[s]));
        m_lists[s][StreamCtrl]->setCurrentIndex(b[s].control);
        if (m_valid)
            applyStreamControl(s);
        m_lists[s][IFrame]->setCurrentIndex(b[s].iFrame - 1);
        m_video[s]->setChecked(b[s].videoOn != 0);
        m_audio[s]->setChecked(b[s].audioOn != 0);
    }
    if (m_valid)
        onExtraVideoCheckStateChanged(b[1].videoOn);
    fillProfile();
    m_smartEnable->setChecked(false);
    m_smartEnable->hide();
    fillSmartLists(m_lists[0][Compression]->currentData().toInt(), false);
}

void CEncodeMediaConfig::fillProfile()
{
    m_profile->clear();
    m_profileShown = false;
    m_perChannelProfile = false;
    if (CurrentConfigTarget::instance().deviceKind == 2) {
        if (m_record->profilePerChannel) {
            m_profileShown = true;
            m_perChannelProfile = true;
            for (const ProfileItem &p : perChannelProfiles())
                m_profile->addItem(tr(p.name), p.code);
            m_profile->setCurrentIndex(m_record->profiles[m_channel].index - 1);
        }
    } else {
        const QList<ProfileItem> offered = offeredProfiles(m_record->offeredProfiles);
        m_profileShown = !offered.isEmpty();
        for (const ProfileItem &p : offered)
            m_profile->addItem(tr(p.name));
        m_profile->setCurrentIndex(offered.size() == 1 ? 0 : m_record->chosenProfile);
    }
    m_profileLabel->setVisible(m_profileShown);
    m_profile->setVisible(m_profileShown);
}

void CEncodeMediaConfig::fillSmartLists(int compression, bool keepIndex)
{
    const bool second = m_record->smartSecondForm != 0;
    const bool first = !second && m_record->smartFirstForm != 0;
    if (!second && !first) {
        if (!keepIndex) {
            m_smartLabel->hide();
            m_smartEnable->hide();
            m_lists[0][Smart]->hide();
            m_lists[1][Smart]->hide();
        }
        return;
    }
    for (int s = 0; s < (second ? 2 : 1); ++s) {
        QComboBox *list = m_lists[s][Smart];
        const int kept = list->currentIndex();
        list->clear();
        QStringList items = smartItems(compression, second);
        items[0] = tr("Close"); // smart coding off, not a window closed: the tables say so
        list->addItems(items);
        if (keepIndex)
            list->setCurrentIndex(kept);
    }
    if (keepIndex)
        return;
    m_smartLabel->show();
    m_lists[0][Smart]->show();
    m_lists[1][Smart]->setVisible(second);
    const ENCODE_CONFIG_INFO::SmartPlus &plus = m_record->smartPlus[m_channel];
    if (second) {
        m_lists[0][Smart]->setCurrentIndex(smartIndex(plus.mainPlus, plus.mainSecond));
        m_lists[1][Smart]->setCurrentIndex(smartIndex(plus.extraPlus, plus.extraSecond));
    } else {
        m_lists[0][Smart]->setCurrentIndex(m_record->smartOn[m_channel] ? 1 : 0);
    }
}

void CEncodeMediaConfig::applyStreamControl(int stream)
{
    const bool cbr = m_lists[stream][StreamCtrl]->currentIndex() == kCbr;
    m_lists[stream][BitRate]->setEnabled(cbr);
    m_lists[stream][Quality]->setEnabled(!cbr);
}

void CEncodeMediaConfig::setExtraStreamEnabled(bool on)
{
    if (!m_valid)
        return; // a failed read leaves every list disabled
    for (QWidget *w :
         std::initializer_list<QWidget *>{m_audio[1], m_lists[1][BitRate], m_lists[1][Fps], m_lists[1][IFrame],
                                          m_lists[1][Quality], m_lists[1][Resolution], m_lists[1][StreamCtrl]})
        w->setEnabled(on);
    if (on)
        applyStreamControl(1);
}

void CEncodeMediaConfig::onExtraVideoCheckStateChanged(int state)
{
    if (state == 0)
        m_audio[1]->setChecked(false);
    setExtraStreamEnabled(state != 0);
    if (m_valid)
        m_audio[1]->setEnabled(state > 0);
}

void CEncodeMediaConfig::onChangedSmartH264Enable(int state)
{
    QComboBox *const toggled[] = {m_lists[0][IFrame], m_lists[1][IFrame], m_lists[0][StreamCtrl],
                                  m_lists[1][StreamCtrl]};
    for (QComboBox *c : toggled)
        c->setEnabled(state == 0);
    if (state != 0) {
        m_lists[1][BitRate]->setEnabled(false);
        m_audio[0]->setEnabled(false);
        for (QComboBox *c : toggled)
            c->setCurrentIndex(1); // interval 2, VBR
    }
}

// ---- bit-rate queries and answers ----------------------------------------------------------

void CEncodeMediaConfig::queryCopy(int stream)
{
    // On a digital channel the query reads the head from the channel's own diagonal entry.
    if (m_place.digital && m_entry)
        std::memcpy(&m_record->digital[m_channel][m_channel].streams[stream], &m_entry->streams[stream], kHeadBytes);
}

void CEncodeMediaConfig::query(int stream)
{
    std::memset(m_query, 0, sizeof m_query);
    emit getCodeStearmValue(reinterpret_cast<char *>(m_record), m_channel, stream, m_query);
}

void CEncodeMediaConfig::fillBitRateList(int stream, const int32_t *rates, int32_t reference)
{
    if (!rates)
        return;
    const BitRateList list = bitRateList(rates, reference);
    QComboBox *c = m_lists[stream == 0 ? 0 : 1][BitRate];
    c->clear();
    c->addItems(list.texts);
    c->setCurrentIndex(list.current);
    m_ratesShown[stream == 0 ? 0 : 1] = true;
}

void CEncodeMediaConfig::showRecordRate(int stream)
{
    // Until the read's rate table arrives the list offers the record's own rate, so the page
    // never shows (or saves) a rate left from another record.
    QComboBox *c = m_lists[stream][BitRate];
    c->clear();
    if (m_entry && m_entry->streams[stream].bitRate > 0)
        c->addItem(QString::number(m_entry->streams[stream].bitRate));
}

void CEncodeMediaConfig::onUpdateQualifiedRate(int stream, char *rates)
{
    if (!m_entry)
        return;
    // The table of the read may come after the operator has edited: it keeps the rate shown,
    // which is the record's unless a query's answer or the operator has chosen another.
    QComboBox *c = m_lists[stream == 0 ? 0 : 1][BitRate];
    bool shown = false;
    const int32_t current = c->currentText().toInt(&shown);
    fillBitRateList(stream, reinterpret_cast<const int32_t *>(rates),
                    shown ? current : m_entry->streams[stream == 0 ? 0 : 1].bitRate);
}

void CEncodeMediaConfig::onUpdateEncodeBitRateValue(int stream, char *rates, int reference)
{
    fillBitRateList(stream, reinterpret_cast<const int32_t *>(rates), reference);
    if (m_budgetPending) {
        recomputeExtraStream();
        m_budgetPending = false;
    }
}

// ---- change handlers -----------------------------------------------------------------------

void CEncodeMediaConfig::onChangeCurrentIndexCompressionMain(int index)
{
    if (index < 0 || !editing())
        return;
    const int code = m_lists[0][Compression]->itemData(index).toInt();
    m_entry->streams[0].compression = code;
    m_record->h265[0] = m_record->h265[1] = code == kH265 ? 1 : 0;
    fillSmartLists(code, true);
    queryCopy(0);
    query(0);
}

void CEncodeMediaConfig::onChangeCurrentIndexCompressionExtra(int index)
{
    if (index < 0 || !editing())
        return;
    const QVariant data = m_lists[1][Compression]->itemData(index);
    if (data.isValid()) // the extra list may offer fewer compressions
        m_entry->streams[1].compression = data.toInt();
    m_record->h265[0] = m_record->h265[1] = m_entry->streams[1].compression == kH265 ? 1 : 0;
    queryCopy(1);
    query(1);
}

void CEncodeMediaConfig::onResolutionChanged(int stream, int index)
{
    if (index < 0 || !editing())
        return;
    m_budgetPending = false;
    const int32_t *supported = stream == 0 ? m_record->mainSizes : m_record->extraSizes;
    int code = -1;
    for (int c = 0, n = 0; c < kSizes; ++c)
        if (supported[c] && n++ == index) {
            code = c;
            break;
        }
    if (code < 0)
        return;
    m_entry->streams[stream].captureSize = code;
    if (stream == 0) {
        query(0);
    } else {
        std::memset(m_extraQuery, 0, sizeof m_extraQuery);
        m_extraQuery[7] = m_reselecting ? 1 : 0;
        emit getCodeStearmValue(reinterpret_cast<char *>(m_record), m_channel, 1, m_extraQuery);
    }
    m_budgetPending = true;
}

void CEncodeMediaConfig::onQualityChanged(int stream, int index)
{
    if (index < 0 || !editing())
        return;
    m_entry->streams[stream].quality = index + 1;
    queryCopy(stream);
    query(stream);
}

void CEncodeMediaConfig::onFpsChanged(int stream, int index)
{
    if (index < 0 || !editing())
        return;
    std::memcpy(&m_working->streams[stream], &m_entry->streams[stream], kRefreshBytes);
    m_entry->streams[stream].fps = index + 1;
    m_working->streams[stream].fps = index + 1;
    std::memset(m_query, 0, sizeof m_query);
    emit getCodeStreamValueByFrameChanged(reinterpret_cast<char *>(m_record), m_channel,
                                          reinterpret_cast<char *>(&m_working->streams[stream]), stream, m_query);
}

void CEncodeMediaConfig::onStreamCtrlChanged(int stream, int index)
{
    if (index < 0 || !editing())
        return;
    m_entry->streams[stream].control = index;
    applyStreamControl(stream);
    query(stream);
}

// ---- encode power --------------------------------------------------------------------------

void CEncodeMediaConfig::applyMainCeiling(int32_t ceiling)
{
    QComboBox *fps = m_lists[0][Fps];
    if (ceiling <= 0 || fps->count() == ceiling)
        return;
    // The stored main frame rate stays; the list shows it within the new ceiling.
    const bool blocked = fps->blockSignals(true);
    fps->clear();
    for (int i = 1; i <= ceiling; ++i)
        fps->addItem(QString::number(i));
    fps->setCurrentIndex(fpsIndex(m_entry->streams[0].fps, ceiling));
    fps->blockSignals(blocked);
}

void CEncodeMediaConfig::recomputeExtraStream()
{
    if (!m_entry)
        return;
    const ExtraPlan plan = planExtraStream(*m_record, m_channel, m_place, m_sizes);
    applyMainCeiling(plan.mainCeiling);
    EncodeStreamBlock &extra = m_entry->streams[1];
    extra.captureSize = plan.extraSize;
    setExtraStreamEnabled(extra.videoOn != 0);
    const EncodeStreamBlock saved = extra;
    QComboBox *resolution = m_lists[1][Resolution];
    if (plan.fitted.size < 0) {
        // Not even the current size fits: nothing is offered and the stored values stay.
        m_ready = false;
        resolution->clear();
        m_ready = true;
        return;
    }
    if (saved.captureSize < 0 || saved.captureSize >= kSizes)
        return;
    const QList<int> offered = offeredExtraSizes(plan, m_sizes);
    m_ready = false;
    resolution->clear();
    for (int code = 0; code < kSizes; ++code) {
        const bool on = offered.contains(code);
        m_record->extraSizes[code] = on ? 1 : 0;
        if (on)
            resolution->addItem(QLatin1String(m_sizes[code].name));
    }
    QComboBox *fps = m_lists[1][Fps];
    if (fps->count() != plan.fitted.fps) {
        fps->clear();
        for (int i = 1; i <= plan.fitted.fps; ++i)
            fps->addItem(QString::number(i));
    }
    m_ready = true;

    resolution->setCurrentIndex(-1);
    const int at = int(offered.indexOf(saved.captureSize));
    if (at >= 0) {
        m_reselecting = true;
        resolution->setCurrentIndex(at);
        m_reselecting = false;
    } else {
        resolution->setCurrentIndex(0);
    }
    const int32_t frameRate = saved.fps < plan.fitted.fps ? saved.fps : plan.fitted.fps;
    fps->setCurrentIndex(frameRate - 1);
    extra.fps = frameRate;
    extra.control = saved.control;
    m_lists[1][StreamCtrl]->setCurrentIndex(saved.control);
    extra.quality = saved.quality;
    m_lists[1][Quality]->setCurrentIndex(saved.quality - 1);
    extra.iFrame = saved.iFrame;
    m_lists[1][IFrame]->setCurrentIndex(saved.iFrame - 1);
}

// ---- saving --------------------------------------------------------------------------------

void CEncodeMediaConfig::onSaveConfig()
{
    if (!m_valid || !m_entry)
        return; // no delivered record: sending it would overwrite the device's encoding
    // The per-channel fields hold a position in the three profiles and its code: only the
    // per-channel list writes them (a position in a shorter offered list would be another
    // profile's, and its items have no code).
    if (m_perChannelProfile && m_profile->isVisibleTo(this) && m_profile->currentIndex() >= 0) {
        m_record->profiles[m_channel].index = m_profile->currentIndex() + 1;
        m_record->profiles[m_channel].code = m_profile->currentData().toInt();
    }
    if (m_profileShown && m_profile->currentIndex() >= 0)
        m_record->chosenProfile = m_profile->currentIndex();
    for (int s = 0; s < 2; ++s) {
        EncodeStreamBlock &b = m_entry->streams[s];
        ConfigField::setFromPosition(b.control, m_lists[s][StreamCtrl]->currentIndex(), 0);
        QComboBox *rates = m_lists[s][BitRate];
        if (!m_ratesShown[s])
            ; // the record's rate stays: its rate list has not come yet
        else if (rates->count() == 0)
            b.bitRate = 0; // the answer offered no rate
        else if (rates->currentIndex() >= 0)
            b.bitRate = rates->currentText().toInt();
        ConfigField::setFromPosition(b.iFrame, m_lists[s][IFrame]->currentIndex(), 1);
        b.videoOn = m_video[s]->isChecked() ? 1 : 0;
        b.audioOn = m_audio[s]->isChecked() ? 1 : 0;
    }
    // The extra compression follows the main list's position in the hidden extra list.
    const int position = m_lists[0][Compression]->currentIndex();
    if (position >= 0) {
        m_entry->streams[0].compression = m_lists[0][Compression]->itemData(position).toInt();
        const QVariant extra = m_lists[1][Compression]->itemData(position);
        if (extra.isValid())
            m_entry->streams[1].compression = extra.toInt();
    }
    std::memcpy(m_working, m_entry, sizeof *m_working);
    if (m_record->smartSecondForm) {
        ENCODE_CONFIG_INFO::SmartPlus &plus = m_record->smartPlus[m_channel];
        setSmart(plus.mainPlus, plus.mainSecond, m_lists[0][Smart]->currentIndex());
        setSmart(plus.extraPlus, plus.extraSecond, m_lists[1][Smart]->currentIndex());
    } else if (m_record->smartFirstForm && m_lists[0][Smart]->currentIndex() >= 0) {
        m_record->smartOn[m_channel] = m_lists[0][Smart]->currentIndex() != 0 ? 1 : 0;
    }
    CConfigPageBase::onSaveConfig();
}
