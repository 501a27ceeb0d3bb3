#include "COtherToolFunctionConfig.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QSaveFile>
#include <QToolButton>
#include <QVBoxLayout>
#include <cstring>

#include "NewFile.h"
#include "core/CGlobalLogic.h"
#include "pagekit/ConfigCommandTable.h"
#include "pagekit/ConfigFileDialogs.h"
#include "pagekit/ConfigPageButtons.h"
#include "pagekit/CurrentConfigTarget.h"
#include "widgets/CMessageBox.h"
#include "widgets/FancyMessageBox.h"

namespace {
template <class W> W *named(W *w, const char *name)
{
    w->setObjectName(QLatin1String(name));
    return w;
}

QToolButton *toolButton(QWidget *parent, const char *name, const QString &text)
{
    auto *b = named(new QToolButton(parent), name);
    b->setText(text);
    b->setMinimumSize(80, 30);
    return b;
}

QLabel *label(QWidget *parent, const char *name, const QString &text)
{
    return named(new QLabel(text, parent), name);
}

const char *const kRebootDays[] = {
    QT_TRANSLATE_NOOP("COtherToolFunctionConfig", "Never"),
    QT_TRANSLATE_NOOP("COtherToolFunctionConfig", "Everyday"),
    QT_TRANSLATE_NOOP("COtherToolFunctionConfig", "Sunday"),
    QT_TRANSLATE_NOOP("COtherToolFunctionConfig", "Monday"),
    QT_TRANSLATE_NOOP("COtherToolFunctionConfig", "Tuesday"),
    QT_TRANSLATE_NOOP("COtherToolFunctionConfig", "Wednesday"),
    QT_TRANSLATE_NOOP("COtherToolFunctionConfig", "Thursday"),
    QT_TRANSLATE_NOOP("COtherToolFunctionConfig", "Friday"),
    QT_TRANSLATE_NOOP("COtherToolFunctionConfig", "Saturday"),
};
} // namespace

COtherToolFunctionConfig::COtherToolFunctionConfig(QWidget *parent)
    : CConfigPageBase(parent)
    , m_transfer(std::make_unique<DEVICEIMPORTANDEXPORT_CONFIG>())
{
    std::memset(m_transfer.get(), 0, sizeof(DEVICEIMPORTANDEXPORT_CONFIG));
    setWindowTitle(tr("COtherToolFunctionConfig"));
    buildForm();
    void *record = nullptr;
    initConfigBuffer(DeviceConfig_AutoMaintain, &record, int(sizeof(AUTOMAINTAIN_CONFIG)));
    m_record = static_cast<AUTOMAINTAIN_CONFIG *>(record);
    for (const char *day : kRebootDays)
        m_rebootDay->addItem(tr(day));
    for (int h = 0; h < 24; ++h)
        m_rebootHour->addItem(QStringLiteral("%1:00").arg(h, 2, 10, QLatin1Char('0')));
    m_delete->addItem(tr("DeleteNever"));
    m_delete->addItem(tr("DeleteCustom"));
    m_days->setValidator(new QIntValidator(0, 255, m_days));

    connect(m_rebootDay, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &COtherToolFunctionConfig::onAutoRebootDayChanged);
    connect(m_delete, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &COtherToolFunctionConfig::onAutoDeleteChanged);
    connect(m_days, &QLineEdit::textChanged, this, &COtherToolFunctionConfig::onDaysAgoChanged);
    connect(m_import, &QToolButton::clicked, this, &COtherToolFunctionConfig::onBtnImportConfig);
    connect(m_export, &QToolButton::clicked, this, &COtherToolFunctionConfig::onBtnExportConfig);
    connect(part<QToolButton>("toolButtonBrowse"), &QToolButton::clicked, this,
            &COtherToolFunctionConfig::onBtnLocalUpgradeBrowse);
    connect(part<QToolButton>("toolButtonLocalUpgrade"), &QToolButton::clicked, this,
            &COtherToolFunctionConfig::onBtnLocalUpgradeUpgrade);
    connect(m_onlineUpgrade, &QToolButton::clicked, this, &COtherToolFunctionConfig::onBtnOnlineUpgradeUpgrade);
    connect(part<QToolButton>("toolButtonOK"), &QToolButton::clicked, this, &COtherToolFunctionConfig::onOK);
    connect(part<QToolButton>("toolButtonApply"), &QToolButton::clicked, this, &COtherToolFunctionConfig::onApply);
    connect(m_cancel, &QToolButton::clicked, this, &COtherToolFunctionConfig::returnToMainPanel);

    // Object names for the style sheet, once the form is wired.
    setObjectName(QStringLiteral("DeviceConfigWidget_COtherToolFunctionConfig"));
    for (QGroupBox *g : findChildren<QGroupBox *>())
        FormParts::setStyleName(g, QStringLiteral("ButtonPanelGroup"));
    for (QToolButton *b : findChildren<QToolButton *>())
        FormParts::setStyleName(b, QStringLiteral("NormalControlButton"));
}

