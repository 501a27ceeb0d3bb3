// Every text the operator sees is in the chosen language. The test runs once per language (the
// language comes from KV_SHOWN_LANGUAGE, as the program reads it before it builds anything): it
// installs the language's built translations (the program's and Qt's own), builds the login
// dialog, the about box, the main window, every function page, the plate camera panel and
// dialogs and the program's other dialogs, shows them and reads every text a widget shows
// (labels, buttons, group titles, tabs, tool tips, list and combo items, headers, placeholders,
// window titles). A text that is an English source text with a translation of its own in that
// language is English left on screen: the test names its page, widget and language. The texts
// the pages compose from result codes (result toasts, LED samples, the configuration pages'
// names) are held to the same rule. Every text all of these looked up has an entry in a
// catalogue of the language.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QStandardItem>
#include <QTabBar>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>
#include <functional>
#include <utility>

#include "ProgramFolder.h"
#include "ShellTestKit.h"
#include "TsEntries.h"
#include "UncataloguedTexts.h"
#include "alarm/CEditMapSources.h"
#include "alarm/CLinkProjectConfig.h"
#include "config/CDSTSettingDlg.h"
#include "config/CDiskPartitionWidget.h"
#include "config/CLightControlDialog.h"
#include "config/CRebootDialog.h"
#include "config/alarm/CAlarmPeriod.h"
#include "config/alarm/CAreaSelect.h"
#include "config/alarm/CWexAreaSelect.h"
#include "config/media/CRemoteChannelDlg.h"
#include "config/media/CRemoteNetSetDlg.h"
#include "config/recognition/CFaceDetectSelectAreaConfig.h"
#include "config/recognition/CLPRConfig.h"
#include "config/recognition/CLPRPlateAreaSetDialog.h"
#include "config/recognition/CLPRRealPlayConfigWidget.h"
#include "config/recognition/CLprConfigDialog.h"
#include "config/recognition/LprRecordRules.h"
#include "config/users/CUserManagerAddGroup.h"
#include "config/users/CUserManagerAddUser.h"
#include "config/users/CUserManagerDeleteGroup.h"
#include "config/users/CUserManagerModifyPassword.h"
#include "config/users/CUserManagerModifyUser.h"
#include "core/CGlobalLogic.h"
#include "core/CMainIni.h"
#include "core/FunctionPageId.h"
#include "decoder/CDigiChannelCfgPanel.h"
#include "decoder/CInputDialog.h"
#include "decoder/CRemoteChannelCfgPanel.h"
#include "devicemanager/CAddGroupDlg.h"
#include "devicemanager/CDeviceEditDlg.h"
#include "devicemanager/CModifyDeviceIP.h"
#include "devicemanager/CShowDimenCode.h"
#include "devices/CModelManager.h"
#include "devices/DeviceTreeRoles.h"
#include "live/CAddViewProjectDlg.h"
#include "live/CMonitorToolBar.h"
#include "live/CPointTourDialog.h"
#include "live/CPtzCtrlPanel.h"
#include "live/CTourProjectConfig.h"
#include "pagekit/ConfigCommandTable.h"
#include "playback/CDownloadByTimeFinishedDialog.h"
#include "playback/CPlaybackSearchDevice.h"
#include "playback/CPlaybackSearchLocal.h"
#include "playback/PlaybackPageRules.h"
#include "playback/RecordDiskRules.h"
#include "settings/CUserAuthorityWidget.h"
#include "shell/CAboutDialog.h"
#include "shell/CFuncWidgetManager.h"
#include "shell/CLoginDlg.h"
#include "shell/CLunvikMainWidget.h"
#include "shell/CWizardDlg.h"
#include "widgets/CSkin.h"
#include "widgets/FancyMessageBox.h"

using namespace FunctionPage;

namespace {
const QString kLanguage = qEnvironmentVariable("KV_SHOWN_LANGUAGE", QStringLiteral("English"));

// The texts of one language: the source texts that have a translation other than themselves,
// and every text the language writes as it stands (its translations, and sources some context
// keeps unchanged), from the translation sources and the tables they are filled from.
struct LanguageTexts
{
    QSet<QString> translated;
    QSet<QString> asItStands;

