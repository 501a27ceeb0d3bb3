#include "CResumeDefaultConfig.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "pagekit/ConfigCommandTable.h"
#include "pagekit/ConfigPageButtons.h"
#include "pagekit/CurrentConfigTarget.h"
#include "widgets/CMessageBox.h"

namespace {
struct BoxInfo
{
    int group;
    const char *name;
    const char *text;
};
// Grid order: left column, right column, row by row.
const BoxInfo kBoxes[ResumeDefault::Count] = {
    {ResumeDefault::General, "checkBoxGeneralConfig", QT_TRANSLATE_NOOP("CResumeDefaultConfig", "General Config")},
    {ResumeDefault::Encode, "checkBoxEncodeConfig", QT_TRANSLATE_NOOP("CResumeDefaultConfig", "Encode Config")},
    {ResumeDefault::Record, "checkBoxRecordConfig", QT_TRANSLATE_NOOP("CResumeDefaultConfig", "Record Config")},
    {ResumeDefault::Alarm, "checkBoxAlarmConfig", QT_TRANSLATE_NOOP("CResumeDefaultConfig", "Alarm Config")},
    {ResumeDefault::NetCommon, "checkBoxNetCommonConfig", QT_TRANSLATE_NOOP("CResumeDefaultConfig", "Network Config")},
    {ResumeDefault::NetService, "checkBoxNetService", QT_TRANSLATE_NOOP("CResumeDefaultConfig", "Network Service")},
    {ResumeDefault::Display, "checkBoxDisplayConfig", QT_TRANSLATE_NOOP("CResumeDefaultConfig", "Display Config")},
    {ResumeDefault::UserManager, "checkBoxUserManager", QT_TRANSLATE_NOOP("CResumeDefaultConfig", "User Manager")},
    {ResumeDefault::Comm, "checkBoxCommConfig", QT_TRANSLATE_NOOP("CResumeDefaultConfig", "Common Config")},
    {ResumeDefault::CameraParam, "checkBoxCameraPara", QT_TRANSLATE_NOOP("CResumeDefaultConfig", "Camera Parameter")},
};

QToolButton *button(QWidget *parent, const char *name, const QString &text)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setText(text);
    return b;
}
} // namespace

CResumeDefaultConfig::CResumeDefaultConfig(QWidget *parent)
    : CConfigPageBase(parent)
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CResumeDefaultConfig"));
    setWindowTitle(tr("CResumeDefaultConfig"));
    void *record = nullptr;
    initConfigBuffer(DeviceConfig_ResumeDefault, &record, int(sizeof(RESUME_DEFAULT_INFO)));
    m_record = static_cast<RESUME_DEFAULT_INFO *>(record);

    auto *layout = new QVBoxLayout(this);
    auto *label = new QLabel(tr("Please select the items you want to restore default!"), this);
    label->setObjectName(QStringLiteral("label"));
    layout->addWidget(label);
    auto *grid = new QGridLayout;
    m_all = new QCheckBox(tr("All Default"), this);
    m_all->setObjectName(QStringLiteral("checkBoxAllDefault"));
    grid->addWidget(m_all, 0, 0);
    for (int i = 0; i < ResumeDefault::Count; ++i) {
        auto *box = new QCheckBox(tr(kBoxes[i].text), this);
        box->setObjectName(QLatin1String(kBoxes[i].name));
        grid->addWidget(box, 1 + i / 2, i % 2);
        m_boxes[kBoxes[i].group] = box;
        connect(box, &QCheckBox::stateChanged, this, &CResumeDefaultConfig::onGroupChanged);
    }
    layout->addLayout(grid);
    layout->addStretch();
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    m_apply = button(this, "toolButtonApply", tr("Apply"));
    m_ok = button(this, "toolButtonOK", tr("OK"));
    m_cancel = button(this, "toolButtonCancel", tr("Cancel"));
    for (QToolButton *b : {m_apply, m_ok, m_cancel}) {
        buttons->addWidget(b);
        b->setObjectName(QStringLiteral("NormalControlButton")); // the style sheet's name for page buttons
    }
    ConfigPageButtons::markAsRow({m_apply, m_ok, m_cancel});
    layout->addLayout(buttons);

    // Clicks only: the boxes' own updates of "All Default" must not feed back.
    connect(m_all, &QCheckBox::clicked, this, &CResumeDefaultConfig::onAllClicked);
    connect(m_apply, &QToolButton::clicked, this, &CResumeDefaultConfig::onApply);
    connect(m_ok, &QToolButton::clicked, this, &CResumeDefaultConfig::onOK);
    connect(m_cancel, &QToolButton::clicked, this, &CResumeDefaultConfig::returnToMainPanel);
}

void CResumeDefaultConfig::onUpdateConfig(int command, long device, int channel, char *record, int valid)
{
    const CurrentConfigTarget &target = CurrentConfigTarget::instance();
    if (command != this->command() || device != target.device || channel != target.channel)
        return;
    for (QWidget *w : findChildren<QWidget *>())
        if (w != m_cancel)
            w->setEnabled(valid != 0);
    for (int g = 0; g < ResumeDefault::Count; ++g) {
        m_boxes[g]->setVisible(ResumeDefault::offered(*m_record, g));
        m_boxes[g]->setChecked(false);
    }
    CConfigPageBase::onUpdateConfig(command, device, channel, record, valid);
}

void CResumeDefaultConfig::onGroupChanged()
{
    // "All Default" reads checked exactly when all ten groups are, the hidden ones counted.
    bool all = true;
    for (int g = 0; g < ResumeDefault::Count; ++g)
        if (!m_boxes[g]->isChecked())
            all = false;
    m_all->setChecked(all);
}

void CResumeDefaultConfig::onAllClicked(bool checked)
{
    // Every group, also those the device does not offer: a device ignores a group it lacks.
    for (int g = 0; g < ResumeDefault::Count; ++g)
        m_boxes[g]->setChecked(checked);
}

void CResumeDefaultConfig::onSaveConfig()
{
    bool checked[ResumeDefault::Count];
    for (int g = 0; g < ResumeDefault::Count; ++g)
        checked[g] = m_boxes[g]->isChecked();
    ResumeDefault::write(*m_record, checked);
    CConfigPageBase::onSaveConfig();
}

bool CResumeDefaultConfig::confirm()
{
    return CMessageBox::question(this, tr("Prompt"), tr("Restore the chosen settings to their defaults?"), tr("OK"),
                                 tr("Cancel"))
           == 0;
}

void CResumeDefaultConfig::onApply()
{
    if (confirm())
        onSaveConfig();
}

void CResumeDefaultConfig::onOK()
{
    if (!confirm())
        return;
    onSaveConfig();
    emit returnToMainPanel();
}