COtherToolFunctionConfig::~COtherToolFunctionConfig() = default;

void COtherToolFunctionConfig::buildForm()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(40, 30, 40, 20);
    layout->setSpacing(15);

    m_upgradeGroup = named(new QGroupBox(tr("Upgrade"), this), "groupBoxUpgrade");
    auto *up = new QGridLayout(m_upgradeGroup);
    m_filePath = named(new QLineEdit(m_upgradeGroup), "lineEditFilePath");
    m_localRow = {label(m_upgradeGroup, "labelLocalUpgrade", tr("Local Upgrade:")),
                  label(m_upgradeGroup, "labelFileName", tr("FileName")), m_filePath,
                  toolButton(m_upgradeGroup, "toolButtonBrowse", tr("Browse")),
                  toolButton(m_upgradeGroup, "toolButtonLocalUpgrade", tr("Upgrade"))};
    for (int c = 0; c < m_localRow.size(); ++c)
        up->addWidget(m_localRow[c], 0, c);
    m_onlineVersion = label(m_upgradeGroup, "labelOnlineUpgradeVersion", QStringLiteral("12345679"));
    m_onlineUpgrade = toolButton(m_upgradeGroup, "toolButtonOnlineUpgrade", tr("Upgrade"));
    m_onlineRow = {label(m_upgradeGroup, "labelUpgradeOnlineUpgrade", tr("Online Upgrade:")), m_onlineVersion,
                   m_onlineUpgrade};
    up->addWidget(m_onlineRow[0], 1, 0);
    up->addWidget(m_onlineVersion, 1, 1, 1, 2);
    up->addWidget(m_onlineUpgrade, 1, 4);
    up->setColumnStretch(2, 1);
    layout->addWidget(m_upgradeGroup);

    auto *maintain = named(new QGroupBox(tr("Auto Maintenance"), this), "groupBoxAutoMaintenance");
    auto *mg = new QGridLayout(maintain);
    m_rebootDay = named(new QComboBox(maintain), "comboBoxAutoReboot");
    m_at = label(maintain, "labelAt", tr("At"));
    m_rebootHour = named(new QComboBox(maintain), "comboBoxAtTime");
    mg->addWidget(label(maintain, "labelAutoReboot", tr("AutoReboot")), 0, 0);
    mg->addWidget(m_rebootDay, 0, 1);
    mg->addWidget(m_at, 0, 2);
    mg->addWidget(m_rebootHour, 0, 3);
    m_delete = named(new QComboBox(maintain), "comboBoxAutoDelete");
    m_days = named(new QLineEdit(maintain), "lineEditDaysAgo");
    m_daysAgo = label(maintain, "labelDaysAgo", tr("DaysAgo"));
    mg->addWidget(label(maintain, "labelAutoDelete", tr("AutoDelete")), 1, 0);
    mg->addWidget(m_delete, 1, 1);
    mg->addWidget(m_days, 1, 2);
    mg->addWidget(m_daysAgo, 1, 3);
    m_autoUpgradeLabel = label(maintain, "labelOnlineUpgrade", tr("OnLineUpgrade"));
    m_autoUpgrade = named(new QCheckBox(tr("AutoUpgrade"), maintain), "checkBoxAutoUpgrade");
    mg->addWidget(m_autoUpgradeLabel, 2, 0);
    mg->addWidget(m_autoUpgrade, 2, 1);
    mg->setColumnStretch(4, 1);
    layout->addWidget(maintain);

    auto *transfer = named(new QGroupBox(tr("Import and Export"), this), "groupBoxImportAndExport");
    auto *tg = new QGridLayout(transfer);
    m_import = toolButton(transfer, "toolButtonImportConfig", tr("ImportConfig"));
    m_export = toolButton(transfer, "toolButtonExportConfig", tr("ExportConfig"));
    tg->addWidget(m_import, 0, 0);
    tg->addWidget(m_export, 0, 1);
    QToolButton *importLog = toolButton(transfer, "toolButtonImportLog", tr("ImportLog"));
    QToolButton *exportLog = toolButton(transfer, "toolButtonExportLog", tr("ExportLog"));
    tg->addWidget(importLog, 1, 0);
    tg->addWidget(exportLog, 1, 1);
    importLog->hide();
    exportLog->hide();
    tg->setColumnStretch(2, 1);
    layout->addWidget(transfer);
    layout->addStretch();

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    QToolButton *apply = toolButton(this, "toolButtonApply", tr("Apply"));
    apply->hide();
    buttons->addWidget(apply);
    QToolButton *ok = toolButton(this, "toolButtonOK", tr("OK"));
    buttons->addWidget(ok);
    m_cancel = toolButton(this, "toolButtonCancel", tr("Cancel"));
    buttons->addWidget(m_cancel);
    ConfigPageButtons::markAsRow({apply, ok, m_cancel});
    layout->addLayout(buttons);
}

