/*
 * Builds a settings page from a table with one entry per alarm sound, where one row number ties
 * together the table entry, the path field and its two buttons. The constructor fills the widgets
 * from the user's ini file, and edits then live in the widgets until onApply() writes them back
 * under the same keys. openFile() and listen() work on the path field alone, so a sound can be
 * chosen and heard before it is saved.
 */
#include "CAlarmPromptConfig.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "CSysBaseConfig.h"
#include "core/CMainIni.h"
#include "core/IAlarmSound.h"
#include "pagekit/ConfigFileDialogs.h"

namespace {
struct SoundRow
{
    // Label and filter are kept untranslated here and go through tr() when they are used;
    // QT_TRANSLATE_NOOP only marks them for the translation tools, and its context must be the
    // class name for tr() to find them.
    const char *label;
    const char *key;
    const char *filter;
};
// The order is fixed by the numbered slots below: entry 0 is what openFile(0) and listen(0) act
// on, up to entry 5. Moving an entry means changing those numbers too. An entry short of
// kSoundRows would leave null strings behind.
const SoundRow kRows[CAlarmPromptConfig::kSoundRows] = {
    {QT_TRANSLATE_NOOP("CAlarmPromptConfig", "Camera Masking:"), "AlarmSoundPath/CameraMaskingPath",
     QT_TRANSLATE_NOOP("CAlarmPromptConfig", "Camera Masking File")},
    {QT_TRANSLATE_NOOP("CAlarmPromptConfig", "Motion Detect:"), "AlarmSoundPath/MotionDetectPath",
     QT_TRANSLATE_NOOP("CAlarmPromptConfig", "Motion Detect File")},
    {QT_TRANSLATE_NOOP("CAlarmPromptConfig", "Video Loss:"), "AlarmSoundPath/VideoLossPath",
     QT_TRANSLATE_NOOP("CAlarmPromptConfig", "Video Loss File")},
    {QT_TRANSLATE_NOOP("CAlarmPromptConfig", "Disk Full:"), "AlarmSoundPath/DiskFullPath",
     QT_TRANSLATE_NOOP("CAlarmPromptConfig", "Disk Full File")},
    {QT_TRANSLATE_NOOP("CAlarmPromptConfig", "Disk Error:"), "AlarmSoundPath/DiskErrorPath",
     QT_TRANSLATE_NOOP("CAlarmPromptConfig", "Disk Error File")},
    {QT_TRANSLATE_NOOP("CAlarmPromptConfig", "External:"), "AlarmSoundPath/ExternalPath",
     QT_TRANSLATE_NOOP("CAlarmPromptConfig", "External File")},
};
const char kStreamKey[] = "AlarmSoundPath/AlarmLinkVideoType";
const char kLoopKey[] = "AlarmSoundPath/isLoop";

QLabel *fixedLabel(QWidget *parent, const QString &text)
{
    auto *l = new QLabel(text, parent);
    l->setFixedSize(150, 25);
    return l;
}

QWidget *filler(QWidget *parent, QSizePolicy::Policy vertical)
{
    auto *w = new QWidget(parent);
    w->setSizePolicy(QSizePolicy::Expanding, vertical);
    return w;
}
} // namespace

