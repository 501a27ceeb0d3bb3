/*
 * Shows and stores the recording settings: the record disks, the reserve space, the file length
 * and a time plan for each window. Showing the form loads the storage settings and the plan of the
 * chosen window; Apply reads the form back, checks it and stores both. Disk access runs on two
 * probes whose answers return as signals, so the disk boxes can appear after the stored settings
 * were loaded, and Apply may finish later than the click. m_plans caches plans by window,
 * m_storedDisks keeps the disks last loaded, and m_disksKnown says whether the boxes can be relied
 * on.
 */
#include "playback/CRecordSettings.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTimeEdit>
#include <QToolButton>

#include "core/CGlobalLogic.h"
#include "core/CMainIni.h"
#include "core/LunvikLog.h"
#include "playback/RecordSettingsRules.h"
#include "widgets/CMessageBox.h"
#include "widgets/FancyMessageBox.h"

namespace {

// Item data of the "All" entry and key of its template plan in m_plans. Real windows run from 0 to
// 63, so -1 cannot collide with one.
constexpr int kAll = -1;

QToolButton *commonButton(const QString &text, const QSize &minimum, QWidget *parent)
{
    auto *b = new QToolButton(parent);
    b->setText(text);
    b->setObjectName(QStringLiteral("CommonToolButton"));
    b->setMinimumSize(minimum);
    return b;
}

// Treats the day flags as an array that begins at bMon. Index 0 to 6 has to match Monday to Sunday
// in the struct as well as the order of m_days.
uint8_t *dayFlags(Zabrel_ThessorInfo &plan)
{
    return &plan.bMon;
}

} // namespace

// Listing the disks and reading free space use separate probes, because starting a probe makes it
// drop the answer still on its way. With a single probe, an Apply during the search for disks
// would lose the disk list.
CRecordSettings::CRecordSettings(QWidget *parent)
    : CDropWidget(parent)
    , m_space(RecordDiskRules::statvfsSpace)
    , m_diskProbe(new CRecordDiskProbe(this))
    , m_spaceProbe(new CRecordDiskProbe(this))
{
    setObjectName(QStringLiteral("MainWidget_CRecordSettingsWidget"));
    Zabrel_ThessorInfo::init(&m_clipboard);
    buildForm();

    const RecordSettingsRules::Bounds bounds = RecordSettingsRules::readBounds(CMainIni::userIniPath());
    // The ranges are set before any value is loaded, since setValue clamps to them. The upper
    // bounds are capped because a spin box holds an int: 3000000000 becomes 2147483647 instead of
    // a negative number. The hint texts show the bounds uncapped.
    m_sbLeaveSpace->setRange(int(bounds.minLeave), int(qMin<uint>(bounds.maxLeave, INT_MAX)));
    m_sbPackageTime->setRange(int(bounds.minPackage), int(qMin<uint>(bounds.maxPackage, INT_MAX)));
    m_labelReserve->setText(QStringLiteral("%1-%2(%3)").arg(bounds.minLeave).arg(bounds.maxLeave).arg(tr("MB")));
    // tr puts the maximum in for %n, which also lets a translation choose its plural form, and arg
    // then fills in the minimum: bounds of 5 and 60 read "5-60(minutes)".
    m_labelPacket->setText(tr("%1-%n(minutes)", nullptr, bounds.maxPackage).arg(bounds.minPackage));
    m_comboBoxWindow->view()->horizontalScrollBar()->setObjectName(QStringLiteral("HorizontalScrollBar"));
    m_comboBoxWindow->view()->verticalScrollBar()->setObjectName(QStringLiteral("VerticalScrollBar"));
    connect(m_diskProbe, &CRecordDiskProbe::finished, this, &CRecordSettings::fillDisks);
    connect(m_diskProbe, &CRecordDiskProbe::timedOut, this,
            [this] { m_diskState->setText(tr("The disks did not answer; the stored record disks are kept")); });
    startDiskProbe();

    connect(m_comboBoxWindow, qOverload<int>(&QComboBox::currentIndexChanged), this, &CRecordSettings::onCurrentWindow);
    connect(m_btnApply, &QToolButton::clicked, this, &CRecordSettings::onApply);
    connect(m_btnCopy, &QToolButton::clicked, this, &CRecordSettings::onCopy);
    connect(m_btnPaste, &QToolButton::clicked, this, &CRecordSettings::onPaste);
    connect(m_btnCopyALL, &QToolButton::clicked, this, &CRecordSettings::onCopyAll);
    connect(m_btnDefault, &QToolButton::clicked, this, &CRecordSettings::onDefault);
    connect(m_ckbEveryDay, &QCheckBox::stateChanged, this, &CRecordSettings::onCheckEveryDay);

    // The day flags and the path row are not offered; the days still travel with each plan.
    m_planning->hide();
    m_pathRow->hide();
    m_btnCopy->hide();
    m_btnPaste->hide();
    m_btnCopyALL->hide();
}