bool COtherToolFunctionConfig::isCurrent(long device, int channel) const
{
    const CurrentConfigTarget &target = CurrentConfigTarget::instance();
    return device == target.device && channel == target.channel;
}

void COtherToolFunctionConfig::onUpdateConfig(int command, long device, int channel, char *record, int valid)
{
    if (command != this->command() || !isCurrent(device, channel))
        return;
    m_valid = valid != 0;
    for (QWidget *w : findChildren<QWidget *>())
        if (w != m_cancel)
            w->setEnabled(m_valid);
    m_filePath->clear();
    const bool local = AutoMaintain::localUpgradeOffered(*m_record);
    for (QWidget *w : m_localRow)
        w->setVisible(local);
    const bool online = AutoMaintain::onlineUpgradeOffered(*m_record);
    for (QWidget *w : m_onlineRow)
        w->setVisible(online);
    if (online) {
        const AutoMaintain::OnlineRow row = AutoMaintain::onlineRow(*m_record);
        m_onlineVersion->setText(row.label);
        m_onlineUpgrade->setVisible(row.button);
    }
    m_upgradeGroup->setVisible(local || online);
    for (QComboBox *c : {m_rebootDay, m_rebootHour, m_delete})
        c->setCurrentIndex(-1);
    // An index outside a list leaves it without a current item.
    m_rebootDay->setCurrentIndex(m_record->autoRebootDay < m_rebootDay->count() ? m_record->autoRebootDay : -1);
    m_rebootHour->setCurrentIndex(m_record->autoRebootHour < m_rebootHour->count() ? m_record->autoRebootHour : -1);
    m_delete->setCurrentIndex(m_record->autoDeleteDays > 0 ? 1 : 0);
    m_days->setText(AutoMaintain::daysShown(*m_record));
    const bool autoUpgrade = AutoMaintain::autoUpgradeOffered(*m_record);
    m_autoUpgradeLabel->setVisible(autoUpgrade);
    m_autoUpgrade->setVisible(autoUpgrade);
    if (autoUpgrade)
        m_autoUpgrade->setChecked(m_record->autoUpgradeEnabled != 0);
    setTransferPending(false);
    CConfigPageBase::onUpdateConfig(command, device, channel, record, valid);
}

