#include "CSysBaseConfig.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>
#include <cstring>

#include "CBlowFish.h"
#include "ProgramFolder.h"
#include "SysBaseConfigRules.h"
#include "core/CAppStartup.h"
#include "core/CAutoCapture.h"
#include "core/CAutoStart.h"
#include "core/CGlobalLogic.h"
#include "core/CMainIni.h"
#include "core/CSqlLogManager.h"
#include "core/LocaleLanguage.h"
#include "pagekit/ConfigFileDialogs.h"
#include "widgets/CComboWidthKeeper.h"
#include "widgets/CMessageBox.h"
#include "widgets/CUnitLabel.h"
#include "widgets/FancyMessageBox.h"
#include "widgets/ScrollingForm.h"

namespace {
constexpr int kLocalAccount = 0;

CSysBaseConfig::ExitHook g_exit = CAppStartup::endLoopToRestart;

// Translation names the translation files bring, for the language box.
[[maybe_unused]] const char *const kLanguageNames[] = {
    QT_TRANSLATE_NOOP("CSysBaseConfig", "SimpChinese"), QT_TRANSLATE_NOOP("CSysBaseConfig", "Russian"),
    QT_TRANSLATE_NOOP("CSysBaseConfig", "TradChinese"), QT_TRANSLATE_NOOP("CSysBaseConfig", "Portugues(Br)"),
    QT_TRANSLATE_NOOP("CSysBaseConfig", "English")};

QComboBox *box(QWidget *parent, const char *name, const QStringList &items)
{
    auto *b = new QComboBox(parent);
    b->setObjectName(QLatin1String(name));
    b->setMinimumWidth(120);
    b->setMaximumWidth(150);
    b->addItems(items);
    return b;
}

QCheckBox *check(QWidget *parent, const char *name, const QString &text)
{
    auto *c = new QCheckBox(text, parent);
    c->setObjectName(QLatin1String(name));
    return c;
}

QToolButton *button(QWidget *parent, const char *name, const QString &text, QSize minimum)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setText(text);
    if (minimum.isValid())
        b->setMinimumSize(minimum);
    return b;
}

QLineEdit *folderEdit(QWidget *parent, const char *name)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->setEnabled(false);
    e->setMinimumWidth(400);
    e->setContextMenuPolicy(Qt::NoContextMenu);
    return e;
}

QGridLayout *group(QVBoxLayout *page, QWidget *parent)
{
    auto *box = new QGroupBox(parent);
    auto *grid = new QGridLayout(box);
    grid->setSpacing(10);
    page->addWidget(box);
    return grid;
}

CAutoStart autoStartEntry()
{
    return CAutoStart(QCoreApplication::applicationName(), QCoreApplication::applicationFilePath());
}

void setState(QCheckBox *box, bool on)
{
    box->setCheckState(on ? Qt::Checked : Qt::Unchecked);
}
} // namespace

void CSysBaseConfig::setExitHook(ExitHook hook)
{
    g_exit = hook ? hook : CAppStartup::endLoopToRestart;
}

QString CSysBaseConfig::userFile()
{
    const QString folder = CGlobalLogic::Instance()->loginedUserFolder();
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/config.ini");
}

