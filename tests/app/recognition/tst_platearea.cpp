/*
 * Runs the plate area dialog and its picture label against an emulated plate camera. A test seeds
 * the camera's 2732-byte record through the logic layer, lets the dialog load it, plays the
 * operator with synthetic mouse events and clicks, then reads the record back and compares bytes.
 * Positions in the record are in 8192nds of the picture, while the label works in pixels, so the
 * expected numbers are conversions between the two. The tests share one logged-in device, one
 * snapshot file and the single toast, whose text tells them when an answer has arrived.
 */
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <cstring>

#include "DeviceTestKit.h"
#include "QueuedSignalSpy.h"
#include "config/recognition/CLPRPlateAreaSetDialog.h"
#include "config/recognition/CLabelPlateArea.h"
#include "config/recognition/CLprFunctionClient.h"
#include "widgets/CCheckCombox.h"
#include "widgets/FancyMessageBox.h"

namespace {
constexpr int kChannel = 1;

// The buttons argument is the state after the event, so a release passes none. A move names no
// causing button, as Qt expects. sendEvent delivers at once, so the widget has handled the event
// when this returns and callers can check the geometry without waiting.
void mouse(QWidget *w, QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
{
    QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)),
                  type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Hovers, presses, moves in small steps and releases, as the operator drags.
void dragOn(QWidget *w, QPoint from, QPoint to)
{
    mouse(w, QEvent::MouseMove, from, Qt::NoButton);
    mouse(w, QEvent::MouseButtonPress, from, Qt::LeftButton);
    // QPoint division rounds each coordinate, so five steps may miss the target. The last move
    // therefore uses the end point itself. A drag of 80 pixels moves 16 at a time.
    const QPoint step = (to - from) / 5;
    for (int i = 1; i <= 5; ++i)
        mouse(w, QEvent::MouseMove, i == 5 ? to : from + step * i, Qt::LeftButton);
    mouse(w, QEvent::MouseButtonRelease, to, Qt::NoButton);
}
} // namespace