void COtherToolFunctionConfig::onSaveConfig()
{
    AutoMaintain::Form form;
    form.rebootDay = m_rebootDay->currentIndex();
    form.rebootHour = m_rebootHour->currentIndex();
    form.deleteCustom = m_delete->currentIndex();
    form.days = m_days->text().toInt();
    form.autoUpgradeShown = !m_autoUpgrade->isHidden();
    form.autoUpgradeChecked = m_autoUpgrade->isChecked();
    AutoMaintain::write(*m_record, form);
    CConfigPageBase::onSaveConfig();
}

void COtherToolFunctionConfig::onNotifyUpdateResult(int command, int result)
{
    if (command == DeviceConfig_ImportExport) {
        // A failed export read: the buttons are free again.
        setTransferPending(false);
        FancyMessageBox::showToast(tr("Export Config Failed!") + QLatin1Char(' ') + CGlobalLogic::errorText(result));
        return;
    }
    CConfigPageBase::onNotifyUpdateResult(command, result);
}

void COtherToolFunctionConfig::onAutoRebootDayChanged(int index)
{
    if (index < 0)
        return;
    m_at->setVisible(index != 0);
    m_rebootHour->setVisible(index != 0);
}

void COtherToolFunctionConfig::onAutoDeleteChanged(int index)
{
    if (index < 0)
        return;
    m_days->setVisible(index == 1);
    m_daysAgo->setVisible(index == 1);
}

void COtherToolFunctionConfig::onDaysAgoChanged(const QString &text)
{
    const QString clamped = AutoMaintain::clampedDays(text);
    if (clamped != text)
        m_days->setText(clamped);
}

void COtherToolFunctionConfig::setTransferPending(bool pending)
{
    m_transferPending = pending;
    m_import->setEnabled(!pending && m_valid);
    m_export->setEnabled(!pending && m_valid);
}

void COtherToolFunctionConfig::onBtnExportConfig()
{
    if (m_transferPending)
        return;
    const QString folder = ConfigFileDialogs::chooseFolder(this, tr("Export Config File"));
    if (folder.isEmpty())
        return;
    m_exportFolder = folder;
    std::memset(m_transfer.get(), 0, sizeof(DEVICEIMPORTANDEXPORT_CONFIG));
    setTransferPending(true);
    emit getConfig(DeviceConfig_ImportExport, reinterpret_cast<char *>(m_transfer.get()),
                   int(sizeof(DEVICEIMPORTANDEXPORT_CONFIG)));
}

void COtherToolFunctionConfig::onUpdateExportDeviceConfig(long device, int channel, int command, char *record,
                                                          int result)
{
    if (result <= 0 || command != DeviceConfig_ImportExport || !isCurrent(device, channel) || !record)
        return;
    setTransferPending(false);
    DEVICEIMPORTANDEXPORT_CONFIG answer;
    std::memcpy(&answer, record, sizeof answer);
    if (answer.dataLength < 0 || answer.dataLength > DEVICEIMPORTANDEXPORT_CONFIG::kMaxData) {
        FancyMessageBox::showToast(tr("Export Config Failed!"));
        return;
    }
    const QString name = AutoMaintain::exportFileName(answer.configName, QDateTime::currentDateTime());
    // Written whole or not at all, into a file of its own: an earlier export of the same minute
    // keeps its file, the later one gets the name numbered.
    const QString path = createNewFile(m_exportFolder, name);
    QSaveFile file(path);
    const bool written = !path.isEmpty() && file.open(QIODevice::WriteOnly)
                         && file.write(reinterpret_cast<const char *>(answer.data), answer.dataLength)
                                == answer.dataLength
                         && file.commit();
    if (!written && !path.isEmpty())
        QFile::remove(path); // the empty file made for it
    FancyMessageBox::showToast(written ? tr("Export Config Success!") : tr("Export Config Failed!"));
}