    void add(const QString &source, const QString &translation)
    {
        if (translation.isEmpty())
            return;
        asItStands.insert(translation);
        if (translation == source)
            asItStands.insert(source);
        else
            translated.insert(source);
    }
    // English left on screen: a source with a translation of its own that the language never
    // writes as it stands.
    bool isEnglish(const QString &text) const { return translated.contains(text) && !asItStands.contains(text); }
};

QString unescapeField(const QString &field)
{
    QString out;
    for (int i = 0; i < field.size(); ++i) {
        if (field[i] == QLatin1Char('\\') && i + 1 < field.size()) {
            const QChar n = field[++i];
            out += n == QLatin1Char('n')    ? QStringLiteral("\n")
                   : n == QLatin1Char('t')  ? QStringLiteral("\t")
                   : n == QLatin1Char('\\') ? QStringLiteral("\\")
                                            : QStringLiteral("\\") + n;
        } else {
            out += field[i];
        }
    }
    return out;
}

LanguageTexts readLanguage(const QString &language)
{
    LanguageTexts texts;
    const QString sources = QStringLiteral(KV_TRANSLATIONS_DIR);
    for (const QString &ts : {sources + QLatin1Char('/') + language + QStringLiteral(".ts"),
                              sources + QStringLiteral("/Thessor/") + language + QStringLiteral(".ts")})
        for (const TsEntries::Entry &e : TsEntries::read(ts))
            if (!e.unfinished)
                texts.add(e.source, e.translation);
    QFile table(sources + QStringLiteral("/tables/") + language + QStringLiteral(".txt"));
    if (table.open(QIODevice::ReadOnly | QIODevice::Text)) {
        for (const QString &line : QString::fromUtf8(table.readAll()).split(QLatin1Char('\n'))) {
            if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
                continue;
            QStringList fields = line.split(QLatin1Char('\t'));
            if (fields.first().startsWith(QLatin1Char('@')))
                fields.removeFirst();
            // A text looked up with a count has a field for each plural form, each written as
            // it stands.
            for (int form = 1; form < fields.size(); ++form)
                texts.add(unescapeField(fields[0]), unescapeField(fields[form]));
        }
    }
    return texts;
}

// Numbers, times and addresses are the same in every language.
bool isDataText(const QString &text)
{
    static const QRegularExpression data(QStringLiteral("^[\\d\\s.:/%,+\\-()~*#xX]*$"));
    return data.match(text).hasMatch();
}

QString plainText(const QLabel *label)
{
    if (label->textFormat() == Qt::PlainText || !Qt::mightBeRichText(label->text()))
        return label->text();
    QTextDocument doc;
    doc.setHtml(label->text());
    return doc.toPlainText();
}

// Where a widget sits: its class and object name and those of its named parents.
QString widgetPath(const QWidget *w, const QWidget *top)
{
    QStringList parts;
    for (const QWidget *p = w; p && p != top; p = p->parentWidget()) {
        const QString name = p->objectName();
        if (p == w || !name.isEmpty())
            parts.prepend(QString::fromLatin1(p->metaObject()->className())
                          + (name.isEmpty() ? QString() : QLatin1Char('#') + name));
    }
    return parts.join(QLatin1Char('/'));
}

// Every (what, text) a widget shows.
QList<QPair<QString, QString>> shownTexts(QWidget *w)
{
    QList<QPair<QString, QString>> shown;
    auto add = [&](const QString &what, const QString &text) {
        const QString trimmed = text.trimmed();
        if (!trimmed.isEmpty())
            shown.append({what, text});
    };
    if (auto *label = qobject_cast<QLabel *>(w))
        add(QStringLiteral("text"), plainText(label));
    if (auto *button = qobject_cast<QAbstractButton *>(w)) {
        add(QStringLiteral("text"), button->text());
        QString bare = button->text();
        if (bare.remove(QLatin1Char('&')) != button->text())
            add(QStringLiteral("text"), bare);
    }
    if (auto *tool = qobject_cast<QToolButton *>(w); tool && tool->menu())
        for (QAction *a : tool->menu()->actions())
            add(QStringLiteral("menu item"), a->text());
    if (auto *box = qobject_cast<QGroupBox *>(w))
        add(QStringLiteral("title"), box->title());
    if (auto *tabs = qobject_cast<QTabBar *>(w))
        for (int i = 0; i < tabs->count(); ++i) {
            add(QStringLiteral("tab %1").arg(i), tabs->tabText(i));
            add(QStringLiteral("tab %1 tool tip").arg(i), tabs->tabToolTip(i));
        }
    if (auto *combo = qobject_cast<QComboBox *>(w)) {
        for (int i = 0; i < combo->count(); ++i)
            add(QStringLiteral("item %1").arg(i), combo->itemText(i));
        if (combo->lineEdit())
            add(QStringLiteral("placeholder"), combo->lineEdit()->placeholderText());
    }
    if (auto *edit = qobject_cast<QLineEdit *>(w))
        add(QStringLiteral("placeholder"), edit->placeholderText());
    if (auto *edit = qobject_cast<QTextEdit *>(w))
        add(QStringLiteral("placeholder"), edit->placeholderText());
    if (auto *edit = qobject_cast<QPlainTextEdit *>(w))
        add(QStringLiteral("placeholder"), edit->placeholderText());
    if (auto *view = qobject_cast<QAbstractItemView *>(w); view && !qobject_cast<QHeaderView *>(w) && view->model()) {
        const QAbstractItemModel *model = view->model();
        for (int c = 0; c < model->columnCount(); ++c)
            add(QStringLiteral("header %1").arg(c), model->headerData(c, Qt::Horizontal).toString());
        // The rows at the top level and one level down (the device trees' channels).
        std::function<void(const QModelIndex &, int)> rows = [&](const QModelIndex &parent, int depth) {
            for (int r = 0; r < qMin(model->rowCount(parent), 64); ++r)
                for (int c = 0; c < model->columnCount(parent); ++c) {
                    const QModelIndex index = model->index(r, c, parent);
                    add(QStringLiteral("row %1 column %2").arg(r).arg(c), index.data().toString());
                    add(QStringLiteral("row %1 column %2 tool tip").arg(r).arg(c),
                        index.data(Qt::ToolTipRole).toString());
                    if (depth < 1 && c == 0)
                        rows(index, depth + 1);
                }
        };
        rows(QModelIndex(), 0);
    }
    add(QStringLiteral("tool tip"), w->toolTip());
    if (w->isWindow())
        add(QStringLiteral("window title"), w->windowTitle());
    for (QAction *a : w->actions()) {
        add(QStringLiteral("action"), a->text());
        add(QStringLiteral("action tool tip"), a->toolTip());
    }
    return shown;
}

void showAndPaint(QWidget *w)
{
    w->resize(w->size().expandedTo(QSize(1280, 800)));
    w->show();
    QCoreApplication::processEvents();
    w->grab();
    QCoreApplication::processEvents();
}

// The program's dialogs and stand-alone panels, each made with no parent.
template <class T> QWidget *make()
{
    return new T(nullptr);
}
const QList<QPair<const char *, std::function<QWidget *()>>> &dialogs()
{
    static const QList<QPair<const char *, std::function<QWidget *()>>> all = {
        {"CLPRRealPlayConfigWidget", make<CLPRRealPlayConfigWidget>},
        {"CLprConfigDialog", make<CLprConfigDialog>},
        {"CLPRPlateAreaSetDialog", make<CLPRPlateAreaSetDialog>},
        {"CLPRConfig", make<CLPRConfig>},
        {"CFaceDetectSelectAreaConfig", make<CFaceDetectSelectAreaConfig>},
        {"CDeviceEditDlg", make<CDeviceEditDlg>},
        {"CAddGroupDlg", make<CAddGroupDlg>},
        {"CModifyDeviceIP", make<CModifyDeviceIP>},
        {"CShowDimenCode", make<CShowDimenCode>},
        {"CWizardDlg", make<CWizardDlg>},
        {"CAddViewProjectDlg", make<CAddViewProjectDlg>},
        {"CPointTourDialog", make<CPointTourDialog>},
        {"CPtzCtrlPanel", make<CPtzCtrlPanel>},
        {"CTourProjectConfig", make<CTourProjectConfig>},
        {"CDownloadByTimeFinishedDialog", make<CDownloadByTimeFinishedDialog>},
        {"CEditMapSources", make<CEditMapSources>},
        {"CLinkProjectConfig", make<CLinkProjectConfig>},
        {"CDSTSettingDlg", make<CDSTSettingDlg>},
        {"CDiskPartitionWidget", make<CDiskPartitionWidget>},
        {"CLightControlDialog", [] { return new CLightControlDialog(0, nullptr); }},
        {"CRebootDialog", make<CRebootDialog>},
        {"CAlarmPeriod", make<CAlarmPeriod>},
        {"CAreaSelect", make<CAreaSelect>},
        {"CWexAreaSelect", make<CWexAreaSelect>},
        {"CRemoteChannelDlg", make<CRemoteChannelDlg>},
        {"CRemoteNetSetDlg", make<CRemoteNetSetDlg>},
        {"CUserManagerAddGroup", make<CUserManagerAddGroup>},
        {"CUserManagerAddUser", make<CUserManagerAddUser>},
        {"CUserManagerDeleteGroup", make<CUserManagerDeleteGroup>},
        {"CUserManagerModifyPassword", make<CUserManagerModifyPassword>},
        {"CUserManagerModifyUser", make<CUserManagerModifyUser>},
        {"CUserAuthorityWidget", make<CUserAuthorityWidget>},
        {"CInputDialog", make<CInputDialog>},
        {"CDigiChannelCfgPanel", make<CDigiChannelCfgPanel>},
        {"CRemoteChannelCfgPanel", make<CRemoteChannelCfgPanel>},
        {"CMonitorToolBar", make<CMonitorToolBar>},
    };
    return all;
}
} // namespace

