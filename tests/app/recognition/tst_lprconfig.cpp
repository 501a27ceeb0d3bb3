// The plate-recognition dialog: it opens filled from the camera's block, keeps what the camera
// sent where its lists have no item for it, refuses widths out of range without closing or
// storing, and stores only what OK accepts.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QtTest>
#include <cstring>

#include "config/recognition/CDetectAreaEditor.h"
#include "config/recognition/CLPRConfig.h"
#include "widgets/FancyMessageBox.h"

namespace {
LprRecognitionBlock cameraBlock()
{
    LprRecognitionBlock b;
    std::memset(&b, 0x5A, sizeof b); // bytes the dialog does not edit
    b.province = 5;                  // 皖
    b.cityLetter = 3;                // D
    b.lineX1 = 100, b.lineY1 = 4000, b.lineX2 = 8000, b.lineY2 = 4000;
    b.area = {1024, 2048, 4096, 2048};
    b.maxPlateWidth = 180;
    b.minPlateWidth = 90;
    return b;
}

QByteArray bytesOf(const LprRecognitionBlock &b)
{
    return QByteArray(reinterpret_cast<const char *>(&b), int(sizeof b));
}

LprRecognitionBlock held(const CLPRConfig &dialog)
{
    LprRecognitionBlock b;
    dialog.getLprInfo(&b);
    return b;
}
} // namespace

class TestLprConfig : public QObject
{
    Q_OBJECT

    void openOn(CLPRConfig &dialog, const LprRecognitionBlock &block)
    {
        dialog.setLprInfo(&block, QString());
        dialog.open();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    }

private slots:
    void opensFilledFromTheCamera()
    {
        CLPRConfig dialog;
        QCOMPARE(dialog.provinceBox()->count(), 31);
        QCOMPARE(dialog.provinceBox()->itemText(0), QStringLiteral("北京市_京"));
        openOn(dialog, cameraBlock());
        QCOMPARE(dialog.provinceBox()->currentData().toInt(), 5);
        QCOMPARE(dialog.cityBox()->count(), 16);
        QCOMPARE(dialog.cityBox()->currentText(), QStringLiteral("淮南市_D"));
        QCOMPARE(dialog.prefixLabel()->text(), QStringLiteral("皖D"));
        QCOMPARE(dialog.maxWidthEdit()->text(), QStringLiteral("180"));
        QCOMPARE(dialog.minWidthEdit()->text(), QStringLiteral("90"));
        QCOMPARE(dialog.areaEditor()->area(), cameraBlock().area);

        // OK without a change stores the camera's values: the block is as it came.
        QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(bytesOf(held(dialog)), bytesOf(cameraBlock()));
    }

    // A province the lists do not offer, or a letter the province does not issue, shows no
    // item, and OK keeps the camera's number.
    void valuesWithoutAnItemAreKept_data()
    {
        QTest::addColumn<int>("province");
        QTest::addColumn<int>("letter");
        QTest::addColumn<QString>("prefix");
        QTest::newRow("military row") << 35 << 0 << QStringLiteral("南A");
        QTest::newRow("outside the table") << 77 << 2 << QString();
        QTest::newRow("letter not issued") << 0 << 3 << QStringLiteral("京D");
    }

    void valuesWithoutAnItemAreKept()
    {
        QFETCH(int, province);
        QFETCH(int, letter);
        QFETCH(QString, prefix);
        LprRecognitionBlock block = cameraBlock();
        block.province = province;
        block.cityLetter = letter;
        CLPRConfig dialog;
        openOn(dialog, block);
        QCOMPARE(dialog.cityBox()->currentIndex(), -1);
        QCOMPARE(dialog.prefixLabel()->text(), prefix);
        QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(bytesOf(held(dialog)), bytesOf(block));
    }

