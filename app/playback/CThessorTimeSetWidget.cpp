/*
 * Edits the weekly record plan of one channel at a time. A show reads the devices and fills the
 * channel box, whose change signal loads the chosen channel's week into m_saved and m_edited. The
 * day editor changes m_edited alone, and the difference between the two decides whether a channel
 * switch asks to save. Save and Default send m_edited to the library, then a copy for each chosen
 * target, and bring m_saved up to date only when all of them were stored.
 */
#include "playback/CThessorTimeSetWidget.h"

#include <cstring>

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>

#include "core/CGlobalLogic.h"
#include "playback/CThessorPeriodTextWidget.h"
#include "playback/CThessorPeriodWidget.h"
#include "playback/CThessorTimWeekDayWidget.h"
#include "playback/ThessorWeekRules.h"
#include "widgets/CCheckCombox.h"
#include "widgets/CMessageBox.h"
#include "widgets/CSkin.h"
#include "widgets/FancyMessageBox.h"

using namespace ThessorWeekRules;

namespace {
QString fieldText(const char *field, size_t size)
{
    // strnlen stops at the field's size, so a name that fills its whole array without a
    // terminating zero is not read past its end.
    return QString::fromLocal8Bit(field, int(strnlen(field, size)));
}

QString channelText(const ThessorDeviceInfo &info)
{
    return QStringLiteral("%1:%2").arg(fieldText(info.Name, sizeof info.Name),
                                       fieldText(info.ChannelName, sizeof info.ChannelName));
}
} // namespace

CThessorTimeSetWidget::CThessorTimeSetWidget(QWidget *parent)
    : QWidget(parent)
    , m_saved(emptyWeek())
    , m_edited(emptyWeek())
{
    auto *outer = new QGridLayout(this);
    outer->setSpacing(10);
    outer->setContentsMargins(20, 20, 20, 20);

    auto *top = new QGridLayout;
    top->addWidget(new QLabel(tr("Record Channel"), this), 0, 0);
    m_channels = new QComboBox(this);
    m_channels->setMinimumSize(150, 25);
    top->addWidget(m_channels, 0, 1);
    top->setColumnStretch(2, 1);
    const char *legend[] = {QT_TR_NOOP("Normal"), QT_TR_NOOP("Motion"), QT_TR_NOOP("Alarm")};
    const char *icons[] = {"normal.png", "motion.png", "alarm.png"};
    for (int i = 0; i < 3; ++i) {
        auto *box = new QLabel(this);
        box->setText(QStringLiteral("<img src=\"%1/icons/%2\" width=15 height=15> %3")
                         .arg(CSkin::skinPath(), QLatin1String(icons[i]), tr(legend[i])));
        top->addWidget(box, 0, 3 + i);
    }
    outer->addLayout(top, 0, 0);
    auto *line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    outer->addWidget(line, 1, 0);

    auto *period = new QWidget(this);
    period->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto *weekGrid = new QGridLayout(period);
    weekGrid->setVerticalSpacing(4);
    auto *ruler = new CThessorPeriodTextWidget(period);
    ruler->setFixedHeight(20);
    ruler->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto *weekLabel = new QLabel(tr("Week Plan"), period);
    // The names' column is 80 wide, or what the longest name needs in the shown language.
    weekLabel->setMinimumWidth(80);
    weekLabel->setFixedHeight(20);
    weekGrid->addWidget(weekLabel, 0, 0);
    // The ruler shares column 1 with the day rows, so both get the same width and the hour labels
    // can line up with the row grid.
    weekGrid->addWidget(ruler, 0, 1);
    const char *days[] = {QT_TR_NOOP("Sunday"),   QT_TR_NOOP("Monday"), QT_TR_NOOP("Tuesday"), QT_TR_NOOP("Wednesday"),
                          QT_TR_NOOP("Thursday"), QT_TR_NOOP("Friday"), QT_TR_NOOP("Saturday")};
    const QString buttonStyle = QStringLiteral(
                                    "QToolButton{border:0px;border-image:url(%1/icons/periodset_normal.png)}"
                                    "QToolButton:hover{border:0px;border-image:url(%1/icons/periodset_over.png)}")
                                    .arg(CSkin::skinPath());
    for (int d = 0; d < kDays; ++d) {
        auto *label = new QLabel(tr(days[d]), period);
        label->setMinimumWidth(80);
        label->setFixedHeight(25);
        auto *row = new CThessorTimWeekDayWidget(d, period);
        // 42 is three lanes of 14 pixels, the lane height that the row's grid lines are drawn
        // with.
        row->setFixedHeight(42);
        row->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        row->setRecord(&m_saved);
        m_rows.append(row);
        auto *button = new QToolButton(period);
        button->setFixedSize(20, 20);
        button->setStyleSheet(buttonStyle);
        // The day is captured by value, so each button keeps its own d after the loop has moved
        // on.
        connect(button, &QToolButton::clicked, this, [this, d] { onPeriodSetSignalMapper(d); });
        weekGrid->addWidget(label, d + 1, 0);
        weekGrid->addWidget(row, d + 1, 1);
        weekGrid->addWidget(button, d + 1, 2);
    }
    // The empty row below Saturday takes up the spare height, which keeps the day rows close
    // together.
    weekGrid->setRowStretch(kDays + 1, 1);
    outer->addWidget(period, 2, 0);

    auto *bottom = new QGridLayout;
    bottom->addWidget(new QLabel(tr("Copy"), this), 0, 0);
    m_copy = new CCheckCombox(this);
    m_copy->setFixedSize(200, 30);
    bottom->addWidget(m_copy, 0, 1);
    bottom->setColumnStretch(2, 1);
    m_default = new QToolButton(this);
    m_default->setText(tr("Default"));
    m_save = new QToolButton(this);
    m_save->setText(tr("Save"));
    for (QToolButton *button : {m_default, m_save}) {
        button->setMinimumSize(80, 25);
        button->setObjectName(QStringLiteral("CommonToolButton"));
    }
    bottom->addWidget(m_default, 0, 3);
    bottom->addWidget(m_save, 0, 4);
    outer->addLayout(bottom, 3, 0);

    connect(m_channels, &QComboBox::currentIndexChanged, this, &CThessorTimeSetWidget::onRecordChannelChanged);
    connect(m_default, &QToolButton::clicked, this, &CThessorTimeSetWidget::onBtnDefault);
    connect(m_save, &QToolButton::clicked, this, &CThessorTimeSetWidget::onBtnSave);
}

void CThessorTimeSetWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    reload();
}

void CThessorTimeSetWidget::reload()
{
    QList<ThessorDeviceInfo> buffer(kMaxChannels);
    // The library fills a plain array, so the entries are zeroed first and those it leaves alone
    // hold no stray bytes.
    std::memset(buffer.data(), 0, sizeof(ThessorDeviceInfo) * kMaxChannels);
    // The returned count is clamped to the buffer: -1 gives an empty list, and a count above
    // kMaxChannels is cut to it.
    const int count = qBound(0, CGlobalLogic::Instance()->getAllThessorDevices(buffer.data()), kMaxChannels);
    m_devices = buffer.mid(0, count);
    fillChannels();
}

// Clearing the box and adding the first item both change the current index and so fire
// onRecordChannelChanged. While m_loaded is false that slot just resets, and no week is fetched
// for a half-filled list.
void CThessorTimeSetWidget::fillChannels()
{
    m_loaded = false;
    m_channels->clear();
    m_channels->setCurrentIndex(-1);
    // The item data holds both ids as text, such as "12:3" for device 12, channel 3;
    // onRecordChannelChanged splits it again.
    for (const ThessorDeviceInfo &info : m_devices)
        m_channels->addItem(channelText(info), QStringLiteral("%1:%2").arg(info.DeviceID).arg(info.RecordChannel));
    m_loaded = true;
    m_current = -1;
    // The first added item has already become current, and setting index 0 again would send no
    // signal. Going through -1 makes the next line a real change, which loads the first channel.
    m_channels->setCurrentIndex(-1);
    m_channels->setCurrentIndex(0);
}

void CThessorTimeSetWidget::showWeek()
{
    for (CThessorTimWeekDayWidget *row : m_rows)
        row->setRecord(&m_edited);
}

void CThessorTimeSetWidget::setEditedWeek(const ThessorTimeInfo &week)
{
    // m_saved is left alone, so a week set here counts as an unsaved edit when it differs from the
    // stored one.
    m_edited = week;
    showWeek();
}

