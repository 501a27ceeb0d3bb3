// Every picture and every text the pages ask for is there. The main window and every function
// page are built against the real library, shown and painted in each built skin, the style
// sheets of all widgets are read, and the skin's list of missing pictures must stay empty.
// Meanwhile a translator records every text the widgets look up; each must be in the
// translation sources under the context it is looked up in. Also the live tool buttons show
// their caption when a skin lacks their picture, and the stock face avatars exist.

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QLayout>
#include <QTextDocument>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

#include "ProgramFolder.h"
#include "ShellTestKit.h"
#include "TsEntries.h"
#include "alarm/AiFaceImages.h"
#include "core/CGlobalLogic.h"
#include "core/CMainIni.h"
#include "core/FunctionPageId.h"
#include "devices/CModelManager.h"
#include "live/CVToolBtnPanel.h"
#include "playback/RecordListRules.h"
#include "shell/CAboutDialog.h"
#include "shell/CFuncWidgetManager.h"
#include "shell/CLoginDlg.h"
#include "shell/CLunvikMainWidget.h"
#include "shell/CMainTabBar.h"
#include "widgets/CSkin.h"

using namespace FunctionPage;

namespace {
void useTheme(const QString &theme)
{
    CMainIni::setTheme(theme);
    CSkin::load();
    qApp->setStyleSheet(CSkin::styleSheet());
    CSkin::clearMissingPictures();
}

void showAndPaint(QWidget *w)
{
    w->resize(w->size().expandedTo(QSize(1280, 800)));
    w->show();
    QCoreApplication::processEvents();
    w->grab();
}

// Remembers every (context, text) that is looked up and translates nothing.
class RecordingTranslator : public QTranslator
{
public:
    QSet<QPair<QString, QString>> asked;
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (context && source && *source)
            const_cast<RecordingTranslator *>(this)->asked.insert({QString::fromUtf8(context),
                                                                   QString::fromUtf8(source)});
        return QString();
    }
    bool isEmpty() const override { return false; }
};

// The (context, source) pairs of a translation source.
QSet<QPair<QString, QString>> readTs(const QString &path)
{
    QSet<QPair<QString, QString>> entries;
    for (const TsEntries::Entry &e : TsEntries::read(path))
        entries.insert({e.context, e.source});
    return entries;
}

void readAllStyleSheets()
{
    for (QWidget *w : QApplication::allWidgets())
        CSkin::notePictures(w->styleSheet());
}
} // namespace

// Stands in for the desktop's file opener.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl &url) { opened << url; }
};

class TestPageAssets : public QObject
{
    Q_OBJECT

    QString builtQm(const QString &language) const
    {
        return qEnvironmentVariable("KV_TOOLS_DIR") + QStringLiteral("/translations/") + language
               + QStringLiteral(".qm");
    }

private slots:
    void initTestCase()
    {
        QVERIFY(ShellTestKit::installBuiltSkins());
        ShellTestKit::pointSearchAtLoopback(9);
        CModelManager::Instance();
        QVERIFY(CGlobalLogic::Instance()->userLogin(QStringLiteral("admin"), QString(), 0, "") == 1);
    }

    void cleanupTestCase()
    {
        CGlobalLogic::UnInstance();
        CFuncWidgetManager::UnInstance();
        CModelManager::UnInstance();
    }

    void nothingMissing_data()
    {
        QTest::addColumn<QString>("theme");
        const QStringList themes = QDir(programFolder() + QStringLiteral("/skin"))
                                       .entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        QVERIFY(themes.contains(QStringLiteral("default")) && themes.contains(QStringLiteral("light")));
        for (const QString &theme : themes)
            QTest::newRow(qPrintable(theme)) << theme;
    }