class TestShownLanguage : public QObject
{
    Q_OBJECT

    LanguageTexts m_texts;
    UncataloguedTexts m_uncatalogued; // asked after both catalogues
    QTranslator m_program;
    QTranslator m_qt;
    QStringList m_english;

    // Notes every English text of `top` and the widgets in it, visible or not (pages of stacks
    // and tabs not in front are shown when the operator turns to them).
    void check(const QString &page, QWidget *top)
    {
        QList<QWidget *> widgets = top->findChildren<QWidget *>();
        widgets.prepend(top);
        for (QWidget *w : std::as_const(widgets))
            for (const auto &[what, text] : shownTexts(w))
                if (!isDataText(text) && m_texts.isEnglish(text))
                    m_english << QStringLiteral("%1: %2 %3: \"%4\"").arg(page, widgetPath(w, top), what, text);
    }

    void checkText(const QString &what, const QString &text)
    {
        if (m_texts.isEnglish(text))
            m_english << QStringLiteral("%1: \"%2\"").arg(what, text);
    }

    // A text the language writes as it stands: a translation, or a source the language keeps.
    void checkWritten(const QString &what, const QString &text)
    {
        if (m_texts.isEnglish(text) || !m_texts.asItStands.contains(text))
            m_english << QStringLiteral("%1: \"%2\" (not translated)").arg(what, text);
    }

