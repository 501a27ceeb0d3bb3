/*
 * Shows the storage options and a table of record disks, and writes both back through CMainIni. A
 * show starts a scan through the probe and at once loads the fields, with the rows of the last
 * answer if there was one; when the probe reports, onDisksFound keeps the new list and loads
 * again. Table row n stands for m_entries[n], and the save relies on that to turn ticked rows into
 * folder roots. Until a first answer has come, OK stores the four options but leaves the stored
 * disk list alone.
 */
#include "playback/CThessorDiskSetWidget.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>

#include "core/CMainIni.h"
#include "pagekit/ConfigListTable.h"
#include "playback/CRecordDiskProbe.h"
#include "playback/RecordDiskRules.h"
#include "widgets/CMessageBox.h"
#include "widgets/FancyMessageBox.h"

namespace {
// Called inside the job that scanDisks hands to the probe, so it runs off the GUI thread and must
// not touch a widget.
QStringList defaultCandidates()
{
    QStringList folders = RecordDiskRules::mountedVolumeFolders();
    // Folders stored before (a record folder on a volume) stay offered.
    folders += RecordDiskRules::splitDiskList(CMainIni::getDiskNo());
    return folders;
}

QStandardItem *centred(const QString &text)
{
    auto *item = new QStandardItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    item->setEditable(false);
    return item;
}

QStandardItem *path(const QString &text)
{
    QStandardItem *item = centred(text);
    item->setToolTip(text);
    return item;
}
} // namespace

// m_candidates holds the function, not its result: the folders are listed anew at each scan, so a
// volume mounted after construction can turn up on the next show.
CThessorDiskSetWidget::CThessorDiskSetWidget(QWidget *parent)
    : QWidget(parent)
    , m_candidates(defaultCandidates)
{
    auto *grid = new QGridLayout(this);
    auto *fields = new QHBoxLayout;
    m_reserve = new QLineEdit(this);
    m_packet = new QLineEdit(this);
    m_overwrite = new QCheckBox(tr("Overwrite"), this);
    m_alarm = new QLineEdit(this);
    m_alarm->setFixedSize(35, 25);
    // The pattern takes exactly two digits, 10 to 99. A lone 5 is still an unfinished entry that
    // the field lets stand, which is why onBtnSave has the text checked again.
    m_alarm->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[1-9][0-9]")), m_alarm));
    fields->addWidget(new QLabel(tr("Disk Reserve Space:"), this));
    fields->addWidget(m_reserve);
    fields->addWidget(new QLabel(tr("GB"), this));
    fields->addStretch();
    fields->addWidget(new QLabel(tr("File Packet Time:"), this));
    fields->addWidget(m_packet);
    fields->addWidget(new QLabel(tr("Min"), this));
    fields->addStretch();
    fields->addWidget(m_overwrite);
    fields->addStretch();
    fields->addWidget(new QLabel(tr("Alarm Record Time"), this));
    fields->addWidget(m_alarm);
    fields->addWidget(new QLabel(tr("s"), this));
    grid->addLayout(fields, 0, 0);

    m_model = new QStandardItemModel(0, 7, this);
    m_model->setHorizontalHeaderLabels({QString(), tr("Disk No."), tr("Total Capacity(GB)"), tr("Used Capacity(GB)"),
                                        tr("Remaining Capacity(GB)"), tr("Remaining Percentage(%)"),
                                        tr("Record Folder")});
    m_table = new QTableView(this);
    m_table->setModel(m_model);
    m_table->verticalHeader()->hide();
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->horizontalHeader()->setStretchLastSection(true);
    // A mount point and its record folder (often long on an extra disk) wrap, the row grown to
    // hold them whole; the tool tip holds them on one line.
    m_table->setWordWrap(true);
    // The hidden header still governs the row heights, so hiding it does not stop the rows from
    // growing with wrapped text.
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    ConfigListTable::fitColumns(m_table, {30, 160, 130, 130, 150, 150, 200});
    grid->addWidget(m_table, 1, 0);
    m_state = new QLabel(this);
    m_state->setObjectName(QStringLiteral("labelDiskState"));
    m_state->hide();
    // Grid row 3 puts the scan message below the OK button, which goes into row 2 further down.
    grid->addWidget(m_state, 3, 0);
    m_probe = new CRecordDiskProbe(this);
    connect(m_probe, &CRecordDiskProbe::finished, this, &CThessorDiskSetWidget::onDisksFound);
    connect(m_probe, &CRecordDiskProbe::timedOut, this,
            [this] { m_state->setText(tr("The disks did not answer; the stored record disks are kept")); });

    auto *buttons = new QHBoxLayout;
    m_ok = new QToolButton(this);
    m_ok->setText(tr("OK"));
    m_ok->setFixedSize(75, 25);
    m_ok->setObjectName(QStringLiteral("CommonToolButton"));
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addStretch();
    grid->addLayout(buttons, 2, 0);
    connect(m_ok, &QToolButton::clicked, this, &CThessorDiskSetWidget::onBtnSave);
}

void CThessorDiskSetWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    scanDisks();
    loadSettings();
}

void CThessorDiskSetWidget::scanDisks()
{
    m_state->setText(tr("Looking for the record disks..."));
    m_state->show();
    // The candidates are listed on the probe's thread too: listing the volumes reads every mount.
    const bool machine = !m_candidatesSet;
    // The job captures copies of the candidate function and the flag instead of this, so it reads
    // no member of the widget from the other thread. The user data folder is looked up only for
    // the default candidates; a source given through setCandidateSource gets an empty string
    // there.
    m_probe->start([candidates = m_candidates, machine] {
        return RecordDiskRules::scanDisks(candidates(), QStringLiteral("/"), RecordDiskRules::statvfsSpace,
                                          RecordDiskRules::isWritableFolder,
                                          machine ? RecordDiskRules::userDataFolder() : QString());
    });
}

bool CThessorDiskSetWidget::scanning() const
{
    return m_probe->running();
}

void CThessorDiskSetWidget::onDisksFound(const QList<ThessorDiskEntry> &entries)
{
    m_entries = entries;
    // From now on onBtnSave may replace the stored disk list with the ticked rows.
    m_disksKnown = true;
    // The text is set either way, but the label stays visible only when the answer holds no disk.
    m_state->setVisible(entries.isEmpty());
    m_state->setText(tr("No disk can be recorded on"));
    loadSettings();
}

// Rebuilds the table from m_entries and rereads the options from the settings, so whatever was
// typed or ticked but not stored is replaced. The rows are appended in the order of m_entries;
// sorting or filtering the model would break the row lookup in onBtnSave.
void CThessorDiskSetWidget::loadSettings()
{
    m_model->removeRows(0, m_model->rowCount());
    m_reserve->setText(QString::number(CMainIni::getDiskReserveSpace()));
    m_packet->setText(QString::number(CMainIni::getFilePacketTime()));
    m_overwrite->setChecked(CMainIni::getOverWrite());
    m_alarm->setText(QString::number(CMainIni::getAlarmRecordDelayTime()));
    const QStringList stored = RecordDiskRules::splitDiskList(CMainIni::getDiskNo());
    for (const ThessorDiskEntry &entry : m_entries) {
        auto *check = centred(QString());
        check->setCheckable(true);
        check->setCheckState(RecordDiskRules::isDiskChecked(entry, stored) ? Qt::Checked : Qt::Unchecked);
        // The tick of a system disk cannot be changed by the user, and onBtnSave passes over such
        // a row even when it shows as ticked.
        check->setEnabled(!entry.system);
        m_model->appendRow({check, path(entry.volume), centred(QString::number(entry.totalGB)),
                            centred(QString::number(entry.usedGB)), centred(QString::number(entry.freeGB)),
                            centred(QString::number(entry.freePercent())),
                            path(entry.root + QStringLiteral("Records/RecordFiles"))});
    }
}

void CThessorDiskSetWidget::onBtnSave()
{
    // Checked before anything is written, so a refused field leaves all stored settings as they
    // were. The rule returns the untranslated message, which is translated here; an empty one
    // means the fields are accepted.
    const QString toast = RecordDiskRules::checkStorageFields(m_packet->text(), m_alarm->text());
    if (!toast.isEmpty()) {
        FancyMessageBox::showToast(tr(toast.toUtf8().constData()));
        return;
    }
    // Text that is no number gives 0 and a negative one is raised to 0, so the cast to unsigned
    // cannot wrap: "-5" becomes 0, not a huge reserve.
    const quint32 reserve = quint32(qMax(0, m_reserve->text().trimmed().toInt()));
    // An answer of 0 is Yes, the first button; with any other answer nothing is stored.
    if (RecordDiskRules::reserveCoversEveryDisk(m_entries, reserve)
        && CMessageBox::question(QApplication::activeWindow(), tr("Prompt"),
                                 tr("The space is more than every disk space!Sure to Save?"), tr("Yes"), tr("No"))
               != 0)
        return;
    CMainIni::setDiskReserveSpace(int(reserve));
    CMainIni::setFilePacketTime(m_packet->text().trimmed().toInt());
    CMainIni::setOverWrite(m_overwrite->isChecked());
    CMainIni::setAlarmRecordDelayTime(m_alarm->text().trimmed().toInt());
    if (!m_disksKnown)
        return; // the disks have not answered: the stored ones stay as they are
    QStringList checked;
    // The second bound keeps m_entries[row] in range should the model ever hold more rows than
    // there are entries.
    for (int row = 0; row < m_model->rowCount() && row < m_entries.size(); ++row) {
        const QStandardItem *item = m_model->item(row, 0);
        if (item->checkState() == Qt::Checked && !m_entries[row].system)
            checked.append(m_entries[row].root);
    }
    CMainIni::setDiskNo(RecordDiskRules::joinDiskList(checked));
}