void CRecordSettings::buildForm()
{
    resize(909, 595);
    auto *page = new QGridLayout(this);
    page->setObjectName(QStringLiteral("gridLayout_5"));

    m_storage = new QGroupBox(tr("Storage Setting"), this);
    auto *storage = new QGridLayout(m_storage);
    auto *disks = new QGroupBox(m_storage);
    disks->setObjectName(QStringLiteral("gridGroupBox"));
    disks->setStyleSheet(QStringLiteral("QGroupBox{border:0px;}"));
    m_diskGrid = new QGridLayout(disks);
    m_diskGrid->setObjectName(QStringLiteral("gridLayout"));
    m_diskGrid->setSpacing(6);
    m_diskGrid->setContentsMargins(9, 15, 9, 9);
    storage->addWidget(disks, 0, 0, 1, 4);
    m_diskState = new QLabel(disks);
    m_diskState->setObjectName(QStringLiteral("labelDiskState"));
    // Row 99 keeps the state text below the disk boxes, which fillDisks places from row 0
    // downwards, two to a row.
    m_diskGrid->addWidget(m_diskState, 99, 0, 1, 3);
    m_pathRow = new QWidget(m_storage);
    auto *path = new QHBoxLayout(m_pathRow);
    path->setContentsMargins(0, 0, 0, 0);
    path->addWidget(new QLabel(tr("Record Path"), m_pathRow));
    path->addWidget(new QLineEdit(m_pathRow));
    path->addWidget(new QPushButton(tr("Browse"), m_pathRow));
    path->addWidget(new QPushButton(tr("Goto"), m_pathRow));
    storage->addWidget(m_pathRow, 1, 0, 1, 4);
    storage->addWidget(new QLabel(tr("Disk Reserve Space:"), m_storage), 2, 0);
    m_sbLeaveSpace = new QSpinBox(m_storage);
    m_sbLeaveSpace->setObjectName(QStringLiteral("m_sbLeaveSpace"));
    m_sbLeaveSpace->setButtonSymbols(QAbstractSpinBox::NoButtons);
    m_sbLeaveSpace->setMaximumWidth(60);
    m_sbLeaveSpace->setContextMenuPolicy(Qt::NoContextMenu);
    storage->addWidget(m_sbLeaveSpace, 2, 1);
    m_labelReserve = new QLabel(m_storage);
    storage->addWidget(m_labelReserve, 2, 2);
    storage->addWidget(new QLabel(tr("File Packet Time:"), m_storage), 3, 0);
    m_sbPackageTime = new QSpinBox(m_storage);
    m_sbPackageTime->setObjectName(QStringLiteral("m_sbPackageTime"));
    m_sbPackageTime->setButtonSymbols(QAbstractSpinBox::NoButtons);
    storage->addWidget(m_sbPackageTime, 3, 1);
    m_labelPacket = new QLabel(m_storage);
    storage->addWidget(m_labelPacket, 3, 2);
    storage->addWidget(new QLabel(tr("When the storage space is full"), m_storage), 4, 0);
    m_rbStopRec = new QRadioButton(tr("Stop recording"), m_storage);
    m_rbRecover = new QRadioButton(tr("Overwrite"), m_storage);
    storage->addWidget(m_rbStopRec, 4, 1);
    storage->addWidget(m_rbRecover, 4, 2);
    storage->setColumnStretch(3, 1);

    m_planning = new QGroupBox(tr("Record Planing"), this);
    auto *planning = new QHBoxLayout(m_planning);
    m_ckbEveryDay = new QCheckBox(tr("RePlanEveryday"), m_planning);
    planning->addWidget(m_ckbEveryDay);
    m_weekFrame = new QFrame(m_planning);
    auto *week = new QHBoxLayout(m_weekFrame);
    const QString dayTexts[7] = {tr("RePlanMonday"), tr("RePlanTuesday"),  tr("RePlanWednesday"), tr("RePlanThursday"),
                                 tr("RePlanFriday"), tr("RePlanSaturday"), tr("RePlanSunday")};
    for (int d = 0; d < 7; ++d) {
        m_days[d] = new QCheckBox(dayTexts[d], m_weekFrame);
        week->addWidget(m_days[d]);
    }
    planning->addWidget(m_weekFrame);

    m_recordSetting = new QGroupBox(tr("Record Setting"), this);
    auto *setting = new QGridLayout(m_recordSetting);
    m_ckbEnable = new QCheckBox(tr("Enable Record"), m_recordSetting);
    setting->addWidget(m_ckbEnable, 0, 0, 1, 4);
    setting->addWidget(new QLabel(tr("Time Span:"), m_recordSetting), 1, 0);
    m_teStart = new QTimeEdit(m_recordSetting);
    setting->addWidget(m_teStart, 1, 1);
    setting->addWidget(new QLabel(tr("To"), m_recordSetting), 1, 2);
    m_teEnd = new QTimeEdit(QTime(23, 59, 59), m_recordSetting);
    setting->addWidget(m_teEnd, 1, 3);
    m_btnCopy = commonButton(tr("Copy Plan"), QSize(60, 26), m_recordSetting);
    m_btnPaste = commonButton(tr("Paste Plan"), QSize(60, 26), m_recordSetting);
    m_btnCopyALL = commonButton(tr("Copy To Others"), QSize(60, 26), m_recordSetting);
    setting->addWidget(m_btnCopy, 1, 4);
    setting->addWidget(m_btnPaste, 1, 5);
    setting->addWidget(m_btnCopyALL, 1, 6);
    setting->addWidget(new QLabel(tr("Windows"), m_recordSetting), 2, 0);
    m_comboBoxWindow = new QComboBox(m_recordSetting);
    setting->addWidget(m_comboBoxWindow, 2, 1);
    setting->setColumnStretch(7, 1);

    auto *buttons = new QHBoxLayout;
    m_btnApply = commonButton(tr("Apply"), QSize(70, 35), this);
    m_btnDefault = commonButton(tr("Restore Default"), QSize(60, 35), this);
    buttons->addStretch();
    buttons->addWidget(m_btnApply);
    buttons->addWidget(m_btnDefault);

    for (QGroupBox *box : {m_storage, m_planning, m_recordSetting})
        box->setObjectName(QStringLiteral("ButtonPanelGroup"));
    page->addWidget(m_storage, 0, 0);
    page->addWidget(m_planning, 1, 0);
    page->addWidget(m_recordSetting, 2, 0);
    page->addLayout(buttons, 3, 0);
    page->setRowStretch(4, 1);
}