    // A message the program shows (toast or message box) is held by a translation file of the
    // language, apart from the numbers set into it.
    void checkMessage(const QString &what, const QString &text)
    {
        if (text.isEmpty()) {
            m_english << QStringLiteral("%1: no message").arg(what);
            return;
        }
        for (const QString &words : text.split(QRegularExpression(QStringLiteral("\\s*\\d+\\s*")), Qt::SkipEmptyParts))
            if (m_texts.isEnglish(words) || !m_texts.asItStands.contains(words))
                m_english << QStringLiteral("%1: \"%2\" (not translated)").arg(what, words);
    }

    void report()
    {
        m_english.removeDuplicates();
        m_english.sort();
        for (const QString &line : std::as_const(m_english))
            qWarning("English in %s: %s", qPrintable(kLanguage), qPrintable(line));
        const int found = int(m_english.size());
        m_english.clear();
        QVERIFY2(found == 0,
                 qPrintable(QStringLiteral("%1 English texts in %2 (listed above)").arg(found).arg(kLanguage)));
    }

private slots:
    void initTestCase()
    {
        m_texts = readLanguage(kLanguage);
        QVERIFY2(!m_texts.asItStands.isEmpty(), qPrintable(kLanguage));
        // The built translations beside the program (the language list offers what is there).
        const QString builtFolder = qEnvironmentVariable("KV_TOOLS_DIR") + QStringLiteral("/translations");
        QDir().mkpath(programFolder() + QStringLiteral("/translations"));
        for (const QString &file : QDir(builtFolder).entryList({QStringLiteral("*.qm")}, QDir::Files))
            QFile::link(builtFolder + QLatin1Char('/') + file,
                        programFolder() + QStringLiteral("/translations/") + file);
        // As the program does: its settings, then the translations, then the models and pages.
        CMainIni::loadData();
        const QString built = builtFolder + QLatin1Char('/') + kLanguage;
        QVERIFY2(m_program.load(built + QStringLiteral(".qm")), qPrintable(built));
        if (!m_qt.load(built + QStringLiteral("_Qt.qm")))
            qWarning("no Qt translation for %s", qPrintable(kLanguage));
        m_uncatalogued.install();
        QCoreApplication::installTranslator(&m_program);
        QCoreApplication::installTranslator(&m_qt);
        QVERIFY(ShellTestKit::installBuiltSkins());
        ShellTestKit::pointSearchAtLoopback(9);
        CSkin::load();
        qApp->setStyleSheet(CSkin::styleSheet());
        CModelManager::Instance();
        QVERIFY(CGlobalLogic::Instance()->userLogin(QStringLiteral("admin"), QString(), 0, "") == 1);
    }

