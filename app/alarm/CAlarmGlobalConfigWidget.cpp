#include "CAlarmGlobalConfigWidget.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "AlarmTypeRows.h"
#include "core/CGlobalData.h"
#include "core/CMainIni.h"
#include "core/IAlarmSound.h"
#include "pagekit/ConfigFileDialogs.h"
#include "pagekit/FormParts.h"
#include "widgets/CUnitLabel.h"
#include "widgets/FancyMessageBox.h"

namespace {
// Rows 1 to 4 carry tool buttons, rows 5 to 7 push buttons; both look alike by their name.
QAbstractButton *soundButton(QWidget *parent, int row, const char *name, const QString &text)
{
    QAbstractButton *b = row < 4 ? static_cast<QAbstractButton *>(new QToolButton(parent))
                                 : static_cast<QAbstractButton *>(new QPushButton(parent));
    b->setObjectName(QLatin1String(name));
    b->setText(text);
    b->setMinimumSize(80, 25);
    FormParts::setStyleName(b, QStringLiteral("SoundToolButton"));
    return b;
}

QLabel *label(QWidget *parent, const char *name, const QString &text)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

QLineEdit *lineEdit(QWidget *parent, const char *name)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    return e;
}
} // namespace

CAlarmGlobalConfigWidget::CAlarmGlobalConfigWidget(QWidget *parent)
    : QWidget(parent)
{
    resize(873, 659);
    auto *outer = new QVBoxLayout(this);
    outer->setSpacing(6);
    outer->setContentsMargins(11, 11, 11, 11);
    auto *rows = new QGridLayout;
    outer->addLayout(rows);
    for (int i = 0; i < AlarmTypeRows::kCount; ++i)
        buildRow(rows, i);
    buildLowerBlocks(outer);
    outer->addStretch(1);

    connect(m_apply, &QAbstractButton::clicked, this, &CAlarmGlobalConfigWidget::onApply);
    using W = CAlarmGlobalConfigWidget;
    void (W::*plays[AlarmTypeRows::kCount])() = {&W::onPlaySoundMD,      &W::onPlaySoundBD, &W::onPlaySoundVL,
                                                 &W::onPlaySoundIOAlarm, &W::onPlaySoundVA, &W::onPlaySoundDF,
                                                 &W::onPlaySoundDE};
    void (W::*browses[AlarmTypeRows::kCount])() = {&W::onBrowseSoundMD,      &W::onBrowseSoundBD, &W::onBrowseSoundVL,
                                                   &W::onBrowseSoundIOAlarm, &W::onBrowseSoundVA, &W::onBrowseSoundDF,
                                                   &W::onBrowseSoundDE};
    for (int i = 0; i < AlarmTypeRows::kCount; ++i) {
        connect(m_rows[i].play, &QAbstractButton::clicked, this, plays[i]);
        connect(m_rows[i].browse, &QAbstractButton::clicked, this, browses[i]);
        m_rows[i].browse->hide();
    }
    connect(m_alarmRecord, &QCheckBox::stateChanged, this, &CAlarmGlobalConfigWidget::onAlarmRecordStateChanged);
}

void CAlarmGlobalConfigWidget::buildRow(QGridLayout *grid, int index)
{
    const AlarmTypeRows::Row &r = AlarmTypeRows::row(index);
    Row &row = m_rows[index];
    row.type = new QCheckBox(tr(r.text), this);
    row.type->setObjectName(QLatin1String(r.typeBox));
    row.type->setMinimumSize(150, 25);
    row.sound = new QCheckBox(tr("Sound"), this);
    row.sound->setObjectName(QLatin1String(r.soundBox));
    row.file = lineEdit(this, r.fileEdit);
    row.file->setMinimumSize(450, 25);
    row.file->setEnabled(false);
    row.browse = soundButton(this, index, r.browseButton, tr("Browse"));
    row.play = soundButton(this, index, r.playButton, tr("Play"));
    grid->addWidget(row.type, index, 0);
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), index, 1);
    grid->addWidget(row.sound, index, 2);
    grid->addWidget(row.file, index, 3);
    grid->addWidget(row.browse, index, 4);
    grid->addWidget(row.play, index, 5);
}

