// The OpenGL test asked from a library thread while the GUI thread is too busy to answer within
// the test's wait: nothing is cached then, and the GUI's answer, when it comes, is the one kept.
// Offscreen the answer is usually "no"; the _gl run (Mesa on an X display) answers "yes".

#include <QtTest>

#include <thread>

#include "CDataCenter.h"
#include "COpenGLThread.h"
#include "FennowGl.h"

class tst_opengltest : public QObject
{
    Q_OBJECT

private slots:
    void answerOfABusyGuiIsKeptWhenItComes()
    {
        const int truth = COpenGLThread::versionSupported(FennowGl::shadingLanguageVersion().c_str()) ? 1 : 0;
        CDataCenter *data = CDataCenter::instance();
        data->setOpenGLSupport(-1);
        std::thread worker([] { COpenGLThread::testIntoFlag(); });
        // The GUI thread is busy past the test's wait for it (a long page build, say).
        QThread::msleep(2600);
        worker.join();
        QCOMPARE(data->openGLSupport(), -1); // not known yet, so nothing is cached
        QTRY_COMPARE(data->openGLSupport(), truth);
        // Known now: a later ask answers at once from the flag.
        std::thread again([] { COpenGLThread::testIntoFlag(); });
        again.join();
        QCOMPARE(data->openGLSupport(), truth);
    }
};

QTEST_MAIN(tst_opengltest)
#include "tst_opengltest.moc"
