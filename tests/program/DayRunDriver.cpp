#include "DayRunDriver.h"

#include <cstdio>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QThread>
#include <QToolButton>
#include <QtTest>

#include "DayRunScenarios.h"
#include "StartupWatch.h"
#include "UncataloguedTexts.h"
#include "core/CMainIni.h"

void DayRunDriver::start(const QString &scenario)
{
    // Owned by the application: it goes with it.
    auto *driver = new DayRunDriver(scenario);
    driver->setParent(QCoreApplication::instance());
}

DayRunDriver::DayRunDriver(const QString &scenario)
    : m_scenario(scenario)
    , m_uncatalogued(new UncataloguedTexts)
{
    // Installed before the program installs its catalogues, so it is asked after them.
    m_uncatalogued->setParent(this);
    m_uncatalogued->install();
    StartupWatch::start(this);
    m_poll.setInterval(50);
    connect(&m_poll, &QTimer::timeout, this, &DayRunDriver::poll);
    m_poll.start();
}

void DayRunDriver::poll()
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (!top->isVisible())
            continue;
        if (top->objectName() == QLatin1String("LoginDlg") && !m_loginPressed) {
            auto *user = top->findChild<QLineEdit *>(QStringLiteral("UserName"));
            auto *password = top->findChild<QLineEdit *>(QStringLiteral("Password"));
            QToolButton *login = nullptr;
            for (QToolButton *b : top->findChildren<QToolButton *>())
                if (b->text() == QCoreApplication::translate("CLoginDlg", "Login"))
                    login = b;
            if (!user || !password || !login)
                continue;
            user->setText(QStringLiteral("admin"));
            password->clear();
            m_loginPressed = true;
            std::printf("kvdayrun: logging in as admin\n");
            std::fflush(stdout);
            QTest::mouseClick(login, Qt::LeftButton);
            return;
        }
        // The scenario starts in the program's own event loop, after start-up has done
        // everything it does before it (saved layout, automatic tour, wizard).
        if (top->objectName() == QLatin1String("MainWindow") && QThread::currentThread()->loopLevel() == 1) {
            m_poll.stop();
            QTimer::singleShot(0, this, &DayRunDriver::runScenario);
            return;
        }
    }
}

void DayRunDriver::runScenario()
{
    std::printf("kvdayrun: main window is up, scenario %s\n", qPrintable(m_scenario));
    std::fflush(stdout);
    DayRunScenarios scenarios;
    QStringList args{QStringLiteral("kvdayrun"), m_scenario};
    // A run that no test process waits for (one started again by another program) leaves its
    // outcome in files: the Qt Test log in <result>.log and the number of failures in <result>.
    const QString result = qEnvironmentVariable("KV_DAYRUN_RESULT");
    if (!result.isEmpty()) {
        // Qt Test ends the process at once when it cannot open its log (the test that waited
        // for it gave up and removed the folder): the program ends through its own shut-down.
        if (!QFileInfo(QFileInfo(result).absolutePath()).isDir()) {
            std::printf("kvdayrun: the folder of %s is gone, ending\n", qPrintable(result));
            std::fflush(stdout);
            QCoreApplication::exit(1);
            return;
        }
        args << QStringLiteral("-o") << result + QStringLiteral(".log,txt");
    }
    const int failed = QTest::qExec(&scenarios, args) + reportUncatalogued();
    std::fflush(stdout);
    if (!result.isEmpty()) {
        QFile file(result);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(QByteArray::number(failed));
    }
    if (failed == 0 && scenarios.endsByItself()) {
        std::printf("kvdayrun: the program is to end by itself now\n");
        std::fflush(stdout);
        return;
    }
    QCoreApplication::exit(failed == 0 ? 0 : 1);
}

int DayRunDriver::reportUncatalogued() const
{
    const QString language = CMainIni::getLanguage();
    if (language == QLatin1String("English"))
        return 0;
    const QStringList missed = m_uncatalogued->found();
    for (const QString &text : missed)
        std::printf("kvdayrun: no catalogue entry in %s: %s\n", qPrintable(language), qPrintable(text));
    std::fflush(stdout);
    return int(missed.size());
}