CSysBaseConfig::CSysBaseConfig(QWidget *parent)
    : QWidget(parent)
{
    setWindowTitle(QStringLiteral("CSysBaseConfig"));
    buildForm();

    // The languages of the translations folder, in the folder's order.
    const QStringList files = QDir(programFolder() + QStringLiteral("/translations"))
                                  .entryList(QDir::Files, QDir::Unsorted);
    for (const QString &name : LocaleLanguage::languageNames(files))
        m_language->addItem(tr(name.toUtf8().constData()), name);

    m_captureTime->setValidator(new QIntValidator(SysBaseConfigRules::kMinCaptureSeconds,
                                                  SysBaseConfigRules::kMaxCaptureSeconds, this));
    for (QToolButton *b : {m_apply, m_default, m_pictureBrowse, m_downloadBrowse})
        b->setObjectName(QStringLiteral("CommonToolButton"));
    connect(m_apply, &QToolButton::clicked, this, &CSysBaseConfig::onApply);
    connect(m_default, &QToolButton::clicked, this, &CSysBaseConfig::onSettingDefault);
    connect(m_pictureBrowse, &QToolButton::clicked, this, &CSysBaseConfig::onOpenFilePath);
    connect(m_downloadBrowse, &QToolButton::clicked, this, &CSysBaseConfig::onOpenDownloadFilePath);
    connect(m_showWizardButton, &QToolButton::clicked, this, &CSysBaseConfig::onShowWizard);
    connect(m_remember, &QCheckBox::stateChanged, this, &CSysBaseConfig::onCheckRememberPswStateChanged);
    connect(m_autoLogin, &QCheckBox::stateChanged, this, &CSysBaseConfig::onCheckAutoLoginStateChanged);
    connect(m_autoStart, &QCheckBox::stateChanged, this, &CSysBaseConfig::onCheckAutoStartAppStateChanged);
    connect(m_autoCapture, &QCheckBox::stateChanged, this, &CSysBaseConfig::onAutoCaptureStateChanged);
    connect(this, &CSysBaseConfig::sig_autoCapture, CAutoCapture::Instance(), &CAutoCapture::onAutoCapture);
    m_showWizardButton->hide();
    if (CMainIni::getLoginInfo().type != kLocalAccount)
        m_showWizard->hide();
    CComboWidthKeeper::keepAllUnder(this);
}

