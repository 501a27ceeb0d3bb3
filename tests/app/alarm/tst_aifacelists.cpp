#include <QtTest>

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <cstring>
#include <memory>
#include <vector>

#include "DeviceTestKit.h"
#include "alarm/AiFaceImages.h"
#include "alarm/CAIFaceTipWidget.h"
#include "alarm/CAiFaceLeftInfoWidget.h"
#include "alarm/CAiFaceRightInfoWidget.h"

namespace {
Zabrel_AIFaceInfo_CV_Face face(int left, int top, int right, int bottom, int age, int male = 0, int glasses = 0)
{
    Zabrel_AIFaceInfo_CV_Face f{};
    f.CV_Rect_left = left;
    f.CV_Rect_top = top;
    f.CV_Rect_right = right;
    f.CV_Rect_bottom = bottom;
    f.CV_Attribute_age = age;
    f.CV_Attribute_male = male;
    f.CV_Attribute_glasses = glasses;
    return f;
}

// A picture whose pixel (x, y) is blue x, green y, red 7.
std::vector<unsigned char> picture(int width, int height)
{
    std::vector<unsigned char> bgr(size_t(width) * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            unsigned char *p = &bgr[(size_t(y) * width + x) * 3];
            p[0] = uchar(x);
            p[1] = uchar(y);
            p[2] = 7;
        }
    return bgr;
}

QStringList texts(const QListWidget *list, bool visibleOnly = false)
{
    QStringList t;
    for (int i = 0; i < list->count(); ++i)
        if (!visibleOnly || !list->item(i)->isHidden())
            t << list->item(i)->text();
    return t;
}
} // namespace

// The face lists fed through their feed thread and the facade, the cut-out files, and the
// fading face tip.
class tst_aifacelists : public QObject
{
    Q_OBJECT

    DeviceTestKit kit;
    std::vector<Zabrel_AIFaceInfo_CV_Face> batch = std::vector<Zabrel_AIFaceInfo_CV_Face>(30);

private slots:
    void initTestCase()
    {
        QVERIFY(kit.start(0));
        QVERIFY(QDir().mkpath(DeviceTestKit::logic()->getCapturePath()));
        QVERIFY(QDir().mkpath(programFolder() + QStringLiteral("/face")));
        QImage avatar(20, 20, QImage::Format_RGB32);
        avatar.fill(Qt::green);
        QVERIFY(avatar.save(programFolder() + QStringLiteral("/face/1100.png")));
    }

    void cleanupTestCase() { DeviceTestKit::stop(); }

    void cutOut_data()
    {
        QTest::addColumn<QRect>("rect"); // left, top, right, bottom as x, y, width, height
        QTest::addColumn<QSize>("size");
        QTest::newRow("103 wide gives 100") << QRect(10, 20, 103, 30) << QSize(100, 30);
        QTest::newRow("a multiple of 4 stays") << QRect(0, 0, 48, 8) << QSize(48, 8);
        QTest::newRow("clipped to the picture") << QRect(180, 90, 40, 40) << QSize(20, 30);
        QTest::newRow("narrower than 4") << QRect(0, 0, 3, 10) << QSize(0, 0);
        QTest::newRow("outside the picture") << QRect(300, 0, 20, 20) << QSize(0, 0);
    }
    void cutOut()
    {
        QFETCH(QRect, rect);
        QFETCH(QSize, size);
        const std::vector<unsigned char> bgr = picture(200, 120);
        const auto f = face(rect.x(), rect.y(), rect.x() + rect.width(), rect.y() + rect.height(), 30);
        const QImage image = AiFaceImages::cutOut(f, bgr.data(), 200, 120);
        QCOMPARE(image.size(), size);
        if (!size.isEmpty()) {
            // The colours of the picture: red 7, green the row, blue the column.
            QCOMPARE(image.pixelColor(1, 2), QColor(7, rect.y() + 2, rect.x() + 1));
        }
    }

