#include <QtTest>

#include "cloudclient.h"
#include "zabrel_client.h"

// The two shared libraries load and answer through their exported entry points.
class tst_smoke : public QObject
{
    Q_OBJECT
private slots:
    void librariesExportTheirEntryPoints()
    {
        QCOMPARE(Zabrel_Client_CheckBrimvale(nullptr), -1);
        QCOMPARE(TernCloudClient_Init(nullptr, 15010, 5000), -100);
        QVERIFY(!qgetenv("LUNVIK_HOME").isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_smoke)
#include "tst_smoke.moc"
