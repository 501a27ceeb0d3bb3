/*
 * Keeps a set of page widgets and one alarm linkage block in step. load copies the block into the
 * widgets, the slots keep the user's edits in the text and data of the combo items, and save reads
 * those items back into a block. The item data is therefore the working copy between load and
 * save, and the check boxes, type box and value field are only views of the current item. Signal
 * blockers stop a refresh of these views from being taken for an edit.
 */
#include "AlarmLinkageEditor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QIntValidator>
#include <QLineEdit>
#include <QSignalBlocker>
#include <algorithm>

#include "pagekit/CConfigPageBase.h"
#include "widgets/FancyMessageBox.h"

using namespace AlarmLinkage;

namespace {
// Both tables are indexed by the List enum, so their entries must stay in its order: Record,
// AlarmOut, Snapshot, Tour.
constexpr int kListBytes[AlarmLinkageEditor::ListCount] = {
    offsetof(AlarmLinkageBlock, recordChannels), offsetof(AlarmLinkageBlock, alarmOutChannels),
    offsetof(AlarmLinkageBlock, snapshotChannels), offsetof(AlarmLinkageBlock, tourChannels)};
constexpr AlarmLinkageBlock::Flag kListFlags[AlarmLinkageEditor::ListCount] = {
    AlarmLinkageBlock::FlagRecord, AlarmLinkageBlock::FlagAlarmOut, AlarmLinkageBlock::FlagSnapshot,
    AlarmLinkageBlock::FlagTour};

int fieldValue(const QLineEdit *field)
{
    return field ? field->text().toInt() : 0; // an empty field counts as 0
}

void setValidator(QLineEdit *field, int top)
{
    if (field)
        field->setValidator(new QIntValidator(0, top, field));
}
} // namespace

// The context pointer is stored, not copied, so its string must outlive the editor. The list,
// check box, delay and PTZ widgets are used without a null check; only the interval field and the
// switches may be missing.
AlarmLinkageEditor::AlarmLinkageEditor(CConfigPageBase *page, const char *context, const Widgets &widgets)
    : QObject(page)
    , m_page(page)
    , m_context(context)
    , m_w(widgets)
{
    for (int l = 0; l < ListCount; ++l) {
        connect(m_w.lists[l], qOverload<int>(&QComboBox::currentIndexChanged), this,
                [this, l](int index) { onListSelected(l, index); });
        connect(m_w.listBoxes[l], &QCheckBox::stateChanged, this, [this, l](int state) { onListBoxChanged(l, state); });
    }
    connect(m_w.ptzList, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &AlarmLinkageEditor::onPtzChannelSelected);
    connect(m_w.ptzType, qOverload<int>(&QComboBox::currentIndexChanged), this, &AlarmLinkageEditor::onPtzTypeSelected);
    connect(m_w.ptzValue, &QLineEdit::textEdited, this, &AlarmLinkageEditor::onPtzValueEdited);
    for (QComboBox *sw : m_w.switches)
        if (sw)
            sw->addItems({text("OFF"), text("ON")});
    // The validators start at 0 so that a number can be typed digit by digit. They let 0 to 9
    // through for the delays, which is why save checks the lower limit of 10 itself.
    setValidator(m_w.interval, 600);
    setValidator(m_w.alarmOutDelay, 3000);
    setValidator(m_w.recordDelay, 300);
    setValidator(m_w.ptzValue, 255);
}

QString AlarmLinkageEditor::text(const char *key) const
{
    return QCoreApplication::translate(m_context, key);
}

QString AlarmLinkageEditor::linkageText(const char *key)
{
    return QCoreApplication::translate("AlarmLinkage", key);
}

QString AlarmLinkageEditor::channelText(int index, bool chosen) const
{
    QString item = QStringLiteral("%1%2").arg(text("Channel")).arg(index + 1);
    if (chosen)
        item += QLatin1Char(' ') + text("Enable");
    return item;
}

QString AlarmLinkageEditor::ptzText(int index, int data) const
{
    const int type = ptzType(data);
    if (type == 0)
        return QStringLiteral("%1%2-%3").arg(text("Channel")).arg(index + 1).arg(linkageText(ptzTypeKey(0)));
    return QStringLiteral("%1%2-%3-%4")
        .arg(text("Channel"))
        .arg(index + 1)
        .arg(linkageText(ptzTypeKey(type)))
        .arg(ptzValue(data));
}

// The count is clamped to the 128 bytes each channel array holds, so a count from the device
// cannot lead the loop past the array; a negative count gives an empty list.
void AlarmLinkageEditor::fillList(int list, const uint8_t *bytes, int count)
{
    QComboBox *combo = m_w.lists[list];
    combo->clear();
    for (int i = 0; i < std::clamp(count, 0, kMaxChannels); ++i)
        combo->addItem(channelText(i, bytes[i] != 0), bytes[i] != 0);
    combo->setCurrentIndex(combo->count() > 0 ? 0 : -1);
    // Adding the first item to an empty combo box already selects it, so setCurrentIndex(0) may
    // emit nothing. The direct call brings the check box in line in every case and unchecks it for
    // an empty list.
    onListSelected(list, combo->currentIndex());
}