// The probe already started by the constructor is replaced, and its answer is dropped, so the
// boxes come from the new source alone.
void CRecordSettings::setDiskSource(std::function<QStringList()> source)
{
    m_diskSource = std::move(source);
    startDiskProbe();
}

QString CRecordSettings::leaveSpaceHint() const
{
    return m_labelReserve->text();
}
QString CRecordSettings::packageTimeHint() const
{
    return m_labelPacket->text();
}

// ---- disks and storage ----------------------------------------------------------------------

void CRecordSettings::clearDisks()
{
    // Deleting a check box also takes it out of the grid. The map is emptied at once, as its
    // pointers are dangling from here on.
    qDeleteAll(m_disks);
    m_disks.clear();
}

// While the answer is awaited there are no boxes and m_disksKnown is false, which makes onApply
// keep the stored disks. After a timeout this state remains, so a mount that does not answer
// cannot cost the user the disk selection.
void CRecordSettings::startDiskProbe()
{
    clearDisks();
    m_disksKnown = false;
    m_diskState->setText(tr("Looking for the record disks..."));
    m_diskState->show();
    // The work runs on another thread and may outlive the form, so it gets copies of the source
    // and of m_space and never touches a member.
    const auto source = m_diskSource;
    // A test's folders are what they are; the machine's volumes fall back to the user's own
    // data folder where the user may not write at the mount point.
    m_diskProbe->start(
        [source, space = m_space] {
            const QStringList candidates = source ? source() : RecordDiskRules::mountedVolumeFolders();
            const QString userData = source ? QString() : RecordDiskRules::userDataFolder();
            return RecordDiskRules::scanDisks(candidates, QString(), space, RecordDiskRules::isWritableFolder,
                                              userData);
        },
        m_probeTimeoutMs);
}