    void chosenPrefixIsStored()
    {
        CLPRConfig dialog;
        openOn(dialog, cameraBlock());
        dialog.provinceBox()->setCurrentIndex(2); // 沪: its own cities only, the first chosen
        QCOMPARE(dialog.cityBox()->count(), 5);
        QCOMPARE(dialog.cityBox()->itemText(4), QStringLiteral("崇明、长兴、横沙三岛, 不准上陆地_S"));
        QCOMPARE(dialog.prefixLabel()->text(), QStringLiteral("沪A"));
        dialog.cityBox()->setCurrentIndex(4);
        QCOMPARE(dialog.prefixLabel()->text(), QStringLiteral("沪S"));
        QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
        LprRecognitionBlock expected = cameraBlock();
        expected.province = 2;
        expected.cityLetter = 16;
        QCOMPARE(bytesOf(held(dialog)), bytesOf(expected));
    }

    void widths_data()
    {
        QTest::addColumn<QString>("max");
        QTest::addColumn<QString>("min");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("lowest") << "50"
                                << "50" << true;
        QTest::newRow("highest") << "250"
                                 << "250" << true;
        QTest::newRow("widest span") << "250"
                                     << "50" << true;
        QTest::newRow("max 49") << "49"
                                << "49" << false;
        QTest::newRow("max 251") << "251"
                                 << "100" << false;
        QTest::newRow("min above max") << "110"
                                       << "120" << false;
        QTest::newRow("empty") << ""
                               << "100" << false;
        QTest::newRow("no number") << "160"
                                   << "1o0" << false;
    }

    void widths()
    {
        QFETCH(QString, max);
        QFETCH(QString, min);
        QFETCH(bool, accepted);
        CLPRConfig dialog;
        openOn(dialog, cameraBlock());
        dialog.provinceBox()->setCurrentIndex(0);
        dialog.maxWidthEdit()->setText(max);
        dialog.minWidthEdit()->setText(min);
        QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
        LprRecognitionBlock expected = cameraBlock();
        if (accepted) {
            QVERIFY(!dialog.isVisible());
            expected.maxPlateWidth = max.toInt();
            expected.minPlateWidth = min.toInt();
            expected.province = 0;
            expected.cityLetter = 0;
        } else {
            // Refused: said so, nothing stored (not the prefix either), and the dialog stays.
            QCOMPARE(FancyMessageBox::instance()->text(), QStringLiteral("MaxWidth or MinWidth error."));
            QVERIFY(dialog.isVisible());
        }
        QCOMPARE(bytesOf(held(dialog)), bytesOf(expected));
    }

    // Cancel stores none of the widgets and returns to the area the dialog opened with; the
    // next showing shows the block again, not the cancelled edits.
    void cancelStoresNothing()
    {
        CLPRConfig dialog;
        openOn(dialog, cameraBlock());
        dialog.minWidthEdit()->setText(QStringLiteral("60"));
        CDetectAreaEditor *editor = dialog.areaEditor();
        QTest::mousePress(editor, Qt::LeftButton, {}, QPoint(20, 20));
        QTest::mouseRelease(editor, Qt::LeftButton, {}, QPoint(300, 200));
        QVERIFY(!(editor->area() == cameraBlock().area));
        QTest::mouseClick(dialog.cancelButton(), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(bytesOf(held(dialog)), bytesOf(cameraBlock()));
        dialog.open();
        QCOMPARE(dialog.minWidthEdit()->text(), QStringLiteral("90"));
        QCOMPARE(editor->area(), cameraBlock().area);

        // A drag and OK store the dragged area with the widths.
        QTest::mousePress(editor, Qt::LeftButton, {}, QPoint(20, 20));
        QTest::mouseRelease(editor, Qt::LeftButton, {}, QPoint(300, 200));
        QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
        LprRecognitionBlock expected = cameraBlock();
        expected.area = DetectArea::fromDrag(QPoint(20, 20), QPoint(300, 200), editor->size());
        QCOMPARE(bytesOf(held(dialog)), bytesOf(expected));
    }
};

QTEST_MAIN(TestLprConfig)
#include "tst_lprconfig.moc"
