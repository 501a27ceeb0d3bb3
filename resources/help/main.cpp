// kvhelpgen: writes the operator's help document of one language as a PDF beside the programs.
// Usage: kvhelpgen <program folder> <language>
// The pictures are the program's own pages, built against the real library in a scratch
// program folder with the built skin and the language's translation, and painted offscreen.

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTranslator>
#include <QUrl>
#include <cstdio>

#include "HelpText.h"
#include "core/CGlobalLogic.h"
#include "core/CMainIni.h"
#include "core/FunctionPageId.h"
#include "devicemanager/CDeviceEditDlg.h"
#include "devices/CModelManager.h"
#include "shell/CFuncWidgetManager.h"
#include "shell/CLoginDlg.h"
#include "shell/CLunvikMainWidget.h"
#include "widgets/CSkin.h"

namespace {

// Runs the event loop for the given time, so that layouts, timers and queued updates can finish.
// The whole time is always spent, even when nothing is pending.
void settle(int ms = 300)
{
    for (QDeadlineTimer t(ms); !t.hasExpired();)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// A default QSize is invalid and leaves the widget at its own size. The widget is shown before the
// grab so that its show handling and layout have run; the returned image is a copy and stays valid
// after the widget is gone.
QImage picture(QWidget *w, const QSize &size = QSize())
{
    if (size.isValid())
        w->resize(size);
    w->show();
    settle();
    const QImage image = w->grab().toImage();
    w->hide();
    return image;
}

// An id for which the manager creates no widget gives a null image. The page is only hidden
// afterwards, not deleted here.
QImage pagePicture(int id)
{
    QWidget *page = CFuncWidgetManager::Instance()->createWidget(id);
    return page ? picture(page, QSize(1280, 760)) : QImage();
}

QImage render(HelpText::Picture which)
{
    using P = HelpText::Picture;
    switch (which) {
    // The dialogs are locals: they live just long enough for picture() to grab them.
    case P::Login: {
        CLoginDlg login;
        return picture(&login);
    }
    case P::Home: {
        CLunvikMainWidget window(nullptr, Qt::FramelessWindowHint, 0);
        return picture(&window, QSize(1280, 800));
    }
    case P::AddDevice: {
        CDeviceEditDlg dialog;
        return picture(&dialog);
    }
    case P::DeviceManager:
        return pagePicture(FunctionPage::DeviceManager);
    case P::Live:
        return pagePicture(FunctionPage::Monitor1);
    case P::Playback:
        return pagePicture(FunctionPage::PlayBack);
    case P::RecordPlan:
        return pagePicture(FunctionPage::RecordSettings);
    case P::DeviceConfig:
        return pagePicture(FunctionPage::DeviceConfig);
    case P::AlarmConfig:
        return pagePicture(FunctionPage::AlarmConfig);
    case P::AlarmList:
        return pagePicture(FunctionPage::AlarmInfo);
    }
    // Reached only by a value outside the enumeration, since each enumerator returns above.
    return QImage();
}

QString html(const HelpText::Document &doc)
{
    // Both texts go in with a single arg() call, so a "%2" inside the title would not be taken for
    // a placeholder. Escaping keeps "<" and "&" in the texts from being read as markup.
    QString out = QStringLiteral("<h1 align=\"center\">%1</h1><p>%2</p>")
                      .arg(doc.title.toHtmlEscaped(), doc.intro.toHtmlEscaped());
    for (int i = 0; i < doc.sections.size(); ++i) {
        const HelpText::Section &s = doc.sections[i];
        out += QStringLiteral("<h2>%1</h2>").arg(s.title.toHtmlEscaped());
        // A body "a\nb" becomes two paragraphs; one without a line break becomes a single
        // paragraph.
        for (const QString &paragraph : s.body.split(QLatin1Char('\n')))
            out += QStringLiteral("<p>%1</p>").arg(paragraph.toHtmlEscaped());
        // The name is the section's index, and main() registers the images under the same names:
        // "picture:0" belongs to the first section. The two places must change together.
        out += QStringLiteral("<p align=\"center\"><img src=\"picture:%1\" width=\"560\"></p>").arg(i);
    }
    return out;
}

} // namespace

int main(int argc, char **argv)
{
    // The program name and two arguments make 3. Wrong usage returns 2, the failures further down
    // return 1.
    if (argc != 3) {
        std::fprintf(stderr, "usage: kvhelpgen <program folder> <language>\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    const QString language = QString::fromLocal8Bit(argv[2]);
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return 1;
    // Both variables are set before the QApplication exists, because Qt chooses its platform
    // plugin while constructing it; "offscreen" needs no display.
    qputenv("LUNVIK_HOME", QFile::encodeName(scratch.path()));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Lunvik"));

    const HelpText::Document doc = HelpText::forLanguage(language);
    QTranslator translator;
    // Both the text and the translation must be there. The first test spares the load when the
    // language has no help text.
    if (doc.title.isEmpty()
        || !translator.load(out + QStringLiteral("/translations/") + language + QStringLiteral(".qm"))) {
        std::fprintf(stderr, "kvhelpgen: no help text or translation for %s\n", argv[2]);
        return 1;
    }
    // Installed before the first page is built, since widgets commonly fetch their captions while
    // being constructed.
    QCoreApplication::installTranslator(&translator);
    // Makes an entry "skin" in the scratch folder that points to the built skin, so nothing is
    // copied. It has to exist before the skin is loaded below.
    if (!QFile::link(out + QStringLiteral("/skin"), scratch.path() + QStringLiteral("/skin"))) {
        std::fprintf(stderr, "kvhelpgen: no skins in %s\n", argv[1]);
        return 1;
    }
    // Language and theme are set before the skin is loaded and before a page is created.
    CMainIni::setLanguage(language);
    CMainIni::setTheme(QStringLiteral("default"));
    CSkin::load();
    app.setStyleSheet(CSkin::styleSheet());
    CModelManager::Instance();
    // Only the result 1 counts as logged in. The log-in comes before the pictures are taken, so
    // the pages are built in a logged-in state.
    if (CGlobalLogic::Instance()->userLogin(QStringLiteral("admin"), QString(), 0, "") != 1) {
        std::fprintf(stderr, "kvhelpgen: log-in failed\n");
        return 1;
    }

    QTextDocument text;
    QFont font(QStringLiteral("WenQuanYi Micro Hei"));
    font.setPointSize(11);
    text.setDefaultFont(font);
    // The images are registered before setHtml() below, so that the "picture:" names can be
    // resolved from the document's own resources without any loading from outside.
    for (int i = 0; i < doc.sections.size(); ++i)
        text.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("picture:%1").arg(i)),
                         render(doc.sections[i].picture));
    text.setHtml(html(doc));

    // The file name is the translated caption. The translator is asked directly, and it gives an
    // empty string, not the English text, when it has no entry, so the language file must contain
    // this one.
    const QString file = out + QLatin1Char('/') + translator.translate("CMainTabBar", "Lunvik help document")
                         + QStringLiteral(".pdf");
    {
        // The inner scope destroys the writer, which completes the PDF before its size is tested
        // below.
        QPdfWriter pdf(file);
        pdf.setTitle(doc.title);
        pdf.setCreator(QStringLiteral("Lunvik"));
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        text.print(&pdf);
    }
    // Released in the reverse of the order in which main() first uses them: the pages, then the
    // logic, then the models.
    CFuncWidgetManager::UnInstance();
    CGlobalLogic::UnInstance();
    CModelManager::UnInstance();
    // A file that was never created also reports size 0, so one test covers both a failed open and
    // an empty result.
    if (QFileInfo(file).size() == 0) {
        std::fprintf(stderr, "kvhelpgen: cannot write %s\n", qPrintable(file));
        return 1;
    }
    return 0;
}