void COtherToolFunctionConfig::onBtnImportConfig()
{
    if (m_transferPending)
        return;
    const QString path = ConfigFileDialogs::openFile(this, tr("Import Config File"), tr("Cfg (*.cfg)"));
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        FancyMessageBox::showToast(tr("The config file can not be read!"));
        return;
    }
    if (file.size() > AutoMaintain::kMaxConfigFile) {
        FancyMessageBox::showToast(tr("The config file is larger than 64 KB!"));
        return;
    }
    const QByteArray data = file.read(AutoMaintain::kMaxConfigFile + 1);
    if (data.isEmpty() || data.size() > AutoMaintain::kMaxConfigFile) {
        FancyMessageBox::showToast(data.isEmpty() ? tr("The config file is empty!")
                                                  : tr("The config file is larger than 64 KB!"));
        return;
    }
    if (CMessageBox::question(QApplication::activeWindow(), tr("Prompt"),
                              tr("Import the config file %1 into the device?").arg(QFileInfo(path).fileName()),
                              tr("Yes"), tr("No"))
        != 0)
        return;
    std::memset(m_transfer.get(), 0, sizeof(DEVICEIMPORTANDEXPORT_CONFIG));
    std::memcpy(m_transfer->data, data.constData(), size_t(data.size()));
    m_transfer->dataLength = int32_t(data.size());
    setTransferPending(true);
    emit saveConfig(DeviceConfig_ImportExport, reinterpret_cast<char *>(m_transfer.get()),
                    int(sizeof(DEVICEIMPORTANDEXPORT_CONFIG)));
}

void COtherToolFunctionConfig::onUpdateDeviceImportConfigResult(long, int, int command, int result)
{
    if (command != DeviceConfig_ImportExport)
        return;
    setTransferPending(false);
    if (result > 0 || result == kConfigSavedNeedsRestart) {
        FancyMessageBox::showToast(tr("Import Config Success!"));
        // The restart that -100 asks for is the frame's question.
        if (result == kConfigSavedNeedsRestart)
            emit returnToMainPanel();
        return;
    }
    FancyMessageBox::showToast(tr("Import Config Failed!"));
}

void COtherToolFunctionConfig::onBtnLocalUpgradeBrowse()
{
    const QString path = ConfigFileDialogs::openFile(this, tr("Upgrade File"), QStringLiteral("*.zip *.bin"));
    if (path.isEmpty())
        return;
    if (path.size() > AutoMaintain::kMaxUpgradePath) {
        FancyMessageBox::showToast(tr("The upgrade filepath is too long!"));
        return;
    }
    m_filePath->setText(path);
}

void COtherToolFunctionConfig::onBtnLocalUpgradeUpgrade()
{
    const QString path = m_filePath->text();
    if (path.isEmpty()) {
        FancyMessageBox::showToast(tr("Please select a upgrade file!"));
        return;
    }
    QByteArray local = path.toLocal8Bit();
    // A typed path is held to the same limit as a chosen one: the request carries 256 bytes.
    if (path.size() > AutoMaintain::kMaxUpgradePath || local.size() > AutoMaintain::kMaxUpgradePath) {
        FancyMessageBox::showToast(tr("The upgrade filepath is too long!"));
        return;
    }
    emit startUpgrade(local.data(), int(path.size()), 0);
    emit returnToMainPanel();
}

void COtherToolFunctionConfig::onBtnOnlineUpgradeUpgrade()
{
    std::memset(m_online, 0, sizeof m_online);
    std::memcpy(m_online, reinterpret_cast<const char *>(m_record) + AutoMaintain::kOnlineBlockOffset, sizeof m_online);
    emit startUpgrade(m_online, int(sizeof m_online), 1);
    emit returnToMainPanel();
}

void COtherToolFunctionConfig::onOK()
{
    onSaveConfig();
    emit returnToMainPanel();
}

void COtherToolFunctionConfig::onApply()
{
    onSaveConfig();
}