    void avatarFile_data()
    {
        QTest::addColumn<int>("male");
        QTest::addColumn<int>("glasses");
        QTest::addColumn<int>("smiling");
        QTest::addColumn<int>("hat");
        QTest::addColumn<QString>("name");
        QTest::newRow("none") << 0 << 0 << 0 << 0 << "0000.png";
        QTest::newRow("male, glasses") << 1 << 5 << -1 << 0 << "1100.png";
        QTest::newRow("smiling, hat") << 0 << 0 << 1 << 1 << "0011.png";
    }
    void avatarFile()
    {
        QFETCH(int, male);
        QFETCH(int, glasses);
        QFETCH(int, smiling);
        QFETCH(int, hat);
        QFETCH(QString, name);
        Zabrel_AIFaceInfo_CV_Face f{};
        f.CV_Attribute_male = male;
        f.CV_Attribute_glasses = glasses;
        f.CV_Attribute_smiling = smiling;
        f.CV_Attribute_hat = hat;
        QCOMPARE(AiFaceImages::avatarFile(f), programFolder() + QStringLiteral("/face/") + name);
    }

    // A fed batch reaches both lists: the right one lists the recognised faces, newest on top,
    // from the cut-outs it saved; the left one shows every face as its avatar.
    void feedReachesBothLists()
    {
        CAiFaceRightInfoWidget right;
        CAiFaceLeftInfoWidget left;
        right.resize(120, 330);
        const std::vector<unsigned char> bgr = picture(200, 120);
        batch[0] = face(10, 20, 113, 50, 30, 1, 1);
        batch[1] = face(0, 0, 40, 40, 0);
        batch[2] = face(40, 40, 80, 100, 41);
        const QString folder = DeviceTestKit::logic()->getCapturePath();
        QFile::remove(AiFaceImages::cutOutFile(folder, 1));
        QVERIFY(right.setAiFaceData(3, batch.data(), bgr.data(), 200, 120, 1));
        QTRY_COMPARE_WITH_TIMEOUT(right.list()->count(), 2, 10000);
        QCOMPARE(texts(right.list()), (QStringList{"Female 41", "Male 30"}));
        QCOMPARE(QImage(AiFaceImages::cutOutFile(folder, 0)).size(), QSize(100, 30));
        QCOMPARE(QImage(AiFaceImages::cutOutFile(folder, 2)).size(), QSize(40, 60));
        QVERIFY(!QFile::exists(AiFaceImages::cutOutFile(folder, 1)));
        QVERIFY(!right.list()->item(0)->icon().isNull());
        QTRY_COMPARE_WITH_TIMEOUT(left.lastCount(), 3, 10000);
        QCOMPARE(texts(left.list()), (QStringList{"30", "0", "41"}));
        QVERIFY(!left.list()->item(0)->icon().isNull()); // the stock "1100.png"
        QVERIFY(left.list()->item(1)->icon().isNull());  // no "0000.png" beside the program

        // A batch without its flag is not handed on; an oversized picture is refused.
        QVERIFY(right.setAiFaceData(1, batch.data(), bgr.data(), 200, 120, 0));
        QVERIFY(!right.setAiFaceData(1, batch.data(), bgr.data(), 4097, 10, 1));
        QTest::qWait(100);
        QCOMPARE(right.list()->count(), 2);
    }

    // At most height / 110 faces are listed, the oldest dropped first.
    void rightListKeepsWhatFits()
    {
        CAiFaceRightInfoWidget right;
        right.resize(120, 330);
        const std::vector<unsigned char> bgr = picture(64, 64);
        for (int i = 0; i < 5; ++i)
            batch[i] = face(0, 0, 8, 8, 20 + i);
        right.SetAllAiFaceInfo(5, batch.data(), const_cast<unsigned char *>(bgr.data()), 64, 64);
        QCOMPARE(right.maxShownFaces(), 3);
        QCOMPARE(texts(right.list()), (QStringList{"Female 22", "Female 21", "Female 20"}));
        right.SetAllAiFaceInfo(1, &batch[4], const_cast<unsigned char *>(bgr.data()), 64, 64);
        QCOMPARE(texts(right.list()), (QStringList{"Female 24", "Female 22", "Female 21"}));
        right.resize(120, 100);
        right.SetAllAiFaceInfo(1, &batch[3], const_cast<unsigned char *>(bgr.data()), 64, 64);
        QCOMPARE(right.list()->count(), 3); // a list lower than 110 lists nothing new
    }

