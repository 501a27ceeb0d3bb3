// The main program's diagnostics go through its logging categories: a device that comes online
// and the lighting page's status polling write no debug line with the default rules, and with
// "lunvik.*.debug=true" the same steps write their lines under the program's categories.

#include <QLoggingCategory>
#include <QtTest>

#include "DeviceTestKit.h"
#include "config/CBallastSetWidget.h"

namespace {
struct Line
{
    QtMsgType type;
    QString category;
    QString text;
};
QList<Line> g_lines;
QtMessageHandler g_previous = nullptr;

void keep(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    g_lines.append({type, QString::fromLatin1(context.category ? context.category : ""), text});
    if (type != QtDebugMsg && g_previous)
        g_previous(type, context, text);
}

QStringList debugLines()
{
    QStringList found;
    for (const Line &l : std::as_const(g_lines))
        if (l.type == QtDebugMsg)
            found << l.category + QStringLiteral(": ") + l.text;
    return found;
}
} // namespace

class TestProgramLog : public QObject
{
    Q_OBJECT
    DeviceTestKit kit;

    // Brings emulated device index online and polls the lighting page once on and off.
    void connectAndPoll(int index)
    {
        const long device = kit.addEmulated(index, QStringLiteral("log %1").arg(index));
        QVERIFY(device > 0);
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                Zabrel_DeviceInfo info;
                Zabrel_DeviceInfo::init(&info);
                return kit.logic()->getDeviceInfo(device, &info) > 0 && info.LoginStatus >= 1;
            }(),
            30000);
        QTest::qWait(200); // the model manager's connected event arrives through the event loop
        CBallastSetWidget lighting;
        lighting.updateBallastStatusThread(true);
        lighting.updateBallastStatusThread(false);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(kit.start(2, 1));
        g_previous = qInstallMessageHandler(keep);
    }

    void cleanupTestCase()
    {
        qInstallMessageHandler(g_previous);
        QLoggingCategory::setFilterRules(QString());
        DeviceTestKit::stop();
    }

    void quietByDefault()
    {
        g_lines.clear();
        connectAndPoll(0);
        QVERIFY2(debugLines().isEmpty(), qPrintable(debugLines().join(QLatin1Char('\n'))));
    }

    void debugLinesUnderTheirCategories()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("lunvik.*.debug=true"));
        g_lines.clear();
        connectAndPoll(1);
        QLoggingCategory::setFilterRules(QString());
        const QStringList lines = debugLines();
        auto has = [&](const QString &start) {
            return std::any_of(lines.begin(), lines.end(), [&](const QString &l) { return l.startsWith(start); });
        };
        QVERIFY2(has(QStringLiteral("lunvik.devices: CModelManager::onDeviceConnected")),
                 qPrintable(lines.join(QLatin1Char('\n'))));
        QVERIFY2(has(QStringLiteral("lunvik.config: StartBallastStatusThread")),
                 qPrintable(lines.join(QLatin1Char('\n'))));
        QVERIFY2(has(QStringLiteral("lunvik.config: StopBallastStatusThread")),
                 qPrintable(lines.join(QLatin1Char('\n'))));
        for (const QString &l : lines)
            QVERIFY2(l.startsWith(QStringLiteral("lunvik.")) || l.startsWith(QStringLiteral("kovalin."))
                         || l.startsWith(QStringLiteral("qt.")),
                     qPrintable(l));
    }
};

QTEST_MAIN(TestProgramLog)
#include "tst_programlog.moc"