// Slots run in the order they are declared, and the camera keeps its record between them: what
// areaEndToEnd saves is what the width tests load first. Each test makes its own dialog or label,
// so only the camera, the toast and the client's requests carry over.
class TestPlateArea : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(kit.start(1, 2));
        m_device = kit.addEmulated(0, QStringLiteral("lpr"));
        QVERIFY(m_device > 0);
        // Adding the device only starts its login. The tests send configuration requests straight
        // away, so this polls for up to a minute until the status is at least 1.
        QVERIFY(QTest::qWaitFor(
            [&] {
                Zabrel_DeviceInfo info;
                Zabrel_DeviceInfo::init(&info);
                return kit.logic()->getDeviceInfo(m_device, &info) > 0 && info.LoginStatus >= 1;
            },
            60000));
        // At 16:9 the picture fills the label's 640 by 360 room exactly, at a third of its size.
        // The pixel positions in areaEndToEnd depend on that.
        QImage picture(1920, 1080, QImage::Format_RGB32);
        picture.fill(Qt::darkGray);
        m_picture = m_dir.filePath(QStringLiteral("snap.png"));
        QVERIFY(picture.save(m_picture));
    }
    void cleanupTestCase() { DeviceTestKit::stop(); }

    // The dialog reads the camera's record, the operator drags the area and the line and
    // presses OK, and the camera keeps every byte outside the recognition block.
    void areaEndToEnd()
    {
        // The pattern gives neighbouring bytes different values and repeats only after 256 bytes,
        // so a shifted, zeroed or overwritten stretch shows up in the comparison at the end.
        QByteArray seeded(2732, '\0');
        for (int i = 0; i < seeded.size(); ++i)
            seeded[i] = char(i * 7 + 3);
        PlateRecognitionBlock block;
        // The block starts as a copy of the pattern, so the fields not set below, the reserved
        // ones among them, hold known values that must survive the save.
        std::memcpy(&block, seeded.constData() + 24, sizeof block);
        block.province = 22;
        block.city = 4; // E, the second "呼和浩特市"
        block.plateTypes = 0x05;
        // Bits 0 and 23, so the check list has to carry a mask wider than 16 bits through load and
        // save.
        block.vehicleBrands = 0x00800001;
        block.vehicleSizes = 0x02;
        block.vehicleColours = 0x11;
        // Left, top, width and height in 8192nds, not two corners. On the 640 by 360 label this is
        // left 160, top 90, width 320 and height 180, so the right edge lies at 480 and the bottom
        // at 270.
        const int32_t area[4] = {2048, 2048, 4096, 4096};
        std::copy(area, area + 4, block.area);
        const int32_t line[4] = {100, 5000, 200, 5000}; // laid flat across the area when read
        std::copy(line, line + 4, block.line);
        block.maxWidth = 240;
        block.minWidth = 120;
        std::memcpy(seeded.data() + 24, &block, sizeof block);
        QVERIFY(seed(seeded));

        CLPRPlateAreaSetDialog dialog;
        dialog.setDeviceChannel(m_device, kChannel);
        dialog.setCapturePicture(nullptr, m_picture);
        dialog.show();
        auto *province = dialog.findChild<QComboBox *>(QStringLiteral("comboBoxProvinceName"));
        auto *city = dialog.findChild<QComboBox *>(QStringLiteral("comboBoxCityName"));
        // The read is answered later, so the province is waited for. The checks after it do not
        // wait: the dialog must have filled its other fields and set the toast by then.
        QTRY_COMPARE_WITH_TIMEOUT(province->currentData().toInt(), 22, 30000);
        // Compares the stored number because two cities share this name and the text could not
        // tell them apart.
        QCOMPARE(city->currentData().toInt(), 4);
        QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("labellabelLicensePlatePrefixShow"))->text(),
                 QStringLiteral("蒙E"));
        QCOMPARE(FancyMessageBox::instance()->text(), QStringLiteral("Get Area Set Config Success"));
        QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("lineEditMaxWidth"))->text(), QStringLiteral("240"));
        QCOMPARE(CLPRPlateAreaSetDialog::checkMaskFromCombo(
                     dialog.findChild<CCheckCombox *>(QStringLiteral("comboBoxPlateType"))),
                 0x05u);
        QCOMPARE(CLPRPlateAreaSetDialog::checkMaskFromCombo(
                     dialog.findChild<CCheckCombox *>(QStringLiteral("comboBoxVehicleBrondType"))),
                 0x00800001u);

        CLabelPlateArea *label = dialog.picture();
        QCOMPARE(label->size(), QSize(640, 360));
        // A reference, so the checks after the drags see the moved geometry without fetching it
        // again.
        const PlateAreaGeometry &g = label->geometry();
        QCOMPARE(g.areaTopLeft, QPoint(160, 90));
        // The stored ends 100 and 200 are dropped and the line spans the area from 160 to 480. Its
        // height is 5000 * 360 / 8192 = 219.7, cut to 219.
        QCOMPARE(g.lineStart, QPoint(160, 219));
        QCOMPARE(g.lineEnd, QPoint(480, 219));
        // The press lands one pixel outside the edge at 480 and still takes hold of it. The edge
        // moves by the drag's distance, not to the pointer, and ends at 560.
        dragOn(label, QPoint(481, 150), QPoint(561, 150)); // the right edge 80 pixels out
        dragOn(label, QPoint(300, 219), QPoint(300, 189)); // the line 30 pixels up
        QCOMPARE(g.areaBottomRight.x(), 560);
        // The line's end follows the widened area, so the line still spans it.
        QCOMPARE(g.lineEnd.x(), 560);
        QCOMPARE(g.lineStart.y(), 189);

        QTest::mouseClick(dialog.findChild<QToolButton *>(QStringLiteral("toolButtonOK")), Qt::LeftButton);
        // The dialog closes only once the camera has answered the write, so the record read below
        // is the saved one.
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.isVisible(), 30000);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(FancyMessageBox::instance()->text(), QStringLiteral("Set Area Set Config Success"));

        const QByteArray after = read();
        // Checked first because read() returns an empty array when no answer comes.
        QCOMPARE(after.size(), seeded.size());
        QCOMPARE(after.left(24), seeded.left(24));
        QCOMPARE(after.mid(180), seeded.mid(180));
        PlateRecognitionBlock saved;
        std::memcpy(&saved, after.constData() + 24, sizeof saved);
        // The width is now 400 pixels: 400 * 8192 / 640 = 5120. The other three values come back
        // unchanged.
        QCOMPARE(QList<int>(saved.area, saved.area + 4), QList<int>({2048, 2048, 5120, 4096}));
        // The right end is 560 * 8192 / 640 = 7168 and the height 189 * 8192 / 360 = 4300.8, cut
        // to 4300.
        QCOMPARE(QList<int>(saved.line, saved.line + 4), QList<int>({2048, 4300, 7168, 4300}));
        QCOMPARE(QList<int>({saved.province, saved.city, saved.maxWidth, saved.minWidth}),
                 QList<int>({22, 4, 240, 120}));
        QCOMPARE(QList<uint>({saved.plateTypes, saved.vehicleSizes, saved.vehicleColours, saved.vehicleBrands}),
                 QList<uint>({0x05, 0x02, 0x11, 0x00800001}));
        // Only the fields the dialog edits differ inside the block.
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(saved.reserved48), 96), seeded.mid(24 + 48, 96));
        // The seeded byte is 35 * 7 + 3 = 248. Without the cast to uint8_t it would read as -8
        // where char is signed and never match.
        QCOMPARE(int(saved.reserved11), int(uint8_t(seeded[24 + 11])));
    }

    // Widths outside 50 to 250 or not in order send nothing.
    void widthsAreChecked_data()
    {
        QTest::addColumn<QString>("maxText");
        QTest::addColumn<QString>("minText");
        QTest::addColumn<bool>("sent");
        // The upper limit with the closest allowed minimum. It is the only row that is sent, and
        // the test compares the saved widths with 250 and 249 literally, so another sent row needs
        // its own expected values.
        QTest::newRow("250 over 249") << "250"
                                      << "249" << true;
        QTest::newRow("equal") << "120"
                               << "120" << false;
        QTest::newRow("49") << "200"
                            << "49" << false;
        QTest::newRow("251") << "251"
                             << "100" << false;
        QTest::newRow("empty") << ""
                               << "100" << false;
    }
    void widthsAreChecked()
    {
        QFETCH(QString, maxText);
        QFETCH(QString, minText);
        QFETCH(bool, sent);
        CLPRPlateAreaSetDialog dialog;
        dialog.setDeviceChannel(m_device, kChannel);
        dialog.setCapturePicture(nullptr, m_picture);
        dialog.show();
        // OK sends nothing before a good read, so the test waits for the read first. The toast is
        // then cleared so that a later text can only come from the click.
        QTRY_COMPARE_WITH_TIMEOUT(FancyMessageBox::instance()->text(), QStringLiteral("Get Area Set Config Success"),
                                  30000);
        FancyMessageBox::instance()->setText(QString());
        auto *maxWidth = dialog.findChild<QLineEdit *>(QStringLiteral("lineEditMaxWidth"));
        auto *minWidth = dialog.findChild<QLineEdit *>(QStringLiteral("lineEditMinWidth"));
        maxWidth->setText(maxText);
        minWidth->setText(minText);
        const int open = CLprFunctionClient::instance()->openRequests();
        QTest::mouseClick(dialog.findChild<QToolButton *>(QStringLiteral("toolButtonOK")), Qt::LeftButton);
        if (!sent) {
            // Checked without waiting: the refusal happens inside the click itself, before any
            // request is opened.
            QCOMPARE(FancyMessageBox::instance()->text(), QStringLiteral("MaxWidth or MinWidth error."));
            QCOMPARE(CLprFunctionClient::instance()->openRequests(), open);
            QVERIFY(dialog.isVisible());
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(!dialog.isVisible(), 30000);
            PlateRecognitionBlock saved;
            std::memcpy(&saved, read().constData() + 24, sizeof saved);
            QCOMPARE(QList<int>({saved.maxWidth, saved.minWidth}), QList<int>({250, 249}));
        }
    }

    // A failed read shows its toast, leaves the form and sends nothing on OK (a write would
    // zero the camera's other settings); another device's answer is not this dialog's.
    void failedReadSendsNothing()
    {
        CLPRPlateAreaSetDialog dialog;
        dialog.setDeviceChannel(m_device + 1000, kChannel); // no such device: no answer at all
        dialog.setCapturePicture(nullptr, m_picture);
        dialog.show();
        auto *province = dialog.findChild<QComboBox *>(QStringLiteral("comboBoxProvinceName"));
        // A good answer for the real device comes first and must be ignored. The failure for this
        // dialog's own device number follows, and only that one may set the toast.
        emit kit.logic()->updateGetDeviceConfigByFunction_LPRAreaSetConfig(m_device, kChannel, 12, 1);
        emit kit.logic()->updateGetDeviceConfigByFunction_LPRAreaSetConfig(m_device + 1000, kChannel, 12, 0);
        QTRY_COMPARE(FancyMessageBox::instance()->text(), QStringLiteral("Get Area Set Config Failed"));
        QCOMPARE(province->currentIndex(), 0);
        const int open = CLprFunctionClient::instance()->openRequests();
        QTest::mouseClick(dialog.findChild<QToolButton *>(QStringLiteral("toolButtonOK")), Qt::LeftButton);
        QCOMPARE(CLprFunctionClient::instance()->openRequests(), open);
        QVERIFY(dialog.isVisible());
    }

    // The label keeps the picture's aspect ratio inside the room the dialog gives it.
    void labelFitsThePicture_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("label");
        QTest::newRow("16:9") << QSize(1920, 1080) << QSize(640, 360);
        // The height limits this one: 360 / 288 = 1.25, and 352 * 1.25 = 440. In the next row the
        // width limits: 640 / 1280 = 0.5 gives a height of 180.
        QTest::newRow("sub stream") << QSize(352, 288) << QSize(440, 360);
        QTest::newRow("wide") << QSize(1280, 360) << QSize(640, 180);
        // A default QSize is invalid, so the test passes a path where no file exists and the label
        // keeps its whole room.
        QTest::newRow("no picture") << QSize() << QSize(640, 360);
    }
    void labelFitsThePicture()
    {
        QFETCH(QSize, picture);
        QFETCH(QSize, label);
        QString path = m_dir.filePath(QStringLiteral("missing.png"));
        if (picture.isValid()) {
            QImage image(picture, QImage::Format_RGB32);
            image.fill(Qt::gray);
            path = m_dir.filePath(QStringLiteral("fit.png"));
            QVERIFY(image.save(path));
        }
        CLabelPlateArea area;
        area.setFixedSize(640, 360);
        PlateRecognitionBlock block{};
        // Full width and height from the origin, so the bottom right corner must equal the label's
        // size whatever the fit.
        block.area[2] = block.area[3] = 8192;
        area.setPlateArea(&block, path);
        QCOMPARE(area.size(), label);
        QCOMPARE(area.geometry().areaBottomRight, QPoint(label.width(), label.height()));
        area.setPlateArea(&block, path); // a second snapshot keeps the room
        QCOMPARE(area.size(), label);
    }