    void batchSizes_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("taken");
        QTest::newRow("none") << 0 << false;
        QTest::newRow("29") << 29 << true;
        QTest::newRow("30") << 30 << false;
    }
    void batchSizes()
    {
        QFETCH(int, count);
        QFETCH(bool, taken);
        CAiFaceRightInfoWidget right;
        CAiFaceLeftInfoWidget left;
        right.resize(120, 330);
        for (auto &f : batch)
            f = face(0, 0, 8, 8, 33);
        std::vector<unsigned char> bgr = picture(16, 16);
        right.SetAllAiFaceInfo(count, batch.data(), bgr.data(), 16, 16);
        left.SetAllAiFaceInfo(count, batch.data(), bgr.data(), 16, 16);
        QCOMPARE(right.list()->count() > 0, taken);
        QCOMPARE(left.list()->count(), taken ? count : 0);
    }

    // A smaller batch hides the left list's extra items; a larger one shows them again.
    void leftListReusesItems()
    {
        CAiFaceLeftInfoWidget left;
        for (int i = 0; i < 10; ++i)
            batch[i] = face(0, 0, 8, 8, i);
        left.SetAllAiFaceInfo(10, batch.data(), nullptr, 0, 0);
        left.SetAllAiFaceInfo(4, batch.data(), nullptr, 0, 0);
        QCOMPARE(left.list()->count(), 10);
        QCOMPARE(texts(left.list(), true), (QStringList{"0", "1", "2", "3"}));
        left.SetAllAiFaceInfo(8, batch.data(), nullptr, 0, 0);
        QCOMPARE(left.list()->count(), 10);
        QCOMPARE(texts(left.list(), true).size(), 8);
    }

    // Mode 0 holds 0.7 for 50 steps, then fades by 0.005 a step down to 0; hovering and a new
    // face start the wait again.
    void tipFades()
    {
        auto *tip = new CAIFaceTipWidget(0, 0);
        QVERIFY(tip->fading());
        QCOMPARE(tip->opacity(), 0.7);
        for (int i = 0; i < 50; ++i)
            tip->fadeStep();
        QCOMPARE(tip->opacity(), 0.7);
        tip->fadeStep();
        QVERIFY(qAbs(tip->opacity() - 0.695) < 1e-9);
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QCoreApplication::sendEvent(tip, &enter);
        for (int i = 0; i < 100; ++i)
            tip->fadeStep();
        QCOMPARE(tip->opacity(), 0.7);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(tip, &leave);
        for (int i = 0; i < 300; ++i)
            tip->fadeStep();
        QCOMPARE(tip->opacity(), 0.0);
        tip->showFaceInfo(1, 1, 0, 0, 37, 0, 0, nullptr);
        QCOMPARE(tip->opacity(), 0.7);
        QCOMPARE(tip->ageLabel()->text(), QStringLiteral("37"));
        QVERIFY(!tip->pictureLabel()->pixmap().isNull());
        tip->show();
        tip->onBtnClose();
        QVERIFY(!tip->isVisible());
        QVERIFY(!tip->fading());
        delete tip;
    }

    // Mode 1 shows no age and never fades; a picture is shown scaled to the label.
    void tipWithoutFade()
    {
        CAIFaceTipWidget tip(1, 0);
        tip.show();
        QVERIFY(!tip.fading());
        QVERIFY(!tip.ageLabel()->isVisible());
        QVERIFY(!tip.ageCaption()->isVisible());
        QCOMPARE(tip.windowOpacity(), 1.0);
        QImage shot(200, 100, QImage::Format_RGB32);
        shot.fill(Qt::red);
        tip.showFaceInfo(0, 0, 0, 0, 25, 0, 0, &shot);
        QCOMPARE(tip.pictureLabel()->pixmap().size(), QSize(50, 50));
        QCOMPARE(tip.ageLabel()->text(), QStringLiteral("25"));
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QCoreApplication::sendEvent(&tip, &enter);
        QCOMPARE(tip.windowOpacity(), 1.0);
    }
};

QTEST_MAIN(tst_aifacelists)
#include "tst_aifacelists.moc"