// An empty answer still counts as known: the state text then says that no disk can be used, and
// Apply stores an empty disk list. The boxes are keyed by root, the value that is stored, while
// their label names the volume.
void CRecordSettings::fillDisks(const QList<ThessorDiskEntry> &entries)
{
    clearDisks();
    m_disksKnown = true;
    m_diskState->setVisible(entries.isEmpty());
    m_diskState->setText(tr("No disk can be recorded on"));
    int row = 0, column = 0;
    for (const ThessorDiskEntry &disk : entries) {
        // The box names the volume and the folder its recordings go into.
        auto *box = new QCheckBox(tr("%1 (records into %2)").arg(disk.volume, disk.root + QStringLiteral("Records")),
                                  m_diskGrid->parentWidget());
        box->setToolTip(disk.root + QStringLiteral("Records"));
        m_diskGrid->addWidget(box, row, column);
        m_disks.insert(disk.root, box);
        // Two boxes fill a row: the third disk lands in row 1, column 0.
        if (++column > 1) {
            column = 0;
            ++row;
        }
    }
    checkStoredDisks();
}

// Called after the boxes are made and after the settings are loaded, because either can come last;
// the earlier call finds one side empty or out of date. A stored disk without a box stays in
// m_storedDisks but is ticked nowhere.
void CRecordSettings::checkStoredDisks()
{
    QStringList stored;
    for (const std::string &disk : m_storedDisks)
        stored << RecordDiskRules::diskText(QString::fromLocal8Bit(disk.data(), qsizetype(disk.size())));
    for (auto it = m_disks.begin(); it != m_disks.end(); ++it)
        it.value()->setChecked(stored.contains(it.key()));
}

void CRecordSettings::loadStorageSettings()
{
    RecordSettings settings;
    CGlobalLogic::Instance()->getRecordSettings(&settings);
    m_sbLeaveSpace->setValue(int(qMin<uint32_t>(settings.LeaveSpace, INT_MAX)));
    m_sbPackageTime->setValue(int(qMin<uint32_t>(settings.PackageTime, INT_MAX)));
    (settings.IsCover ? m_rbRecover : m_rbStopRec)->setChecked(true);
    m_storedDisks = settings.Disks;
    checkStoredDisks();
}

// ---- windows and plans ----------------------------------------------------------------------

void CRecordSettings::fillWindows()
{
    // Without the blocker, clearing and refilling the box would report index changes and load
    // plans halfway through. As the final setCurrentIndex is silent too, the callers load the plan
    // themselves with onCurrentWindow(0).
    const QSignalBlocker quiet(m_comboBoxWindow);
    m_comboBoxWindow->clear();
    m_comboBoxWindow->addItem(tr("All"), kAll);
    for (int i = 0; i < 64; ++i)
        m_comboBoxWindow->addItem(QStringLiteral("%1").arg(i + 1), i);
    m_comboBoxWindow->setCurrentIndex(0);
}

