/*
 * Loads one channel's overlay settings from a record into widgets, lets the user drag labels and
 * masks over a snapshot, and writes the result back into the same record on saving. onUpdateConfig
 * is the way in: it sets which rows show, fills them and places the overlays; onSaveConfig is the
 * way out and stores a channel's rows only where they show. The overlays are children of the page,
 * not of the picture, so each placement adds the picture's corner and each store subtracts it. Row
 * visibility is therefore state shared by loading and saving and has to be settled before either
 * reads it.
 */
#include "COutputModeConfig.h"

#include <QCheckBox>
#include <QDebug>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <QSlider>
#include <QToolButton>
#include <cstring>

#include "COverplayOSDWidget.h"
#include "core/CGlobalLogic.h"
#include "core/LunvikLog.h"
#include "pagekit/ConfigPageButtons.h"
#include "pagekit/CurrentConfigTarget.h"
#include "pagekit/FormParts.h"
#include "widgets/FancyMessageBox.h"
#include "widgets/ScrollingForm.h"

using namespace Overlay;

namespace {
// The kinds index m_labels and also the local items and boxes arrays in onUpdateConfig, so the
// order title, time has to stay the same in all of them.
constexpr int kTitleKind = 0;
constexpr int kTimeKind = 1;

// Reads a fixed-size text field that may fill its array without a terminating zero: the length
// search stops at size, so nothing behind the field is read.
QString fieldText(const char *field, int size)
{
    return QString::fromUtf8(field, int(qstrnlen(field, uint(size))));
}
} // namespace