void CAlarmGlobalConfigWidget::buildLowerBlocks(QVBoxLayout *outer)
{
    m_alarmRecord = new QCheckBox(tr("Alarm occurs, start the video record"), this);
    m_alarmRecord->setObjectName(QStringLiteral("checkBoxAlarmRecord"));
    m_alarmRecord->setMinimumHeight(25);
    outer->addWidget(m_alarmRecord);
    auto *preRecord = new QHBoxLayout;
    m_preRecordLabel = label(this, "label", tr("PreRecord:"));
    m_preRecord = lineEdit(this, "lineEditPreRecord");
    m_preRecord->setMinimumHeight(25);
    m_preRecord->setMaximumWidth(40);
    m_preRecord->setValidator(new QIntValidator(0, 10, m_preRecord));
    m_preRecord->setEnabled(false);
    auto *secondsLabel = new CUnitLabel("CAlarmGlobalConfigWidget",
                                        QT_TRANSLATE_N_NOOP("CAlarmGlobalConfigWidget", "second(s)"), this);
    secondsLabel->setObjectName(QStringLiteral("label_2"));
    secondsLabel->follow(m_preRecord);
    m_secondsLabel = secondsLabel;
    preRecord->addWidget(m_preRecordLabel);
    preRecord->addWidget(m_preRecord);
    preRecord->addWidget(m_secondsLabel);
    preRecord->addStretch(1);
    outer->addLayout(preRecord);
    for (QWidget *w : {static_cast<QWidget *>(m_alarmRecord), static_cast<QWidget *>(m_preRecordLabel),
                       static_cast<QWidget *>(m_preRecord), static_cast<QWidget *>(m_secondsLabel)})
        w->hide();

    auto *centre = new QGridLayout;
    m_alarmAddressLabel = label(this, "label_AlarmAdd", tr("AlarmAddress:"));
    m_alarmAddressLabel->setMinimumSize(100, 25);
    m_alarmAddress = lineEdit(this, "lineEditAlarmAddress");
    m_alarmAddress->setMinimumSize(400, 25);
    m_alarmIdLabel = label(this, "label_AlarmID", tr("AlarmID:"));
    m_alarmIdLabel->setMinimumSize(100, 25);
    m_alarmId = lineEdit(this, "lineEditAlarmID");
    m_alarmId->setMinimumSize(400, 25);
    centre->addWidget(m_alarmAddressLabel, 0, 0);
    centre->addWidget(m_alarmAddress, 0, 1);
    centre->addWidget(m_alarmIdLabel, 1, 0);
    centre->addWidget(m_alarmId, 1, 1);
    outer->addLayout(centre);

    m_linkFrame = new QFrame(this);
    m_linkFrame->setObjectName(QStringLiteral("LinkFrame"));
    m_linkFrame->setFrameShape(QFrame::StyledPanel);
    m_linkFrame->setFrameShadow(QFrame::Raised);
    m_linkFrame->setMinimumSize(300, 200);
    outer->addWidget(m_linkFrame);

    auto *applyRow = new QHBoxLayout;
    auto *apply = new QToolButton(this);
    apply->setObjectName(QStringLiteral("toolButtonApply"));
    apply->setText(tr("Apply"));
    apply->setMinimumSize(80, 35);
    FormParts::setStyleName(apply, QStringLiteral("CommonToolButton"));
    m_apply = apply;
    applyRow->addStretch(1);
    applyRow->addWidget(apply);
    applyRow->addStretch(1);
    outer->addLayout(applyRow);
}

void CAlarmGlobalConfigWidget::showEvent(QShowEvent *event)
{
    const QString folder = CGlobalData::Instance()->soundDir();
    for (int i = 0; i < AlarmTypeRows::kCount; ++i) {
        const AlarmTypeRows::Row &r = AlarmTypeRows::row(i);
        m_rows[i].type->setChecked(r.enabled());
        m_rows[i].sound->setChecked(r.sound());
        m_rows[i].file->setText(AlarmTypeRows::soundPath(folder, r));
    }
    m_alarmRecord->setChecked(CMainIni::getAlarmRecord());
    onAlarmRecordStateChanged(m_alarmRecord->checkState());
    m_preRecord->setText(QString::number(CMainIni::getPreRecordTime()));
    for (QWidget *w : {static_cast<QWidget *>(m_linkFrame), static_cast<QWidget *>(m_alarmId),
                       static_cast<QWidget *>(m_alarmAddress), static_cast<QWidget *>(m_alarmAddressLabel),
                       static_cast<QWidget *>(m_alarmIdLabel)})
        w->hide();
    QWidget::showEvent(event);
}

void CAlarmGlobalConfigWidget::onApply()
{
    for (int i = 0; i < AlarmTypeRows::kCount; ++i) {
        const AlarmTypeRows::Row &r = AlarmTypeRows::row(i);
        r.setEnabled(m_rows[i].type->isChecked());
        r.setSound(m_rows[i].sound->isChecked());
    }
    CMainIni::setAlarmRecord(m_alarmRecord->isChecked());
    CMainIni::setPreRecordTime(m_preRecord->text().toInt(nullptr, 10));
    FancyMessageBox::showToast(tr("Success!"));
}

void CAlarmGlobalConfigWidget::play(int row)
{
    // A missing or unreadable file is simply not heard.
    IAlarmSound::instance().play(m_rows[row].file->text());
}

void CAlarmGlobalConfigWidget::browse(int row)
{
    const QString file = ConfigFileDialogs::openFile(this, tr("Select Sound File"),
                                                     tr("Sound File") + QStringLiteral("(*.wav)"));
    if (!file.isEmpty())
        m_rows[row].file->setText(file);
}

void CAlarmGlobalConfigWidget::onAlarmRecordStateChanged(int state)
{
    m_preRecord->setEnabled(state == Qt::Checked);
}
