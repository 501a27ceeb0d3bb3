// The scenarios of the operator's day under the run command (scripts/run.sh), which starts its
// own emulator beside the program and starts the program again when it asks for a restart (the
// scenario class is declared in DayRunScenarios.h).

#include <cstdio>

#include <QDir>
#include <QFile>
#include <QToolButton>
#include <QtTest>

#include <unistd.h>

#include "DayRunChecks.h"
#include "DayRunScenarios.h"
#include "ProgramFolder.h"
#include "core/CMainIni.h"
#include "live/CRealPlayWidget.h"
#include "pagekit/ConfigFileDialogs.h"
#include "widgets/CMessageBox.h"

using namespace DayRunChecks;

namespace {
void note(const QString &text)
{
    std::printf("kvdayrun: %s\n", qPrintable(text));
    std::fflush(stdout);
}

// The device emulator that the run command started beside this program: the process named
// "zvemu" whose parent is this program's parent; 0 when there is none.
qint64 runCommandEmulator()
{
    const QByteArray parent = QByteArray::number(qint64(getppid()));
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        if (!number)
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // "pid (name) state ppid ...": the name may hold spaces, so it is read up to the last ')'.
        const QByteArray line = stat.readAll();
        const int open = line.indexOf('(');
        const int close = line.lastIndexOf(')');
        if (open < 0 || close < open)
            continue;
        const QList<QByteArray> rest = line.mid(close + 2).split(' ');
        if (line.mid(open + 1, close - open - 1) == "zvemu" && rest.size() > 1 && rest[1] == parent)
            return pid;
    }
    return 0;
}
} // namespace

// The first run notes the run command's emulator, backs the data up, changes it and presses
// Recovery; the program ends for the restore program and hands its restart to the run command.
// The run started again finds the backup's state, the same emulator and its four devices online.
void DayRunScenarios::recoveryUnderRunCommand()
{
    const QString marker = programFolder() + QStringLiteral("/recovery-asked");
    QFile mark(marker);
    if (mark.exists()) {
        QVERIFY(mark.open(QIODevice::ReadOnly));
        QCOMPARE(runCommandEmulator(), mark.readAll().toLongLong());
        recoveredStateIsBack();
        if (QTest::currentTestFailed())
            return;
        for (long id = 1; id <= 4; ++id)
            QTRY_VERIFY_WITH_TIMEOUT(deviceOnline(id), kOnlineMs);
        note(QStringLiteral("recovered beside the same emulator with the devices online"));
        return;
    }
    const qint64 emulator = runCommandEmulator();
    QVERIFY2(emulator > 0, "the run command's emulator is not beside the program");
    QVERIFY(mark.open(QIODevice::WriteOnly));
    mark.write(QByteArray::number(emulator));
    mark.close();
    QToolButton *recovery = nullptr;
    backUpAndChange(&recovery);
    QVERIFY(recovery);
    CMessageBox::setPromptHook(pressYes);
    m_endsByItself = true;
    note(QStringLiteral("Recovery pressed, the program restarts"));
    QTest::mouseClick(recovery, Qt::LeftButton);
    ConfigFileDialogs::setHooks(nullptr, nullptr);
}

// With "Resume the last preview status" on, the first run opens four cells, backs the data up and
// presses Recovery; the run started again by the run command shows the four cells playing.
void DayRunScenarios::recoveryKeepsLiveLayout()
{
    const QString marker = programFolder() + QStringLiteral("/recovery-asked");
    if (QFile::exists(marker)) {
        CRealPlayWidget *page = livePage(0);
        QVERIFY2(page, "the first live page is not open after the restart");
        QTRY_VERIFY(page->isVisible());
        QCOMPARE(page->windowMode(), 4);
        QTRY_COMPARE_WITH_TIMEOUT(playingWindows(page->windowBase(), 4), 4, kOnlineMs);
        note(QStringLiteral("the four cells are back after Recovery"));
        return;
    }
    QFile mark(marker);
    QVERIFY(mark.open(QIODevice::WriteOnly));
    mark.close();
    CMainIni::writeIniKeys(userIni(), {{QStringLiteral("Monitor/ResumePreview"), true}});
    pressHomeTile(QStringLiteral("Monitor"));
    CRealPlayWidget *page = livePage(0);
    QVERIFY(page);
    QTRY_VERIFY(page->isVisible());
    QCOMPARE(page->windowMode(), 4);
    openByDoubleClick(page, {{1, 0}, {1, 1}, {1, 2}, {1, 3}});
    QToolButton *recovery = nullptr;
    backUpAndChange(&recovery);
    QVERIFY(recovery);
    CMessageBox::setPromptHook(pressYes);
    m_endsByItself = true;
    note(QStringLiteral("four cells open, Recovery pressed, the program restarts"));
    QTest::mouseClick(recovery, Qt::LeftButton);
    ConfigFileDialogs::setHooks(nullptr, nullptr);
}