CAlarmPromptConfig::CAlarmPromptConfig(QWidget *parent)
    : QWidget(parent)
{
    // Read once for all the initial values; onApply() asks for the file again.
    const QString file = CSysBaseConfig::userFile();
    auto *grid = new QGridLayout(this);
    grid->addWidget(fixedLabel(this, tr("Link video type:")), 0, 0);
    m_stream = new QComboBox(this);
    m_stream->addItems({tr("Main Stream"), tr("Sub Stream")});
    m_stream->setFixedSize(100, 35);
    // The ini file holds the item's index, so the order of the two items is part of the stored
    // format: 0 is the main stream, 1 the sub stream. A missing key reads as 0.
    m_stream->setCurrentIndex(CMainIni::readIniKey(file, QLatin1String(kStreamKey), 0).toInt());
    grid->addWidget(m_stream, 0, 1);
    grid->addWidget(filler(this, QSizePolicy::Preferred), 0, 2, 1, 3);

    auto *blank = new QWidget(this);
    blank->setFixedSize(150, 25);
    grid->addWidget(blank, 1, 0);
    m_openVideo = new QCheckBox(tr("Open Video"), this);
    grid->addWidget(m_openVideo, 1, 1);
    m_loop = new QCheckBox(tr("Loop Play"), this);
    m_loop->setChecked(CMainIni::readIniKey(file, QLatin1String(kLoopKey), 0).toInt() != 0);
    grid->addWidget(m_loop, 1, 2);
    grid->addWidget(filler(this, QSizePolicy::Expanding), 1, 3, 1, 3);

    for (int i = 0; i < kSoundRows; ++i) {
        // Grid rows 0 and 1 hold the stream box and the check boxes, so the six sounds take rows 2
        // to 7.
        const int row = 2 + i;
        grid->addWidget(fixedLabel(this, tr(kRows[i].label)), row, 0);
        m_paths[i] = new QLineEdit(CMainIni::readIniKey(file, QLatin1String(kRows[i].key), QString()).toString(), this);
        grid->addWidget(m_paths[i], row, 1, 1, 2);
        auto *browse = new QPushButton(tr("Browse"), this);
        browse->setFixedSize(80, 35);
        grid->addWidget(browse, row, 3);
        auto *hear = new QToolButton(this);
        hear->setText(tr("Listen"));
        hear->setFixedSize(80, 35);
        grid->addWidget(hear, row, 4);
        // The row number is captured by value, so each button keeps its own row after the loop has
        // moved on.
        connect(browse, &QPushButton::clicked, this, [this, i] { openFile(i); });
        connect(hear, &QToolButton::clicked, this, [this, i] { listen(i); });
    }
    // Rows 8 and 10 are written out for six sound rows: the last sound sits in row 7, this filler
    // spans 8 and 9, and the buttons follow in 10. A larger kSoundRows needs both numbers raised.
    grid->addWidget(filler(this, QSizePolicy::Expanding), 8, 0, 2, 3);
    auto *buttons = new QHBoxLayout();
    buttons->addWidget(filler(this, QSizePolicy::Preferred));
    auto *apply = new QToolButton(this);
    apply->setText(tr("Apply"));
    auto *defaults = new QToolButton(this);
    defaults->setText(tr("Default"));
    for (QToolButton *b : {apply, defaults}) {
        b->setFixedSize(80, 35);
        b->setObjectName(QStringLiteral("CommonToolButton"));
        buttons->addWidget(b);
    }
    buttons->addWidget(filler(this, QSizePolicy::Preferred));
    grid->addLayout(buttons, 10, 0, 1, 4);
    connect(apply, &QToolButton::clicked, this, &CAlarmPromptConfig::onApply);
    connect(defaults, &QToolButton::clicked, this, &CAlarmPromptConfig::onsettingDefault);
}

void CAlarmPromptConfig::openFile(int row)
{
    // The name is translated and the pattern appended afterwards, giving for row 0 "Camera Masking
    // File(*.wav)", so a translation cannot alter the pattern.
    const QString path = ConfigFileDialogs::openFile(this, tr("Open File"),
                                                     tr(kRows[row].filter) + QStringLiteral("(*.wav)"));
    // An empty answer keeps the path the row already shows.
    if (!path.isEmpty())
        m_paths[row]->setText(path);
}

// Plays what the field shows now, saved or not; an empty field plays nothing.
void CAlarmPromptConfig::listen(int row)
{
    const QString path = m_paths[row]->text();
    if (!path.isEmpty())
        IAlarmSound::instance().play(path);
}

// The named slots reach the same helpers as the page's own buttons, which call openFile() and
// listen() straight from their lambdas.
void CAlarmPromptConfig::onOpenCameraMaskingFilePath()
{
    openFile(0);
}
void CAlarmPromptConfig::onOpenMotionDetectFilePath()
{
    openFile(1);
}
void CAlarmPromptConfig::onOpenVideoLossFilePath()
{
    openFile(2);
}
void CAlarmPromptConfig::onOpenDiskFullFilePath()
{
    openFile(3);
}
void CAlarmPromptConfig::onOpenDiskErrorFilePath()
{
    openFile(4);
}
void CAlarmPromptConfig::onOpenExternalFilePath()
{
    openFile(5);
}
void CAlarmPromptConfig::onListenSoundCameraMasking()
{
    listen(0);
}
void CAlarmPromptConfig::onListenSoundMotionDetect()
{
    listen(1);
}
void CAlarmPromptConfig::onListenSoundVideoLoss()
{
    listen(2);
}
void CAlarmPromptConfig::onListenSoundDiskFull()
{
    listen(3);
}
void CAlarmPromptConfig::onListenSoundDiskError()
{
    listen(4);
}
void CAlarmPromptConfig::onListenSoundExternal()
{
    listen(5);
}

// Hands over eight pairs in one call: the stream, the loop flag and the six paths. An emptied
// field is written as an empty string and so replaces the path stored before.
void CAlarmPromptConfig::onApply()
{
    // Index and 1 or 0 are the forms the constructor reads back.
    QList<QPair<QString, QVariant>> values = {{QLatin1String(kStreamKey), m_stream->currentIndex()},
                                              {QLatin1String(kLoopKey), m_loop->isChecked() ? 1 : 0}};
    for (int i = 0; i < kSoundRows; ++i)
        values.append({QLatin1String(kRows[i].key), m_paths[i]->text()});
    CMainIni::writeIniKeys(CSysBaseConfig::userFile(), values);
}

void CAlarmPromptConfig::onsettingDefault()
{
}