    void cleanupTestCase()
    {
        CGlobalLogic::UnInstance();
        CFuncWidgetManager::UnInstance();
        CModelManager::UnInstance();
    }

    void pagesShowNoEnglish()
    {
        {
            CLoginDlg login;
            showAndPaint(&login);
            check(QStringLiteral("login"), &login);
            CAboutDialog about;
            showAndPaint(&about);
            check(QStringLiteral("about"), &about);
            CLunvikMainWidget window(nullptr, Qt::FramelessWindowHint, 0);
            showAndPaint(&window);
            check(QStringLiteral("main window"), &window);
        }
        CFuncWidgetManager *pages = CFuncWidgetManager::Instance();
        QList<QPointer<QWidget>> made;
        for (int id : {Monitor1, DeviceManager, PlayBack, FunctionPage::RecordSettings, Log, TourConfig,
                       FunctionPage::SystemConfig, AlarmInfo, DeviceConfig, AlarmConfig, UserManager, DesktopAlarmTip,
                       Backup, Decoder, BatchUpgrade, FunctionPage::Thessor, Map}) {
            QWidget *page = pages->createWidget(id);
            QVERIFY2(page, qPrintable(QString::number(id)));
            made << page;
            showAndPaint(page);
            check(QString::fromLatin1(page->metaObject()->className()), page);
        }
        for (int id = Monitor1; id <= Monitor4; ++id)
            pages->releaseLivePage(id);
        for (const QPointer<QWidget> &page : std::as_const(made))
            delete page.data();
        CFuncWidgetManager::UnInstance();
        report();
    }

    void dialogsShowNoEnglish()
    {
        for (const auto &[name, create] : dialogs()) {
            QPointer<QWidget> dialog = create();
            QVERIFY2(dialog, name);
            showAndPaint(dialog);
            check(QString::fromLatin1(name), dialog);
            delete dialog.data();
        }
        report();
    }

    // The record search forms' refusals, each brought about as the operator does and pressed.
    void searchMessagesInLanguage()
    {
        CGlobalLogic *logic = CGlobalLogic::Instance();
        Zabrel_DeviceGroupInfo group{};
        QVERIFY(QTest::qWaitFor([&] { return logic->getGroupInfo(0, &group) == 1; }, 20000));
        logic->loadLocalDevices();
        QVERIFY(logic->waitForLocalDevices(30000));
        const int recorder = logic->addDevice(0, 0, QStringLiteral("127.0.0.43"), 1, QString(), QStringLiteral("admin"),
                                              QString(), QStringLiteral("recorder"), 1, 40, 1);
        QVERIFY(recorder > 0);
        QStandardItem *item = nullptr;
        QVERIFY(QTest::qWaitFor(
            [&] { return (item = CModelManager::Instance()->findDeviceItem(PlaybackTree, recorder)); }, 10000));
        auto checkChannels = [&](int count) {
            for (int i = 0; i < item->rowCount(); ++i)
                item->child(i)->setCheckState(i < count ? Qt::Checked : Qt::Unchecked);
        };
        const QDateTime begin(QDate(2026, 12, 1), QTime(8, 0));
        struct Road
        {
            const char *what;
            bool downloading;
            int endHours;
            int mode;
            int channels;
        };
        const Road roads[] = {
            {"a download running", true, 1, 0, 1},
            {"end before begin", false, -1, 0, 1},
            {"two days in Time mode", false, 26, 1, 1},
            {"33 channels", false, 1, 0, 33},
            {"no channel", false, 1, 0, 0},
        };
        auto press = [&](CPlaybackSearchForm &form, const Road &road) {
            form.onChangeRecordPannelType(road.mode);
            form.beginEdit()->setDateTime(begin);
            form.endEdit()->setDateTime(begin.addSecs(road.endHours * 3600));
            checkChannels(road.channels);
            FancyMessageBox::instance()->setText(QString());
            QTest::mouseClick(form.searchButton(), Qt::LeftButton);
            return FancyMessageBox::instance()->text();
        };
        {
            CPlaybackSearchDevice device;
            showAndPaint(&device);
            bool downloading = false;
            connect(&device, &CPlaybackSearchDevice::isDownloading, this, [&](bool &flag) { flag = downloading; });
            for (const Road &road : roads) {
                downloading = road.downloading;
                checkMessage(QStringLiteral("device search, %1").arg(QLatin1String(road.what)), press(device, road));
            }
        }
        {
            CPlaybackSearchLocal local;
            showAndPaint(&local);
            for (const Road &road : roads)
                if (!road.downloading && road.channels <= 32)
                    checkMessage(QStringLiteral("local search, %1").arg(QLatin1String(road.what)), press(local, road));
        }
        logic->removeDevice(recorder);
        report();
    }