void CSysBaseConfig::buildForm()
{
    // The groups scroll where the window is low; the buttons stay in sight below them.
    auto *outer = new QVBoxLayout(this);
    outer->setSpacing(6);
    outer->setContentsMargins(0, 0, 0, 11);
    auto *form = new QWidget;
    form->setObjectName(QStringLiteral("BasicConfigForm"));
    auto *page = new QVBoxLayout(form);
    page->setSpacing(6);
    page->setContentsMargins(11, 11, 11, 0);

    QGridLayout *general = group(page, this);
    auto *label = new QLabel(tr("Log Saved Time"), this);
    label->setMinimumSize(120, 20);
    general->addWidget(label, 0, 0);
    m_retention = box(this, "comboBoxLogRetentionTime", {tr("30days"), tr("60days"), tr("90days")});
    general->addWidget(m_retention, 0, 1);
    general->addWidget(new QLabel(tr("Alarm infomation number"), this), 1, 0);
    m_alarmRows = box(this, "comboBoxAlarmInfoNum",
                      {QStringLiteral("30000"), QStringLiteral("60000"), QStringLiteral("90000")});
    general->addWidget(m_alarmRows, 1, 1);
    label = new QLabel(tr("Language"), this);
    label->setMinimumSize(120, 20);
    general->addWidget(label, 2, 0);
    m_language = box(this, "comboBoxLanguage", {});
    general->addWidget(m_language, 2, 1);
    general->addWidget(new QLabel(tr("Fluency Level"), this), 3, 0);
    m_fluency = box(this, "comboBoxFluencyLevel", {});
    const char *const levels[] = {
        QT_TRANSLATE_NOOP("CSysBaseConfig", "Most Fluency"),  QT_TRANSLATE_NOOP("CSysBaseConfig", "More Fluency"),
        QT_TRANSLATE_NOOP("CSysBaseConfig", "Fluency"),       QT_TRANSLATE_NOOP("CSysBaseConfig", "Middle"),
        QT_TRANSLATE_NOOP("CSysBaseConfig", "Real Time"),     QT_TRANSLATE_NOOP("CSysBaseConfig", "More Real Time"),
        QT_TRANSLATE_NOOP("CSysBaseConfig", "Most Real Time")};
    for (int i = 0; i < 7; ++i)
        m_fluency->addItem(tr(levels[i]), i + 1);
    general->addWidget(m_fluency, 3, 1);
    m_autoCapture = check(this, "checkBoxAutoCapture", tr("Auto capture"));
    general->addWidget(m_autoCapture, 4, 0);
    auto *captureRow = new QHBoxLayout();
    m_captureTime = new QLineEdit(this);
    m_captureTime->setObjectName(QStringLiteral("lineEditAutoCapture"));
    m_captureTime->setMaximumSize(90, 20);
    captureRow->addWidget(m_captureTime);
    auto *captureUnit = new CUnitLabel("CSysBaseConfig", QT_TRANSLATE_N_NOOP("CSysBaseConfig", "second(s)"), this);
    captureUnit->follow(m_captureTime);
    captureRow->addWidget(captureUnit);
    captureRow->addStretch();
    general->addLayout(captureRow, 4, 1);
    general->setColumnStretch(2, 1);

    QGridLayout *options = group(page, this);
    m_autoLogin = check(this, "checkBoxAutoLogin", tr("Auto login"));
    options->addWidget(m_autoLogin, 0, 0, 2, 1);
    m_remember = check(this, "checkBoxRememberPassword", tr("Remember login password"));
    options->addWidget(m_remember, 2, 0);
    m_autoStart = check(this, "checkBoxAutoStartApp", tr("Auto start application"));
    options->addWidget(m_autoStart, 3, 0);
    m_autoStream = check(this, "checkBoxAutoSelectStream", tr("Auto Switching between Sub Stream and Main Stream"));
    options->addWidget(m_autoStream, 4, 0, 1, 2);
    m_resumePreview = check(this, "checkBoxResumeLastPreviewStatus", tr("Resume the last preview status"));
    options->addWidget(m_resumePreview, 5, 0);
    m_syncTime = check(this, "checkBoxAutoSyncSystemTime", tr("Auto Synchronised the System Time"));
    options->addWidget(m_syncTime, 6, 0);
    m_showWizard = check(this, "checkBoxShowWizard", tr("Show Start Up Wizard"));
    options->addWidget(m_showWizard, 7, 0);
    m_showWizardButton = button(this, "toolButtonShowWizard", tr("Show Wizard"), QSize());
    options->addWidget(m_showWizardButton, 7, 1);
    options->setColumnStretch(2, 1);

    QGridLayout *folders = group(page, this);
    folders->addWidget(new QLabel(tr("Picture Path"), this), 0, 0, 2, 1);
    m_picturePath = folderEdit(this, "lineEditPicturePath");
    folders->addWidget(m_picturePath, 0, 1, 2, 1);
    m_pictureBrowse = button(this, "toolButtonBrowse", tr("Browse"), QSize(80, 25));
    folders->addWidget(m_pictureBrowse, 0, 2, 2, 1);
    folders->addWidget(new QLabel(tr("Download Path"), this), 2, 0);
    m_downloadPath = folderEdit(this, "lineEditDownloadPath");
    folders->addWidget(m_downloadPath, 2, 1);
    m_downloadBrowse = button(this, "toolButtonDownloadBrowse", tr("Browse"), QSize(80, 25));
    folders->addWidget(m_downloadBrowse, 2, 2);
    // The plate pictures have no folder of their own here: the row stays hidden.
    auto *plateLabel = new QLabel(tr("Plate Picture Path"), this);
    m_platePath = folderEdit(this, "lineEditPlatePicturePath");
    auto *plateBrowse = button(this, "toolButtonPlateBrowse", tr("Browse"), QSize(80, 25));
    folders->addWidget(plateLabel, 3, 0);
    folders->addWidget(m_platePath, 3, 1);
    folders->addWidget(plateBrowse, 3, 2);
    for (QWidget *w :
         {static_cast<QWidget *>(plateLabel), static_cast<QWidget *>(m_platePath), static_cast<QWidget *>(plateBrowse)})
        w->hide();
    folders->setColumnStretch(3, 1);

    page->addStretch();
    outer->addWidget(ScrollingForm::wrap(form, this));
    auto *buttons = new QGridLayout();
    buttons->setSpacing(6);
    buttons->setColumnStretch(0, 1);
    buttons->setColumnStretch(3, 1);
    m_apply = button(this, "toolButtonApply", tr("Apply"), QSize(80, 35));
    m_default = button(this, "toolButtonDefault", tr("Default"), QSize(80, 35));
    buttons->addWidget(m_apply, 0, 1);
    buttons->addWidget(m_default, 0, 2);
    outer->addLayout(buttons);
}

void CSysBaseConfig::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (event->type() == QEvent::Show)
        load();
}