    void nothingMissing()
    {
        QFETCH(QString, theme);
        useTheme(theme);
        RecordingTranslator texts;
        QCoreApplication::installTranslator(&texts);
        {
            CLoginDlg login;
            showAndPaint(&login);
            CAboutDialog about;
            showAndPaint(&about);
            CLunvikMainWidget window(nullptr, Qt::FramelessWindowHint, 0);
            showAndPaint(&window);
            CFuncWidgetManager *pages = CFuncWidgetManager::Instance();
            // The pages stand alone here (the program's window owns them): the test deletes them,
            // so that none (the record-plan page's status thread) runs on into the program's exit.
            QList<QPointer<QWidget>> made;
            for (int id : {Monitor1, DeviceManager, PlayBack, FunctionPage::RecordSettings, Log, TourConfig,
                           SystemConfig, AlarmInfo, DeviceConfig, AlarmConfig, UserManager, DesktopAlarmTip, Backup,
                           Decoder, BatchUpgrade, FunctionPage::Thessor, Map}) {
                QWidget *page = pages->createWidget(id);
                QVERIFY2(page, qPrintable(QString::number(id)));
                made << page;
                showAndPaint(page);
            }
            // The time download's progress icon steps through every picture of its span.
            for (int position = 0; position <= 1000; position += 5)
                CSkin::picture(RecordListRules::timeDownloadIcon(position, 1000, 1000));
            readAllStyleSheets();
            for (int id = Monitor1; id <= Monitor4; ++id)
                pages->releaseLivePage(id);
            for (const QPointer<QWidget> &page : std::as_const(made))
                delete page.data();
        }
        CFuncWidgetManager::UnInstance();
        QCoreApplication::removeTranslator(&texts);
        QVERIFY2(CSkin::missingPictures().isEmpty(), qPrintable(CSkin::missingPictures().join(QLatin1Char('\n'))));

        // Texts of our own contexts (Qt's own start with Q and are not in the sources).
        const auto known = readTs(QStringLiteral(KV_TRANSLATIONS_DIR "/English.ts"));
        QSet<QString> contexts;
        for (const auto &e : known)
            contexts.insert(e.first);
        QStringList notFound;
        for (const auto &e : texts.asked) {
            if (!contexts.contains(e.first) && e.first.startsWith(QLatin1Char('Q')))
                continue;
            if (!known.contains(e))
                notFound << e.first + QStringLiteral(": ") + e.second;
        }
        notFound.sort();
        for (const QString &missing : notFound)
            qWarning("not in the translation sources: %s", qPrintable(missing));
        QVERIFY2(notFound.isEmpty(), "texts not in the translation sources (listed above)");
    }

    // A skin without the live tool pictures: the buttons say what they do.
    void liveButtonsFallBackToText()
    {
        CMainIni::setTheme(QStringLiteral("no-such-skin"));
        CSkin::load();
        CVToolBtnPanel panel(QList<int>{1, 4}, false);
        const QList<QToolButton *> buttons = panel.findChildren<QToolButton *>(QStringLiteral("VToolBtn"));
        QCOMPARE(buttons.size(), 6); // two counts, "more", maximise, save view, tour
        for (QToolButton *b : buttons) {
            QVERIFY2(!b->text().isEmpty(), qPrintable(b->toolTip()));
            QVERIFY(b->icon().isNull());
        }
        useTheme(QStringLiteral("default"));
        CVToolBtnPanel drawn(QList<int>{1, 4}, false);
        for (QToolButton *b : drawn.findChildren<QToolButton *>(QStringLiteral("VToolBtn"))) {
            QVERIFY2(b->text().isEmpty(), qPrintable(b->toolTip()));
            QVERIFY(!b->icon().isNull());
        }
        QCOMPARE(CSkin::missingPictures(), QStringList());
    }