// Each show reloads the storage settings and returns to "All", so edits that were not applied are
// dropped.
void CRecordSettings::showEvent(QShowEvent *event)
{
    CDropWidget::showEvent(event);
    loadStorageSettings();
    fillWindows();
    onCurrentWindow(0);
}

// A hidden form needs nothing here, since showEvent refills the window list anyway.
void CRecordSettings::onUpdateDevices()
{
    if (isVisible()) {
        fillWindows();
        onCurrentWindow(0);
    }
}

// Returns the cached plan and creates it on first use, so callers need no check for a missing key.
// A new plan carries its key as window number; the key -1 becomes 4294967295, which onDefault
// recognises as negative.
Zabrel_ThessorInfo &CRecordSettings::entry(int key)
{
    auto it = m_plans.find(key);
    if (it == m_plans.end()) {
        Zabrel_ThessorInfo fresh;
        Zabrel_ThessorInfo::init(&fresh);
        fresh.Wnd = uint32_t(key);
        it = m_plans.insert(key, fresh);
    }
    return it.value();
}

void CRecordSettings::onCurrentWindow(int index)
{
    if (index < 0)
        return;
    // The item data gives the window, not the index: index 5 reads "5" and means window 4, while
    // index 0 means kAll.
    m_current = m_comboBoxWindow->itemData(index).toInt();
    Zabrel_ThessorInfo &plan = entry(m_current);
    // The library's plan replaces the cached one when the call returns 1; otherwise the form shows
    // the cached or newly made plan. Edits in the form reach m_plans through Apply alone, so
    // changing the window discards them.
    Zabrel_ThessorInfo stored;
    // The template shows window 0's plan, its window number included.
    if (Zabrel_Client_GetThessor(uint32_t(m_current == kAll ? 0 : m_current), &stored) == 1)
        plan = stored;
    showEntry(plan);
}

// Ticking m_ckbEveryDay ticks all days through onCheckEveryDay, so the single flags are applied
// only when bDaysWeek is 0. The copy is needed because dayFlags takes a plan that can be changed.
void CRecordSettings::showEntry(const Zabrel_ThessorInfo &plan)
{
    m_ckbEnable->setChecked(plan.Enable != 0);
    m_teStart->setTime(RecordSettingsRules::timeOf(plan.Begin));
    m_teEnd->setTime(RecordSettingsRules::timeOf(plan.End));
    m_ckbEveryDay->setChecked(plan.bDaysWeek != 0);
    if (plan.bDaysWeek == 0) {
        Zabrel_ThessorInfo copy = plan;
        for (int d = 0; d < 7; ++d)
            m_days[d]->setChecked(dayFlags(copy)[d] != 0);
        onAddWeek();
    }
}

// Wnd and DaysOfWeek have no field in the form and are left alone, so plan must already hold them;
// onApply therefore begins with a copy of the cached entry.
void CRecordSettings::readForm(Zabrel_ThessorInfo &plan) const
{
    plan.Begin = RecordSettingsRules::secondsOf(m_teStart->time());
    plan.End = RecordSettingsRules::secondsOf(m_teEnd->time());
    plan.Enable = m_ckbEnable->checkState() != Qt::Unchecked ? 1 : 0;
    plan.bDaysWeek = m_ckbEveryDay->isChecked() ? 1 : 0;
    for (int d = 0; d < 7; ++d)
        dayFlags(plan)[d] = m_days[d]->isChecked() ? 1 : 0;
}

