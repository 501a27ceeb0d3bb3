// The recycled output pictures of the player and the fish-eye view: a buffer is written again
// only after the last image that shares it is gone, wherever that image was dropped.
#include <QtTest>

#include <QThread>

#include "RecycledImages.h"

class tst_recycledimages : public QObject
{
    Q_OBJECT

private slots:
    void aBufferComesBackOnlyWhenNothingHoldsIt()
    {
        RecycledImages pool(2);
        QVERIFY(pool.take(0, 10).isNull());
        QImage first = pool.take(64, 32);
        QCOMPARE(first.size(), QSize(64, 32));
        QCOMPARE(first.format(), QImage::Format_RGB32);
        const uchar *buffer = first.constBits();
        first.fill(Qt::red);
        first.scanLine(0); // the only reference: written in place
        QCOMPARE(first.constBits(), buffer);

        QImage shown = first; // the window keeps a copy
        first = QImage();
        QImage second = pool.take(64, 32);
        QVERIFY(second.constBits() != buffer); // still shown: a fresh one
        QCOMPARE(shown.pixel(3, 3), QColor(Qt::red).rgb());

        // The window drops it on its own thread: the buffer comes back.
        QThread *window = QThread::create([held = std::move(shown)]() mutable { held = QImage(); });
        window->start();
        QVERIFY(window->wait(10000));
        delete window;
        QCOMPARE(pool.take(64, 32).constBits(), buffer);
    }

    void aShownBufferOutlivesThePool()
    {
        QImage shown;
        {
            RecycledImages pool;
            shown = pool.take(16, 16);
            shown.fill(Qt::blue);
        }
        QCOMPARE(shown.pixel(8, 8), QColor(Qt::blue).rgb());
    }
};

QTEST_GUILESS_MAIN(tst_recycledimages)
#include "tst_recycledimages.moc"