void CSysBaseConfig::load()
{
    const QString user = userFile();
    const int language = m_language->findData(CMainIni::getLanguage());
    if (language >= 0)
        m_language->setCurrentIndex(language);
    m_retention->setCurrentIndex(SysBaseConfigRules::retentionIndex(
        CMainIni::readIniKey(user, QStringLiteral("System/LogSavingdays"), 0).toInt()));
    m_alarmRows->setCurrentIndex(SysBaseConfigRules::alarmRowsIndex(CMainIni::getMaxAlarmInfoNum()));
    m_fluency->setCurrentIndex(m_fluency->findData(CMainIni::getFluencyLevel()));
    setState(m_autoStart, autoStartEntry().isEnabled());
    CGlobalLogic *logic = CGlobalLogic::Instance();
    m_picturePath->setText(logic->getCapturePath());
    m_downloadPath->setText(logic->getDownloadPath());
    setState(m_autoStream, CMainIni::getAutoStream(user));
    setState(m_resumePreview, CMainIni::readIniKey(user, QStringLiteral("Monitor/ResumePreview"), false).toBool());
    setState(m_showWizard, CMainIni::getShowWizard());
    setState(m_autoLogin, CMainIni::getAutoLogin());
    setState(m_remember, CMainIni::getSavePassword());
    setState(m_autoCapture, CMainIni::getAutoCapture());
    m_captureTime->setEnabled(m_autoCapture->isChecked());
    m_captureTime->setText(QString::number(CMainIni::getAutoCaptureTime()));
    setState(m_syncTime, CMainIni::getAutoSyncSystemTime());
}

void CSysBaseConfig::onCheckRememberPswStateChanged(int state)
{
    if (state != Qt::Checked) {
        m_autoStart->setChecked(false);
        m_autoLogin->setChecked(false);
    }
}

void CSysBaseConfig::onCheckAutoLoginStateChanged(int state)
{
    if (state != Qt::Checked)
        m_autoStart->setChecked(false);
}

void CSysBaseConfig::onCheckAutoStartAppStateChanged(int state)
{
    if (state == Qt::Checked) {
        m_remember->setChecked(true);
        m_autoLogin->setChecked(true);
    }
}

void CSysBaseConfig::onAutoCaptureStateChanged(int state)
{
    m_captureTime->setEnabled(state == Qt::Checked);
}

void CSysBaseConfig::onShowWizard()
{
}

void CSysBaseConfig::chooseFolder(QLineEdit *edit, bool limited, const QString &tooLong)
{
    const QString folder = ConfigFileDialogs::chooseFolder(this, tr("Open Directory"));
    if (folder.isEmpty())
        return;
    if (limited && !SysBaseConfigRules::folderAccepted(folder)) {
        FancyMessageBox::showToast(tooLong);
        return;
    }
    edit->setText(folder);
}

void CSysBaseConfig::onOpenFilePath()
{
    chooseFolder(m_picturePath, false, QString());
}

void CSysBaseConfig::onOpenDownloadFilePath()
{
    chooseFolder(m_downloadPath, true, tr("Download path is too long, please reset the download path"));
}

void CSysBaseConfig::onOpenPlateFilePath()
{
    chooseFolder(m_platePath, true, tr("Plate path is too long, please reset the plate path"));
}