CRegionalCoverageWidget::CRegionalCoverageWidget(const QRect &picture, QWidget *parent)
    : CFramelessWidget(picture, parent, true)
{
    // A plain child widget does not paint its window colour by itself; without this flag the white
    // palette set below would have no effect and the snapshot would show through.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

COutputModeConfig::COutputModeConfig(QWidget *parent)
    : CConfigPageBase(parent)
{
    setObjectName(QStringLiteral("DeviceConfigWidget_COutputModeConfig"));
    void *record = nullptr;
    initConfigBuffer(DeviceConfig_OutputMode, &record, int(sizeof(OUTPUT_MODE_CONFIG_INFO)));
    m_record = static_cast<OUTPUT_MODE_CONFIG_INFO *>(record);
    // The form is built before the connections because they need its widgets, and so that the
    // slider's starting value of 175 does not call a slot while the value label does not exist
    // yet.
    buildForm();

    connect(m_transparency, &QSlider::valueChanged, this, &COutputModeConfig::onSliderValueChanged);
    connect(m_title, &QLineEdit::textChanged, this, &COutputModeConfig::onChannelNameChanged);
    connect(m_channelBox, &QCheckBox::stateChanged, this, &COutputModeConfig::onChannelStateChanegd);
    connect(m_timeBox, &QCheckBox::stateChanged, this, &COutputModeConfig::onTimeStateChanged);
    connect(m_maskBox, &QCheckBox::stateChanged, this, &COutputModeConfig::onReginMaskStateChanged);
    connect(m_addMask, &QToolButton::clicked, this, &COutputModeConfig::onAddReginMask);
}

void COutputModeConfig::buildForm()
{
    auto *page = new QGridLayout(this);
    page->setContentsMargins(0, 0, 20, 0);
    page->setSpacing(10);
    auto *form = new QWidget(this);
    form->setObjectName(QStringLiteral("CEncodeOverlayConfig"));
    form->resize(928, 584);
    // Before the device has answered every row shows, wider than the page has room for.
    page->addWidget(ScrollingForm::wrap(form, this), 0, 0, 4, 12);

    auto *outer = new QGridLayout(form);
    outer->setObjectName(QStringLiteral("gridLayout_4"));
    outer->setSpacing(10);
    outer->setContentsMargins(10, 30, 10, 20);
    auto *pictureGrid = new QGridLayout;
    pictureGrid->setObjectName(QStringLiteral("gridLayout_3"));
    outer->addLayout(pictureGrid, 0, 0);
    m_picture = new QLabel(tr("Video"), form);
    m_picture->setObjectName(QStringLiteral("Video"));
    // Positions are converted with this label's actual size, so the fixed size also keeps the
    // scale between screen and record constant while the page is resized.
    m_picture->setFixedSize(650, 500);
    m_picture->setFrameShape(QFrame::Box);
    m_picture->setFrameShadow(QFrame::Raised);
    m_picture->setAlignment(Qt::AlignCenter);
    pictureGrid->addWidget(m_picture, 0, 0);

    auto *controls = new QGridLayout;
    controls->setObjectName(QStringLiteral("gridLayout"));
    pictureGrid->addLayout(controls, 0, 1);
    const auto box = [form](const char *name, const QString &text) {
        auto *b = new QCheckBox(text, form);
        b->setObjectName(QLatin1String(name));
        b->setFixedHeight(25);
        return b;
    };
    m_titleLabel = new QLabel(tr("Channel Name"), form);
    m_titleLabel->setObjectName(QStringLiteral("label"));
    m_title = new QLineEdit(form);
    m_title->setObjectName(QStringLiteral("lineEditChannelName"));
    m_title->setMinimumWidth(120);
    m_title->setMaximumWidth(150);
    m_title->setFixedHeight(25);
    // QLineEdit counts UTF-16 units here, while the save counts UTF-8 bytes. A title of two-byte
    // characters can pass this limit with twice the bytes, which is why onSaveConfig cuts the
    // encoded text again.
    m_title->setMaxLength(kTitleBytes);
    // The name under its caption, as wide as the column of check boxes: beside a caption of a
    // long language it had room for a letter or two.
    controls->addWidget(m_titleLabel, 0, 0, 1, 2);
    controls->addWidget(m_title, 1, 0, 1, 2);
    m_channelBox = box("checkBoxEnableChannel", tr("Channel Display"));
    m_timeBox = box("checkBoxEnableTime", tr("Time Display"));
    controls->addWidget(m_channelBox, 2, 0, 1, 2);
    controls->addWidget(m_timeBox, 3, 0, 1, 2);
    m_transparencyName = new QLabel(tr("Transparency"), form);
    m_transparencyName->setObjectName(QStringLiteral("label_4"));
    m_transparency = new QSlider(Qt::Horizontal, form);
    m_transparency->setObjectName(QStringLiteral("horizontalSliderTransparency"));
    // QSlider pulls a value outside the range to the nearer end, and a save takes the slider's
    // value: setting 100 would leave it at 128.
    m_transparency->setRange(128, 255);
    m_transparency->setMaximumWidth(150);
    m_transparency->setValue(175);
    m_transparencyValue = new QLabel(QStringLiteral("175"), form);
    m_transparencyValue->setObjectName(QStringLiteral("label_5"));
    // The slider and its value under their caption, as the name is.
    auto *line = new QHBoxLayout;
    line->addWidget(m_transparency);
    line->addWidget(m_transparencyValue);
    controls->addWidget(m_transparencyName, 4, 0, 1, 2);
    controls->addLayout(line, 5, 0, 1, 2);
    m_recordBox = box("checkBoxRecordStatus", tr("Record Status"));
    m_alarmBox = box("checkBoxAlarmStatus", tr("Alarm Status"));
    m_antiShakeBox = box("checkBoxAntiShake", tr("Anti Shake"));
    controls->addWidget(m_recordBox, 6, 0, 1, 2);
    controls->addWidget(m_alarmBox, 7, 0, 1, 2);
    controls->addWidget(m_antiShakeBox, 8, 0, 1, 2);
    m_maskBox = box("checkBoxReginMaskOverLay", tr("Region Mask Overlay"));
    m_addMask = new QToolButton(form);
    m_addMask->setText(QStringLiteral("+"));
    m_addMask->setFixedSize(25, 25);
    m_addMask->setObjectName(QStringLiteral("toolButtonAddReginMask"));
    FormParts::setStyleName(m_addMask, QStringLiteral("NormalFunctionToolButton"));
    // The add button under its check box: beside it, a language's longer caption made the
    // column wider than the picture leaves.
    controls->addWidget(m_maskBox, 9, 0, 1, 2);
    controls->addWidget(m_addMask, 10, 0, Qt::AlignLeft);
    // The empty row below the last control takes the spare height, which keeps the rows above
    // together at the top.
    controls->setRowStretch(11, 1);

    const ConfigPageButtons buttons = ConfigPageButtons::create(this, "COutputModeConfig", "NormalControlButton");
    m_apply = buttons.apply, m_ok = buttons.ok, m_cancel = buttons.cancel;
    page->addWidget(m_apply, 7, 9);
    page->addWidget(m_ok, 7, 10);
    page->addWidget(m_cancel, 7, 11);
    for (QToolButton *b : {m_apply, m_ok, m_cancel})
        b->setFixedSize(80, 35);
    connect(m_apply, &QToolButton::clicked, this, &COutputModeConfig::onApply);
    connect(m_ok, &QToolButton::clicked, this, &COutputModeConfig::onOK);
    connect(m_cancel, &QToolButton::clicked, this, &COutputModeConfig::onCancel);
}

// The picture's rectangle in page coordinates, the system in which labels and masks are moved. It
// is worked out at each use because the layout decides where the picture lies.
QRect COutputModeConfig::pictureRect() const
{
    return QRect(m_picture->mapTo(this, QPoint(0, 0)), m_picture->size());
}

bool COutputModeConfig::shown(const QWidget *w) const
{
    // Unlike isVisible(), this stays true while the page itself is hidden, so a record can be
    // loaded or saved then. It turns false only when the widget, or a parent below the page, is
    // hidden.
    return w->isVisibleTo(this);
}

void COutputModeConfig::setChildrenEnabled(bool enabled)
{
    enableChildWidgets(enabled, m_cancel);
}

void COutputModeConfig::mouseMoveEvent(QMouseEvent *event)
{
    CConfigPageBase::mouseMoveEvent(event);
}

void COutputModeConfig::showEvent(QShowEvent *event)
{
    emit capture();
    CConfigPageBase::showEvent(event);
}

void COutputModeConfig::onDeviceChanged(long device, int channel)
{
    m_device = device;
    // A negative channel, which stands for no single channel, is taken as the first one, since the
    // number is used as an array index.
    m_channel = channel < 0 ? 0 : channel;
    Zabrel_DeviceInfo info;
    Zabrel_DeviceInfo::init(&info);
    // When the query fails the mask controls keep the visibility they had.
    if (CGlobalLogic::Instance()->getDeviceInfo(device, &info) < 0)
        return;
    m_maskBox->setVisible(info.AnalogChan > 0);
    m_addMask->setVisible(info.AnalogChan > 0);
}

void COutputModeConfig::onUpdateConfig(int command, long device, int channel, char *record, int valid)
{
    if (!isCurrentAnswer(command, device, channel))
        return;
    m_valid = valid != 0;
    // This comes before the rows are filled because the state of the add button is narrowed again
    // further down.
    setChildrenEnabled(m_valid);
    m_device = device;
    m_channel = channel;
    const Rows show = rows(*m_record, channel);
    // With keep set, the rows stay as they were. Otherwise visibility has to be set here, ahead of
    // the shown() tests below that decide what gets filled.
    if (!show.keep) {
        m_titleLabel->setVisible(show.title);
        m_title->setVisible(show.title);
        m_channelBox->setVisible(show.display);
        m_timeBox->setVisible(show.display);
        m_maskBox->setVisible(show.masks);
        m_addMask->setVisible(show.masks);
        for (QWidget *w : std::initializer_list<QWidget *>{m_transparencyName, m_transparency, m_transparencyValue,
                                                           m_recordBox, m_alarmBox, m_antiShakeBox})
            w->setVisible(show.device);
    }
    // Any other channel number has no entry in the per-channel arrays, so its labels and masks are
    // hidden and only the device-wide values are loaded.
    const bool perChannel = channel >= 0 && channel < 64;
    // The title goes in before the labels are placed, because placeOverlayLabel takes its text
    // from this field when it shows. Setting it also runs onChannelNameChanged, which updates
    // m_acceptedTitle.
    if (perChannel && shown(m_title))
        m_title->setText(fieldText(m_record->titles[channel], 64));
    const OverlayItem *items[2] = {perChannel ? &m_record->channels[channel].title : nullptr,
                                   perChannel ? &m_record->channels[channel].time : nullptr};
    QCheckBox *boxes[2] = {m_channelBox, m_timeBox};
    for (int kind = 0; kind < 2; ++kind) {
        if (perChannel && shown(boxes[kind])) {
            // A change of state runs the slot that creates and shows the label, but an unchanged
            // state emits nothing. The explicit placing that follows covers both cases and gives
            // the label its position and text.
            boxes[kind]->setChecked(items[kind]->shown != 0);
            placeOverlayLabel(kind);
        } else if (m_labels[kind]) {
            m_labels[kind]->hide();
        }
    }
    m_transparency->setValue(m_record->transparency);
    m_transparencyValue->setNum(m_record->transparency);
    m_recordBox->setChecked(m_record->recordStatus != 0);
    m_alarmBox->setChecked(m_record->alarmStatus != 0);
    m_antiShakeBox->setChecked(m_record->antiShake != 0);
    if (perChannel && shown(m_addMask)) {
        bool any = false;
        for (int i = 0; i < 4; ++i)
            any = any || m_record->channels[channel].items[i].shown != 0;
        m_maskBox->setChecked(any);
        // Needed besides the slot of m_maskBox: that slot does not run if the box keeps its state,
        // and it enables the button without looking at m_valid.
        m_addMask->setEnabled(m_valid && any);
        showRegionMasks();
    } else {
        for (CRegionalCoverageWidget *m : m_masks)
            if (m)
                m->hide();
    }
    CConfigPageBase::onUpdateConfig(command, device, channel, record, valid);
}

// Creates the label on first use with the page as its parent, which also deletes it. A label made
// here has no text or position until placeOverlayLabel or sizeLabel runs.
COverplayOSDWidget *COutputModeConfig::ensureLabel(int kind)
{
    if (!m_labels[kind])
        m_labels[kind] = new COverplayOSDWidget(this, kind);
    return m_labels[kind];
}

CRegionalCoverageWidget *COutputModeConfig::ensureMask(int i)
{
    if (!m_masks[i])
        m_masks[i] = new CRegionalCoverageWidget(pictureRect(), this);
    return m_masks[i];
}

void COutputModeConfig::sizeLabel(COverplayOSDWidget *label, const QString &text)
{
    label->resize(label->sizeForText(text));
    label->setBoundsAndText(pictureRect(), text);
}

// Moves a label from its record position to the screen; storeOverlayPosition is the way back. It
// relies on m_channel and on the check box being up to date.
void COutputModeConfig::placeOverlayLabel(int kind)
{
    if (m_channel < 0 || m_channel >= 64)
        return;
    COverplayOSDWidget *label = ensureLabel(kind);
    const OverlayChannelEntry &entry = m_record->channels[m_channel];
    const QString text = kind == kTitleKind ? titleLabelText() : dateTimeText(*m_record);
    const OverlayItem &item = kind == kTitleKind ? entry.title : entry.time;
    const QRect picture = pictureRect();
    // The last argument counts UTF-8 bytes, not characters: "Gate 1" gives 6 * 8 = 48, and an
    // accented letter of two bytes adds 16. The result is relative to the picture, so its corner
    // is added next.
    const QPoint at = labelOffset(picture.size(), item.left, item.top, int(text.toUtf8().size()) * 8);
    label->move(picture.topLeft() + at);
    sizeLabel(label, text);
    label->setVisible((kind == kTitleKind ? m_channelBox : m_timeBox)->isChecked());
    label->raise();
}

QString COutputModeConfig::titleLabelText() const
{
    // The device keeps the text it drew last in the channel's entry until it draws the title
    // again: after a new title was applied the entry still holds the old one. The title the
    // device holds is the one in the field.
    if (shown(m_title))
        return m_title->text();
    const OverlayChannelEntry &entry = m_record->channels[m_channel];
    return fieldText(entry.titleText, sizeof entry.titleText);
}

void COutputModeConfig::showRegionMasks()
{
    if (m_channel < 0 || m_channel >= 64)
        return;
    const QRect picture = pictureRect();
    for (int i = 0; i < 4; ++i) {
        CRegionalCoverageWidget *m = ensureMask(i);
        // The limit is renewed on every load because the picture may have moved since the mask was
        // created.
        m->setLimit(picture);
        const OverlayItem &item = m_record->channels[m_channel].items[i];
        if (item.shown) {
            m->setGeometry(maskRect(picture.size(), item).translated(picture.topLeft()));
            m->show();
            m->raise();
        } else {
            m->hide();
        }
    }
}

void COutputModeConfig::onChannelNameChanged(const QString &text)
{
    switch (checkTitle(text)) {
    case TitleCheck::BadCharacter:
        FancyMessageBox::showToast(tr("Unsupport character"));
        // Putting the old text back emits textChanged again and re-enters this slot. With "Gate"
        // accepted before, the nested call gets "Gate", passes the check and stops at the
        // comparison with m_acceptedTitle.
        m_title->setText(m_acceptedTitle);
        return;
    case TitleCheck::TooLong:
        m_title->setText(m_acceptedTitle);
        return;
    case TitleCheck::Accepted:
        break;
    }
    if (text == m_acceptedTitle)
        return;
    m_acceptedTitle = text;
    // The label is only resized if it exists; typing does not create one.
    if (m_labels[kTitleKind])
        sizeLabel(m_labels[kTitleKind], text);
}

void COutputModeConfig::onChannelStateChanegd(int state)
{
    ensureLabel(kTitleKind)->setVisible(state != 0);
}

void COutputModeConfig::onTimeStateChanged(int state)
{
    ensureLabel(kTimeKind)->setVisible(state != 0);
}

// Unticking hides the masks but leaves the record alone until a save. Ticking again does not bring
// them back: the add button shows them one at a time.
void COutputModeConfig::onReginMaskStateChanged(int state)
{
    m_addMask->setEnabled(state != 0);
    if (state == 0)
        for (CRegionalCoverageWidget *m : m_masks)
            if (m)
                m->hide();
}

// Takes the first hidden mask of the four, so a closed one is reused with the geometry it last
// had; with masks 0 and 2 showing, mask 1 comes next. On a visible page a newly created child
// starts hidden and counts as free. With all four showing nothing happens.
void COutputModeConfig::onAddReginMask()
{
    for (int i = 0; i < 4; ++i) {
        CRegionalCoverageWidget *m = ensureMask(i);
        if (m->isHidden()) {
            m->show();
            m->raise();
            return;
        }
    }
}

void COutputModeConfig::onSliderValueChanged(int value)
{
    m_transparencyValue->setNum(value);
}

void COutputModeConfig::onUpdateCapturePic(const QString &path)
{
    const QImage image(path);
    // A missing or unreadable file gives a null image, and the old snapshot is removed instead of
    // staying under another channel's overlays.
    if (image.isNull()) {
        m_picture->clear();
        return;
    }
    // The snapshot is stretched to fill the label, 1920x1080 to 650x500 for example. The overlay
    // positions are scaled by width and height separately too, so they keep matching the image.
    m_picture->setPixmap(QPixmap::fromImage(image.scaled(m_picture->size(), Qt::IgnoreAspectRatio,
                                                         Qt::FastTransformation)));
}

// ---- saving --------------------------------------------------------------------------------

void COutputModeConfig::storeOverlayPosition(int kind)
{
    COverplayOSDWidget *label = m_labels[kind];
    // An overlay that is switched off, or whose label was never created, keeps the position in the
    // record.
    if (!label || !(kind == kTitleKind ? m_channelBox : m_timeBox)->isChecked())
        return;
    OverlayItem &item = kind == kTitleKind ? m_record->channels[m_channel].title : m_record->channels[m_channel].time;
    const QRect picture = pictureRect();
    // The offset is taken from the picture's corner: with the picture at x = 10, a label at x =
    // 335 lies 325 of 650 pixels in, half the width, and toSpace converts that to the record's
    // scale.
    item.left = toSpace(picture.width(), label->x() - picture.x());
    item.top = toSpace(picture.height(), label->y() - picture.y());
    qCDebug(lcLvConfig) << "ChannelName-PosX:" << label->x() << item.left;
    qCDebug(lcLvConfig) << "ChannelName-PosY:" << label->y() << item.top;
}

void COutputModeConfig::storeRegionMasks()
{
    const QRect picture = pictureRect();
    for (int i = 0; i < 4; ++i) {
        // A mask widget that was never created says nothing about its item, which stays as
        // delivered. One that exists but is hidden was closed or switched off, so its item is
        // cleared.
        if (!m_masks[i])
            continue;
        OverlayItem &item = m_record->channels[m_channel].items[i];
        if (m_masks[i]->isVisibleTo(this))
            storeMask(item, picture.size(), m_masks[i]->geometry().translated(-picture.topLeft()));
        else
            item.shown = 0;
    }
}

void COutputModeConfig::renderTitleBitmap()
{
    COverplayOSDWidget *label = m_labels[kTitleKind];
    if (!label)
        return;
    // Grabbing also works while the label is hidden, so the picture is made even with the title
    // switched off. Scaling to twice the label's width, 60x16 to 120x16 for example, also gives
    // the same size on screens with a different pixel ratio.
    const QImage drawing = label->grab().toImage().scaled(label->width() * 2, label->height(), Qt::IgnoreAspectRatio,
                                                          Qt::FastTransformation);
    if (!writeTitleBitmap(*m_record, drawing)) {
        qCWarning(lcLvConfig) << "the title picture does not fit the record";
        return;
    }
    // Writes the drawing to the debug log, one line per pixel row, with a mark where red, green
    // and blue are all below 200.
    for (int y = 0; y < drawing.height(); ++y) {
        QString row;
        for (int x = 0; x < drawing.width(); ++x) {
            const QRgb p = drawing.pixel(x, y);
            row += qRed(p) < 200 && qGreen(p) < 200 && qBlue(p) < 200 ? QLatin1Char('#') : QLatin1Char(' ');
        }
        qCDebug(lcLvConfig).noquote() << row;
    }
}

// Collects the widgets into the record and then hands over to the base class. A per-channel row
// that is not shown is skipped, so its part of the record goes back as it was delivered.
void COutputModeConfig::onSaveConfig()
{
    if (!m_valid)
        return; // no delivered record: sending it would overwrite the device's overlays
    const bool perChannel = m_channel >= 0 && m_channel < 64;
    if (perChannel && shown(m_title)) {
        renderTitleBitmap();
        QByteArray text = m_title->text().toUtf8().left(kTitleBytes);
        // The whole field is zeroed first, or a shorter title would keep the tail of the longer
        // one: "Gate" over "Garage" would read "Gatege".
        std::memset(m_record->titles[m_channel], 0, sizeof m_record->titles[m_channel]);
        std::memcpy(m_record->titles[m_channel], text.constData(), size_t(text.size()));
    }
    if (perChannel && shown(m_channelBox)) {
        m_record->channels[m_channel].title.shown = m_channelBox->isChecked() ? 1 : 0;
        storeOverlayPosition(kTitleKind);
    }
    if (perChannel && shown(m_timeBox)) {
        m_record->channels[m_channel].time.shown = m_timeBox->isChecked() ? 1 : 0;
        storeOverlayPosition(kTimeKind);
    }
    // The device-wide values are written without a visibility test. onUpdateConfig fills these
    // widgets even when their rows are hidden, so a hidden check box hands back the on or off
    // state it was given.
    m_record->transparency = m_transparency->value();
    m_record->recordStatus = m_recordBox->isChecked() ? 1 : 0;
    m_record->alarmStatus = m_alarmBox->isChecked() ? 1 : 0;
    m_record->antiShake = m_antiShakeBox->isChecked() ? 1 : 0;
    if (perChannel && shown(m_addMask)) {
        storeRegionMasks();
        // With the box unticked all four items are cleared, including those storeRegionMasks
        // skipped because their widget was never created.
        if (!m_maskBox->isChecked())
            for (int i = 0; i < 4; ++i)
                m_record->channels[m_channel].items[i].shown = 0;
    }
    CConfigPageBase::onSaveConfig();
}

void COutputModeConfig::onApply()
{
    onSaveConfig();
}

// Leaves the page whether or not anything was saved: onSaveConfig reports no result and returns
// early without a delivered record.
void COutputModeConfig::onOK()
{
    onSaveConfig();
    emit returnToMainPanel();
}

// The record is not touched, but the widgets keep the edited values until the next record is
// loaded.
void COutputModeConfig::onCancel()
{
    emit returnToMainPanel();
}