void CThessorTimeSetWidget::onRecordChannelChanged(int index)
{
    // No selection, or a box still being filled: m_current = -1 marks that no channel is loaded,
    // and both buttons then do nothing.
    if (index < 0 || !m_loaded) {
        m_current = -1;
        m_copy->clear();
        m_edited = emptyWeek();
        showWeek();
        return;
    }
    // Loading the same channel again would overwrite its unsaved edits.
    if (index == m_current)
        return;
    // This has to run before anything below: m_edited, m_saved and the copy list still belong to
    // the channel being left, so onBtnSave stores that one although the box already shows the new
    // one. An answer of 0 is Yes.
    if (m_current != -1 && isChanged(m_edited, m_saved)
        && CMessageBox::question(QApplication::activeWindow(), tr("Prompt"),
                                 tr("Time config has changed!") + tr("Whether to save?"), tr("Yes"), tr("No"))
               == 0)
        onBtnSave();

    const QStringList ids = m_channels->itemData(index).toString().split(QLatin1Char(':'));
    const int device = ids.value(0).toInt(), channel = ids.value(1).toInt();
    // A result of 0 means there is no week to show; the empty one is made with this channel's ids,
    // so that a later save is meant for this channel.
    if (CGlobalLogic::Instance()->getThessorTimeByIDandChannel(&m_saved, device, channel) == 0)
        m_saved = emptyWeek(device, channel);
    m_edited = m_saved;
    m_current = index;
    showWeek();

    m_copy->clear();
    if (!m_devices.isEmpty())
        m_copy->addCheckItem(tr("All"), false, -100, -100);
    for (const ThessorDeviceInfo &info : m_devices) {
        // The shown channel is never its own copy target (matched by id, not by its text).
        if (info.DeviceID == device && info.RecordChannel == channel)
            continue;
        m_copy->addCheckItem(channelText(info), false, info.DeviceID, info.RecordChannel);
    }
}

void CThessorTimeSetWidget::onPeriodSetSignalMapper(int day)
{
    // The editor works on a copy, and an accepted run changes m_edited only. Nothing reaches the
    // library until a save.
    CThessorPeriodWidget editor(m_edited, day);
    if (editor.exec() == QDialog::Accepted) {
        editor.timeInfo(&m_edited);
        showWeek();
    }
}

namespace {
// One hook for the whole process, not one per widget; with null, store() calls the library.
CThessorTimeSetWidget::StoreHook g_storeHook = nullptr;

bool store(ThessorTimeInfo *week)
{
    // 1 stored; 0 refused; -1 the library could not take the call.
    return (g_storeHook ? g_storeHook(week) : CGlobalLogic::Instance()->addThessorTime(week)) > 0;
}
} // namespace

void CThessorTimeSetWidget::setStoreHook(StoreHook hook)
{
    g_storeHook = hook;
}

bool CThessorTimeSetWidget::storeAll()
{
    // The shown channel goes first, and if it is refused no copy is sent.
    bool ok = store(&m_edited);
    QList<CopyTarget> targets;
    for (int i = 0; i < m_copy->count(); ++i) {
        CopyTarget target;
        // Entries that parseCopyTarget turns down are passed over and give no copy.
        if (parseCopyTarget(m_copy->itemData(i).toString(), &target))
            targets.append(target);
    }
    if (!ok)
        return false;
    for (ThessorTimeInfo copy : copiesForTargets(m_edited, targets))
        ok = store(&copy) && ok;
    return ok;
}

void CThessorTimeSetWidget::onBtnSave()
{
    if (m_current < 0)
        return; // no channel loaded: nothing to store
    if (!storeAll())
        return;
    // Reached only when the channel and all copies were stored. After a refusal m_saved keeps the
    // old week, so unsaved edits still bring up the question on a channel switch.
    m_saved = m_edited;
    FancyMessageBox::showToast(tr("Save Success"));
}

void CThessorTimeSetWidget::onBtnDefault()
{
    if (m_current < 0)
        return;
    // The default week is stored at once, without a separate Save, and goes to the chosen copy
    // targets as well.
    applyDefault(m_edited);
    if (!storeAll())
        return;
    m_saved = m_edited;
    FancyMessageBox::showToast(tr("Default Success"));
    showWeek();
}