void CRecordSettings::onApply()
{
    // Works on a copy, so a refused plan or a disk without room leaves the cached plan unchanged.
    Zabrel_ThessorInfo edited = entry(m_current);
    readForm(edited);
    qCDebug(lcLvPlayback) << "begin time = " << m_teStart->time() << edited.Begin << "end time = " << m_teEnd->time()
                          << edited.End << "nCurrent = " << m_current;
    // A plan that records must start before it ends; nothing is stored.
    if (RecordSettingsRules::isRefused(edited)) {
        QMessageBox::warning(
            this, tr("warning"),
            tr("the start time is larger than or equal to the end time,please select the right time!"));
        return;
    }
    RecordSettings settings;
    settings.IsCover = m_rbRecover->isChecked();
    settings.LeaveSpace = uint32_t(m_sbLeaveSpace->value());
    settings.PackageTime = uint32_t(m_sbPackageTime->value());
    QStringList checked;
    for (auto it = m_disks.cbegin(); it != m_disks.cend(); ++it)
        if (it.value()->isChecked())
            checked << it.key();
    if (!m_disksKnown) {
        // The disks have not answered yet: the stored ones stay as they are.
        for (const std::string &disk : m_storedDisks)
            settings.Disks.push_back(disk);
    }
    // With nothing ticked there is no free space to read, and the settings are stored at once.
    // This is also the way taken while the disks are unknown, since startDiskProbe has removed the
    // boxes; the stored disks then go back without a check for room.
    if (checked.isEmpty()) {
        storeApplied(edited, settings, {});
        return;
    }
    // The free space of the chosen disks is read off the GUI thread; Apply waits for it.
    m_btnApply->setEnabled(false);
    // The handlers hold the plan and settings of one click. Those of an earlier Apply have to go
    // first, or this answer would store the old values as well.
    disconnect(m_spaceProbe, nullptr, this, nullptr);
    connect(m_spaceProbe, &CRecordDiskProbe::finished, this,
            [this, edited, settings](const QList<ThessorDiskEntry> &space) {
                m_btnApply->setEnabled(true);
                storeApplied(edited, settings, space);
            });
    connect(m_spaceProbe, &CRecordDiskProbe::timedOut, this, [this] {
        m_btnApply->setEnabled(true);
        FancyMessageBox::showToast(tr("The record disks did not answer, nothing was stored"));
    });
    m_spaceProbe->start(
        [checked, space = m_space] {
            QList<ThessorDiskEntry> found;
            for (const QString &disk : checked) {
                ThessorDiskEntry entry;
                entry.root = disk;
                const RecordDiskRules::DiskSpace s = space(disk);
                // The shift turns bytes into whole GB of 2^30 bytes, rounded down: 5905580032
                // bytes, which is 5.5 GB, give 5. The cap keeps a huge volume from wrapping round
                // in 32 bits.
                entry.freeGB = s.ok ? quint32(qMin<quint64>(s.freeBytes >> 30, UINT32_MAX)) : 0;
                entry.system = !s.ok; // unreadable: never enough room
                found.append(entry);
            }
            return found;
        },
        m_probeTimeoutMs);
}

// Each disk is checked before anything is written, so one disk without room leaves plans and
// settings as they were. An entry marked system is one whose space could not be read and is passed
// on as -1. The disks already added go away with settings, which is a copy.
void CRecordSettings::storeApplied(Zabrel_ThessorInfo edited, RecordSettings settings,
                                   const QList<ThessorDiskEntry> &space)
{
    for (const ThessorDiskEntry &disk : space) {
        const qint64 freeGB = disk.system ? -1 : qint64(disk.freeGB);
        if (!RecordSettingsRules::hasRoom(freeGB, settings.LeaveSpace)) {
            FancyMessageBox::showToast(
                tr("disk %1 was not enough free space, the free space must be more than 5GB").arg(disk.root));
            return;
        }
        settings.Disks.push_back(disk.root.toLocal8Bit().toStdString());
    }

    entry(m_current) = edited;
    for (int window : RecordSettingsRules::windowsToStore(m_current)) {
        Zabrel_ThessorInfo &plan = entry(window);
        // For "All", each window takes over the times, the enable flag and the day flags but keeps
        // its own Wnd and DaysOfWeek. Without the saved Wnd, each pass would store its plan under
        // the template's window number.
        if (m_current == kAll) {
            const uint32_t wnd = plan.Wnd;
            const uint16_t days = plan.DaysOfWeek;
            plan = edited;
            plan.Wnd = wnd;
            plan.DaysOfWeek = days;
        }
        Zabrel_Client_SetThessor(plan);
    }
    Zabrel_Client_SetRecordSettings(&settings);
    if (edited.Begin < edited.End)
        FancyMessageBox::showToast(tr("Success!"));
    else
        QMessageBox::warning(
            this, tr("warning"),
            tr("the start time is larger than or equal to the end time,please select the right time!"));
}