void CSysBaseConfig::onApply()
{
    const int seconds = SysBaseConfigRules::captureSeconds(m_captureTime->text());
    if (!SysBaseConfigRules::captureIntervalAccepted(seconds)) {
        FancyMessageBox::showToast(tr("Auto capture time interval must be more than 30 seconds"));
        return;
    }
    const bool capture = m_autoCapture->isChecked();
    CMainIni::setAutoCapture(capture);
    CMainIni::setAutoCaptureTime(seconds);
    emit sig_autoCapture(capture, seconds);

    const QString user = userFile();
    const int days = SysBaseConfigRules::retentionDays(m_retention->currentIndex());
    CMainIni::setAutoStream(user, m_autoStream->isChecked());
    CMainIni::writeIniKeys(user, {{QStringLiteral("System/LogSavingdays"), days}});
    CSqlLogManager::Instance()->setLogSavingDays(days);
    CMainIni::setMaxAlarmInfoNum(SysBaseConfigRules::alarmRows(m_alarmRows->currentIndex()));

    const int level = m_fluency->currentData().toInt();
    if (level != CMainIni::getFluencyLevel())
        CGlobalLogic::Instance()->setFluencyLevel(level);
    CMainIni::setFluencyLevel(level);
    CMainIni::setAutoSyncSystemTime(m_syncTime->isChecked());
    CMainIni::writeIniKeys(user, {{QStringLiteral("Monitor/ResumePreview"), m_resumePreview->isChecked()}});
    autoStartEntry().setEnabled(m_autoStart->isChecked());

    CGlobalLogic *logic = CGlobalLogic::Instance();
    logic->setCapturePath(QString(m_picturePath->text()).replace(QLatin1Char('\\'), QLatin1Char('/')));
    logic->setDownloadPath(QString(m_downloadPath->text()).replace(QLatin1Char('\\'), QLatin1Char('/')));
    CMainIni::setShowWizard(m_showWizard->isChecked());
    CMainIni::setAutoLogin(m_autoLogin->isChecked());
    CMainIni::setSavePassword(m_remember->isChecked());

    if (m_remember->isChecked()) {
        // The remembered login keeps the password only in its enciphered form.
        Zabrel_UserInfo record{};
        logic->getLoginedUser(&record);
        char cipher[256];
        std::memset(cipher, 0, sizeof cipher);
        const QByteArray name(record.Name, qsizetype(strnlen(record.Name, sizeof record.Name)));
        const bool ciphered = CBlowFish::encrypt(record.Password, cipher, sizeof cipher) != 0;
        std::memset(record.Password, 0, sizeof record.Password);
        if (ciphered)
            CMainIni::setLoginInfo(QString::fromLocal8Bit(name), QString::fromLatin1(cipher), int(record.AccountType));
        std::memset(cipher, 0, sizeof cipher);
    }

    const QString language = m_language->currentData().toString();
    if (language == CMainIni::getLanguage()) {
        FancyMessageBox::showToast(tr("Success!"));
        return;
    }
    CMainIni::setLanguage(language);
    if (CMessageBox::question(QApplication::activeWindow(), tr("Prompt"),
                              tr("Do you want to restart this application immediately?"), tr("Yes"), tr("No"))
        == 0)
        restartForLanguage();
}

void CSysBaseConfig::restartForLanguage()
{
    g_exit(CAppStartup::kRestartCode);
}

void CSysBaseConfig::onSettingDefault()
{
    m_retention->setCurrentIndex(0);
    m_alarmRows->setCurrentIndex(0);
    const QString user = userFile();
    CMainIni::writeIniKeys(user, {{QStringLiteral("System/LogSavingdays"), SysBaseConfigRules::retentionDays(0)}});
    CMainIni::setMaxAlarmInfoNum(SysBaseConfigRules::alarmRows(0));
    CSqlLogManager::Instance()->setLogSavingDays(SysBaseConfigRules::retentionDays(0));

    const QString folder = CGlobalLogic::Instance()->loginedUserFolder();
    m_picturePath->setText(folder + QStringLiteral("/pictures"));
    m_downloadPath->setText(folder + QStringLiteral("/downloads"));
    const int chinese = m_language->findText(tr("SimpChinese"));
    m_language->setCurrentIndex(chinese >= 0 ? chinese : 0);
    for (QCheckBox *box :
         {m_autoCapture, m_autoStart, m_resumePreview, m_autoStream, m_showWizard, m_autoLogin, m_remember})
        box->setChecked(false);
    m_captureTime->setText(QString::number(SysBaseConfigRules::kDefaultCaptureSeconds));

    const int level = SysBaseConfigRules::kDefaultFluencyLevel;
    m_fluency->setCurrentIndex(m_fluency->findData(level));
    if (CMainIni::getFluencyLevel() != level)
        CGlobalLogic::Instance()->setFluencyLevel(level);
    CMainIni::setFluencyLevel(level);
    m_syncTime->setChecked(true);
    CMainIni::setAutoSyncSystemTime(true);
}