private:
    // Writes a whole record and waits for the camera's answer. Saves of other configuration types
    // are passed over. The first plate answer decides, so a refused save returns false only after
    // the full 30 seconds.
    bool seed(const QByteArray &record)
    {
        QueuedSignalSpy spy(kit.logic(), &CGlobalLogic::deviceConfigSaved);
        kit.logic()->setDeviceConfig(m_device, kChannel, DeviceConfig_PlateCheck, record.constData(),
                                     int(record.size()));
        return QTest::qWaitFor(
            [&] {
                for (const QList<QVariant> &a : spy)
                    if (a.at(2).toInt() == DeviceConfig_PlateCheck)
                        return a.at(3).toInt() > 0;
                return false;
            },
            30000);
    }
    QByteArray read()
    {
        QByteArray buffer(2732, '\0');
        QueuedSignalSpy spy(kit.logic(), &CGlobalLogic::deviceConfigUpdated);
        kit.logic()->getDeviceConfig(m_device, kChannel, DeviceConfig_PlateCheck, buffer.data(), int(buffer.size()),
                                     -1);
        const bool answered = QTest::qWaitFor(
            [&] {
                // The signal carries the address of the buffer that was filled. Comparing
                // addresses, not contents, picks out the answer to this very request, so the
                // buffer must not be copied or detached while waiting.
                for (const QList<QVariant> &a : spy)
                    if (a.at(3).value<const char *>() == buffer.constData())
                        return true;
                return false;
            },
            30000);
        return answered ? buffer : QByteArray();
    }

    DeviceTestKit kit;
    long m_device = 0;
    QTemporaryDir m_dir;
    QString m_picture;
};

QTEST_MAIN(TestPlateArea)
#include "tst_platearea.moc"