// Copies the cached plan, not the fields on screen, so edits must be applied before they can be
// copied. constFind is used because entry would create a plan that was never there.
void CRecordSettings::onCopy()
{
    auto it = m_plans.constFind(m_current);
    if (it == m_plans.constEnd())
        return;
    m_clipboard.Wnd = it->Wnd;
    m_clipboard.Enable = it->Enable;
    m_clipboard.DaysOfWeek = it->DaysOfWeek;
    m_clipboard.Begin = it->Begin;
    m_clipboard.End = it->End;
    m_copied = true;
}

// Refused until onCopy has run, since the clipboard holds only initial values before that. Wnd is
// not pasted, so the target keeps its own window number.
void CRecordSettings::onPaste()
{
    if (!m_copied) {
        FancyMessageBox::showToast(tr("Please select a plan to copy first!"));
        return;
    }
    auto it = m_plans.find(m_current);
    if (it != m_plans.end()) {
        it->Enable = m_clipboard.Enable;
        it->DaysOfWeek = m_clipboard.DaysOfWeek;
        it->Begin = m_clipboard.Begin;
        it->End = m_clipboard.End;
    }
    onCurrentWindow(m_comboBoxWindow->currentIndex());
}

void CRecordSettings::onDefault()
{
    // The answer 0 goes on with the reset; any other leaves plans and settings untouched.
    if (CMessageBox::question(QApplication::activeWindow(), tr("Prompt"), tr("Do you want to delete the record plan?"),
                              tr("Yes"), tr("No"))
        != 0)
        return;
    for (auto it = m_plans.begin(); it != m_plans.end(); ++it) {
        // Skips the template as entry makes it: its window number 4294967295 reads as -1 here and
        // names no real window.
        if (int32_t(it->Wnd) < 0)
            continue;
        it->Enable = 0;
        it->DaysOfWeek = 0;
        it->Begin = 0;
        it->End = 0;
        Zabrel_Client_SetThessor(*it);
    }
    // The form is refreshed from what was just written: the current plan here, the storage
    // defaults by loadStorageSettings, whose spin boxes still clamp 5000 and 30 to their ranges.
    // The last three lines change only the form, which then offers a full day with recording off,
    // although the plans were written with Begin and End at 0.
    onCurrentWindow(m_comboBoxWindow->currentIndex());
    RecordSettings defaults;
    defaults.IsCover = true;
    defaults.LeaveSpace = 5000;
    defaults.PackageTime = 30;
    Zabrel_Client_SetRecordSettings(&defaults);
    loadStorageSettings();
    m_ckbEnable->setChecked(false);
    m_teStart->setTime(QTime(0, 0, 0));
    m_teEnd->setTime(QTime(23, 59, 59));
}

// isHidden asks about the frame's own flag. isVisible would be false as long as the surrounding
// m_planning is hidden, whatever the state of the frame.
void CRecordSettings::onAddWeek()
{
    if (m_weekFrame->isHidden())
        m_weekFrame->show();
}

// State 0 is unchecked. While every day is chosen, the single days are ticked and locked, so
// readForm finds all seven set; unticking unlocks them and leaves the ticks for the user to
// remove.
void CRecordSettings::onCheckEveryDay(int state)
{
    m_weekFrame->setEnabled(state == 0);
    if (state != 0)
        for (QCheckBox *day : m_days)
            day->setChecked(true);
}
