#include "CSnapConfig.h"

#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "CWeekScheduleGrid.h"

CSnapConfig::CSnapConfig(QWidget *parent)
    : CSchedulePage(parent, "CSnapConfig")
{
    void *record = nullptr;
    initConfigBuffer(DeviceConfig_Snapshot, &record, int(sizeof(SDK_SnapshotConfig)));
    m_record = static_cast<SDK_SnapshotConfig *>(record);
    setObjectName(QStringLiteral("DeviceConfigWidget_CSnapConfig"));

    auto *row = new QHBoxLayout;
    auto *label = new QLabel(tr("Pre Snap"), this);
    label->setObjectName(QStringLiteral("labelPreRecord"));
    label->setMinimumWidth(100);
    row->addWidget(label);
    m_preSnap = new QLineEdit(this);
    m_preSnap->setObjectName(QStringLiteral("lineEditPreRecord"));
    m_preSnap->setFixedWidth(100);
    m_preSnap->setValidator(new QIntValidator(1, 3, m_preSnap));
    row->addWidget(m_preSnap);
    auto *unit = new QLabel(tr("Pictures"), this);
    unit->setObjectName(QStringLiteral("labelSeconds"));
    row->addWidget(unit);
    row->addStretch();
    fieldsLayout()->addLayout(row);

    grid()->bind(&m_record->week, &m_record->masks);
    bindMode(&m_record->mode);
    connect(m_preSnap, &QLineEdit::textChanged, this, &CSnapConfig::onPrePictureChanged);
}

void CSnapConfig::onPrePictureChanged(const QString &text)
{
    const int value = text.toInt();
    if (value > 3)
        m_preSnap->setText(QStringLiteral("3"));
    else if (value < 1)
        m_preSnap->setText(QStringLiteral("1"));
}

void CSnapConfig::onUpdateConfig(int command, long device, int channel, char *record, int valid)
{
    if (!isCurrentAnswer(command, device, channel))
        return;
    setChildrenEnabled(valid != 0);
    m_preSnap->setText(QString::number(m_record->preSnap));
    fillSchedule();
    CConfigPageBase::onUpdateConfig(command, device, channel, record, valid);
}

QString CSnapConfig::timeCheckMessage() const
{
    return tr("begin time bigger than or equal to the end time");
}

void CSnapConfig::onSaveConfig()
{
    m_record->preSnap = m_preSnap->text().toInt();
    grid()->save();
    CConfigPageBase::onSaveConfig();
}