void AlarmLinkageEditor::load(const AlarmLinkageBlock &block, int channels, int alarmOutputs, bool ptzShown)
{
    // Must be set before onPtzChannelSelected runs below, as that slot uses it to decide whether
    // the value field appears.
    m_ptzShown = ptzShown;
    const auto *bytes = reinterpret_cast<const uint8_t *>(&block);
    fillList(AlarmOut, bytes + kListBytes[AlarmOut], alarmOutputs);
    m_w.alarmOutDelay->setText(QString::number(block.alarmOutDelay));
    if (m_w.interval)
        m_w.interval->setText(QString::number(block.interval));
    fillList(Record, bytes + kListBytes[Record], channels);
    m_w.recordDelay->setText(QString::number(block.recordDelay));
    fillList(Snapshot, bytes + kListBytes[Snapshot], channels);
    fillList(Tour, bytes + kListBytes[Tour], channels);
    {
        // On a second load the PTZ list still holds its old items here. Unblocked, the first
        // addItem would select type 0 and onPtzTypeSelected would write that into the current one.
        const QSignalBlocker blocker(m_w.ptzType);
        m_w.ptzType->clear();
        for (int t = 0; t < 4; ++t)
            m_w.ptzType->addItem(linkageText(ptzTypeKey(t)));
    }
    // Hidden up front because onPtzChannelSelected returns early for an empty PTZ list and would
    // leave the field as it was.
    m_w.ptzValue->hide();
    {
        const QSignalBlocker blocker(m_w.ptzList);
        m_w.ptzList->clear();
        for (int i = 0; i < std::clamp(channels, 0, kMaxPtzLinks); ++i) {
            // Type 2 with value 5 packs to 2 * 65536 + 5 = 131077; ptzType and ptzValue take it
            // apart again into 2 and 5.
            const int data = ptzData(block.ptz[i].type, block.ptz[i].value);
            m_w.ptzList->addItem(ptzText(i, data), data);
        }
        m_w.ptzList->setCurrentIndex(m_w.ptzList->count() > 0 ? 0 : -1);
    }
    // The list was filled with its signals blocked, so the type box and value field are set by
    // this one call.
    onPtzChannelSelected(m_w.ptzList->currentIndex());
    // A flag byte of 7 gives index -1, an empty selection; if the user leaves it so, a save writes
    // 1 for the switches it saves.
    for (int sw = 0; sw < SwitchCount; ++sw)
        if (m_w.switches[sw])
            m_w.switches[sw]->setCurrentIndex(switchIndex(block.flag(switchFlag(sw))));
}

bool AlarmLinkageEditor::save(AlarmLinkageBlock &block, bool withAlarmOut)
{
    // This check has to stay ahead of the first write, since a refused save must leave the block
    // unchanged.
    if (const char *error = delayError(fieldValue(m_w.alarmOutDelay), fieldValue(m_w.recordDelay), withAlarmOut)) {
        FancyMessageBox::showToast(linkageText(error));
        return false;
    }
    auto *bytes = reinterpret_cast<char *>(&block);
    for (int l : {AlarmOut, Record, Snapshot, Tour})
        if (l != AlarmOut || withAlarmOut)
            block.flag(kListFlags[l]) = m_page->comboToChannelBytes(bytes + kListBytes[l], m_w.lists[l]) ? 1 : 0;
    if (withAlarmOut)
        block.alarmOutDelay = fieldValue(m_w.alarmOutDelay);
    block.recordDelay = fieldValue(m_w.recordDelay);
    if (m_w.interval)
        block.interval = fieldValue(m_w.interval);
    // Only listed channels are written: with 16 items, ptz[16] to ptz[63] keep what the block
    // held.
    for (int i = 0; i < std::min(m_w.ptzList->count(), kMaxPtzLinks); ++i) {
        const int data = m_w.ptzList->itemData(i).toInt();
        block.ptz[i].type = ptzType(data);
        block.ptz[i].value = ptzValue(data);
    }
    // Set on each successful save, even when every link has type 0.
    block.flag(AlarmLinkageBlock::FlagPtz) = 1;
    for (int sw = 0; sw < SwitchCount; ++sw)
        if (m_w.switches[sw] && switchSaved(sw))
            block.flag(switchFlag(sw)) = switchFlagValue(m_w.switches[sw]->currentIndex());
    return true;
}

void AlarmLinkageEditor::onListSelected(int list, int index)
{
    QCheckBox *box = m_w.listBoxes[list];
    // Without the blocker, setChecked would call onListBoxChanged and treat a mere selection as an
    // edit of the item.
    const QSignalBlocker blocker(box);
    box->setChecked(index >= 0 && m_w.lists[list]->itemData(index).toBool());
}