    // Texts the pages compose from what the library and the devices answer.
    void composedTextsNoEnglish()
    {
        for (int code : {1, 0, -1, -2, -3, -4, -5, -6, -7, -8, -10, -12, -13, -14, -15, -25, -27, -28, -99})
            checkText(QStringLiteral("result text %1").arg(code), CGlobalLogic::errorText(code));
        for (int code : {1, 0, -1, -2, -10008, -11804, -11805, -11806, -11807, -11808, -11809, -11810, -11811})
            checkText(QStringLiteral("upgrade result text %1").arg(code), CGlobalLogic::upgradeErrorText(code));
        for (int result : {0, 1})
            checkText(QStringLiteral("list answer %1").arg(result), LprRecordRules::listAnswerText(-1, result));
        const QDateTime now(QDate(2026, 12, 29), QTime(8, 30));
        for (int type = 0; type < 7; ++type) {
            // A sample's words, without the numbers set in between them.
            const QString sample = LprRecordRules::ledSample(type, QString(), now);
            for (const QString &words : sample.split(QRegularExpression(QStringLiteral("[\\d:]+")), Qt::SkipEmptyParts))
                checkText(QStringLiteral("LED sample %1").arg(type), words);
        }
        checkText(QStringLiteral("cloud name"), CModelManager::cloudNameTitle());
        // The page names that begin a configuration page's get and save toasts.
        for (int command = 0; command < DeviceConfig_CommandCount; ++command)
            for (bool save : {false, true})
                if (const QString name = configPageName(DeviceConfigCommand(command), save); !name.isEmpty())
                    checkWritten(QStringLiteral("%1 toast of command %2").arg(save ? "save" : "get").arg(command),
                                 name);
        // The refusals of the playback page's Open File and of the record disk page's OK.
        Zabrel_RecordInfo record{};
        for (const QString &path : {QStringLiteral("/tmp/") + QString(120, QLatin1Char('a')) + QStringLiteral(".avi"),
                                    QStringLiteral("rtsp://127.0.0.1/a.avi")})
            checkWritten(QStringLiteral("playback refusal"),
                         QCoreApplication::translate("CPlaybackWidget",
                                                     PlaybackPageRules::localFileRecord(path, &record).toUtf8()));
        for (const auto &[packet, alarm] : {std::pair{"5", "30"}, std::pair{"30", "5"}})
            checkWritten(QStringLiteral("record disk limit"),
                         QCoreApplication::translate("CThessorDiskSetWidget",
                                                     RecordDiskRules::checkStorageFields(QLatin1String(packet),
                                                                                         QLatin1String(alarm))
                                                         .toUtf8()));
        report();
    }

    // Every text the pages, dialogs and messages above looked up has an entry in a catalogue of
    // the language, however it reached translation (a text held in a variable among them).
    void lookupsHaveCatalogueEntries()
    {
        if (kLanguage != QLatin1String("English"))
            for (const QString &text : m_uncatalogued.found())
                m_english << QStringLiteral("no catalogue entry: %1").arg(text);
        report();
    }
};

QTEST_MAIN(TestShownLanguage)
#include "tst_shownlanguage.moc"