    // The about box shows every text whole in every language: each label is at least as wide
    // (tags: as high, since they wrap) as its text needs, and inside the dialog.
    void aboutTextsWhole_data()
    {
        QTest::addColumn<QString>("language");
        for (const char *language : {"English", "SimpChinese", "TradChinese", "Russian", "Portugues(Br)"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }

    void aboutTextsWhole()
    {
        QFETCH(QString, language);
        QFile::copy(qEnvironmentVariable("KV_TOOLS_DIR") + QStringLiteral("/version.txt"),
                    programFolder() + QStringLiteral("/version.txt"));
        QTranslator translator;
        QVERIFY(translator.load(builtQm(language)));
        QCoreApplication::installTranslator(&translator);
        useTheme(QStringLiteral("default"));
        CAboutDialog about;
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        about.layout()->activate();
        const QList<QLabel *> labels = about.findChildren<QLabel *>();
        QVERIFY(labels.size() >= 11);
        for (QLabel *label : labels) {
            if (label->isHidden() || label->objectName() == QLatin1String("labelLogo"))
                continue;
            QTextDocument doc;
            doc.setDefaultFont(label->font());
            if (label->textFormat() == Qt::RichText)
                doc.setHtml(label->text());
            else
                doc.setPlainText(label->text());
            const QString text = doc.toPlainText();
            QVERIFY2(!text.isEmpty(), qPrintable(label->objectName()));
            const QRect inside = QRect(QPoint(0, 0), about.size());
            QVERIFY2(inside.contains(label->geometry()), qPrintable(label->objectName()));
            if (label->wordWrap())
                QVERIFY2(label->height() >= label->heightForWidth(label->width()), qPrintable(text));
            else
                QVERIFY2(label->width() >= label->fontMetrics().horizontalAdvance(text), qPrintable(text));
        }
        QCoreApplication::removeTranslator(&translator);
    }

    // In simplified Chinese the title bar's help button opens the help document that the build
    // put beside the program: a PDF of several pages with pictures.
    void helpButtonOpensTheHelpDocument()
    {
        QTranslator translator;
        QVERIFY(translator.load(builtQm(QStringLiteral("SimpChinese"))));
        QCoreApplication::installTranslator(&translator);
        CMainIni::setLanguage(QStringLiteral("SimpChinese"));
        useTheme(QStringLiteral("default"));
        UrlRecorder desktop;
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &desktop, "open");
        {
            CLunvikMainWidget window(nullptr, Qt::FramelessWindowHint, 0);
            window.show();
            QToolButton *help = nullptr;
            for (QToolButton *b : window.tabBar()->findChildren<QToolButton *>(QStringLiteral("BtnSkin")))
                if (b->toolTip() == CMainTabBar::tr("Help"))
                    help = b;
            QVERIFY(help);
            QTest::mouseClick(help, Qt::LeftButton);
        }
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        CMainIni::setLanguage(QStringLiteral("English"));
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(desktop.opened.size(), 1);
        const QFileInfo opened(desktop.opened.first().toLocalFile());
        QCOMPARE(opened.absolutePath(), programFolder());
        QCOMPARE(opened.fileName(), QStringLiteral("Lunvik帮助文档.pdf"));
        QFile pdf(qEnvironmentVariable("KV_TOOLS_DIR") + QLatin1Char('/') + opened.fileName());
        QVERIFY2(pdf.open(QIODevice::ReadOnly), qPrintable(pdf.fileName()));
        const QByteArray bytes = pdf.readAll();
        QVERIFY(bytes.startsWith("%PDF-"));
        QVERIFY2(bytes.count("/Type /Page") - bytes.count("/Type /Pages") >= 3, "fewer than three pages");
        QVERIFY2(bytes.count("/Subtype /Image") >= 8, "fewer than eight pictures");
    }

    // The sixteen stock avatars (male, glasses, smiling, hat) are supplied beside the program.
    void faceAvatars()
    {
        const QString built = qEnvironmentVariable("KV_TOOLS_DIR") + QStringLiteral("/face/");
        for (int bits = 0; bits < 16; ++bits) {
            Zabrel_AIFaceInfo_CV_Face face{};
            face.CV_Attribute_male = (bits >> 3) & 1;
            face.CV_Attribute_glasses = (bits >> 2) & 1;
            face.CV_Attribute_smiling = (bits >> 1) & 1;
            face.CV_Attribute_hat = bits & 1;
            const QString name = QFileInfo(AiFaceImages::avatarFile(face)).fileName();
            QImageReader reader(built + name);
            QVERIFY2(reader.canRead(), qPrintable(name));
            QCOMPARE(reader.size(), QSize(75, 75));
        }
    }
};

QTEST_MAIN(TestPageAssets)
#include "tst_pageassets.moc"