void AlarmLinkageEditor::onListBoxChanged(int list, int state)
{
    QComboBox *combo = m_w.lists[list];
    const int index = combo->currentIndex();
    if (index < 0)
        return;
    const bool chosen = state == Qt::Checked;
    // Text and data must change together: the user sees the text, while onListSelected restores
    // the check box from the data.
    combo->setItemText(index, channelText(index, chosen));
    combo->setItemData(index, chosen);
}

void AlarmLinkageEditor::onPtzChannelSelected(int index)
{
    if (index < 0)
        return;
    const int data = m_w.ptzList->itemData(index).toInt();
    m_w.ptzValue->setText(QString::number(ptzValue(data)));
    const int type = ptzType(data);
    {
        const QSignalBlocker blocker(m_w.ptzType);
        // A type outside the box's entries, say 9, selects nothing but stays in the item data, so
        // a save returns it unchanged unless the user picks a type.
        m_w.ptzType->setCurrentIndex(type >= 0 && type < m_w.ptzType->count() ? type : -1);
    }
    m_w.ptzValue->setVisible(m_ptzShown && type != 0);
}

void AlarmLinkageEditor::onPtzTypeSelected(int type)
{
    const int index = m_w.ptzList->currentIndex();
    if (type < 0 || index < 0)
        return;
    m_w.ptzValue->setVisible(m_ptzShown && type != 0);
    const int value = ptzValue(m_w.ptzList->itemData(index).toInt()); // a type change keeps the value
    // setText does not emit textEdited, so onPtzValueEdited is not triggered. Going from preset 5
    // to cruise 5 changes the data from 65541 to 131077.
    m_w.ptzValue->setText(QString::number(value));
    const int data = ptzData(type, value);
    m_w.ptzList->setItemData(index, data);
    m_w.ptzList->setItemText(index, ptzText(index, data));
}

void AlarmLinkageEditor::onPtzValueEdited(const QString &typed)
{
    const int index = m_w.ptzList->currentIndex();
    const int type = m_w.ptzType->currentIndex();
    if (index < 0 || type < 0)
        return;
    // The item shows the text exactly as typed, which ptzText could not do: an emptied field
    // leaves nothing after the last dash, while the data stores 0.
    m_w.ptzList->setItemText(
        index,
        QStringLiteral("%1%2-%3-%4").arg(text("Channel")).arg(index + 1).arg(linkageText(ptzTypeKey(type))).arg(typed));
    m_w.ptzList->setItemData(index, ptzData(type, typed.toInt()));
}

namespace {
// The editor looks its texts up in the context of the page it serves.
[[maybe_unused]] const char *const kLookedUpTexts[] = {
    QT_TRANSLATE_NOOP("CFaceDetectConfig", "Channel"),
    QT_TRANSLATE_NOOP("CFaceDetectConfig", "Enable"),
    QT_TRANSLATE_NOOP("CFaceDetectConfig", "OFF"),
    QT_TRANSLATE_NOOP("CFaceDetectConfig", "ON"),
    QT_TRANSLATE_NOOP("CLPRDetectConfig", "Channel"),
    QT_TRANSLATE_NOOP("CLPRDetectConfig", "Enable"),
    QT_TRANSLATE_NOOP("CLPRDetectConfig", "OFF"),
    QT_TRANSLATE_NOOP("CLPRDetectConfig", "ON"),
    QT_TRANSLATE_NOOP("CAlarmInputConfig", "Channel"),
    QT_TRANSLATE_NOOP("CAlarmInputConfig", "Enable"),
    QT_TRANSLATE_NOOP("CAlarmInputConfig", "OFF"),
    QT_TRANSLATE_NOOP("CAlarmInputConfig", "ON"),
    QT_TRANSLATE_NOOP("CVDBlindDetect", "Channel"),
    QT_TRANSLATE_NOOP("CVDBlindDetect", "Enable"),
    QT_TRANSLATE_NOOP("CVDBlindDetect", "OFF"),
    QT_TRANSLATE_NOOP("CVDBlindDetect", "ON"),
    QT_TRANSLATE_NOOP("CVDMotionDetect", "Channel"),
    QT_TRANSLATE_NOOP("CVDMotionDetect", "Enable"),
    QT_TRANSLATE_NOOP("CVDMotionDetect", "OFF"),
    QT_TRANSLATE_NOOP("CVDMotionDetect", "ON"),
    QT_TRANSLATE_NOOP("CVDVideoLoss", "Channel"),
    QT_TRANSLATE_NOOP("CVDVideoLoss", "Enable"),
    QT_TRANSLATE_NOOP("CVDVideoLoss", "OFF"),
    QT_TRANSLATE_NOOP("CVDVideoLoss", "ON"),
    QT_TRANSLATE_NOOP("CBlurCheckAlarmConfig", "Channel"),
    QT_TRANSLATE_NOOP("CBlurCheckAlarmConfig", "Enable"),
    QT_TRANSLATE_NOOP("CBlurCheckAlarmConfig", "OFF"),
    QT_TRANSLATE_NOOP("CBlurCheckAlarmConfig", "ON"),
};
} // namespace
