// The plate camera panel reached from a live window of an emulated plate camera, its requests
// and the library's answers as they are shown, and the configuration dialog's tabs. The library
// carries out only the plate area for a camera; every other function answers without reaching
// the device, and the pages say so.

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <cstring>

#include "EmulatorProcess.h"
#include "LiveSessionKit.h"
#include "ProgramFolder.h"
#include "config/recognition/CLPRAutoConrolGateWidget.h"
#include "config/recognition/CLPRBlackListOpertionWidget.h"
#include "config/recognition/CLPRBlackWhiteListImportOrExportWidget.h"
#include "config/recognition/CLPREntryExitSetWidget.h"
#include "config/recognition/CLPRLedShowConfigWidget.h"
#include "config/recognition/CLPRLedShowWidget.h"
#include "config/recognition/CLPRPlateAreaSetDialog.h"
#include "config/recognition/CLPRRealPlayConfigWidget.h"
#include "config/recognition/CLabelPlateArea.h"
#include "config/recognition/CLprBlackWhiteListConfigWidget.h"
#include "config/recognition/CLprConfigDialog.h"
#include "config/recognition/CLprFunctionClient.h"
#include "config/recognition/CLprLedScreenLabel.h"
#include "core/CGlobalLogic.h"
#include "live/CDisplayWidget.h"
#include "live/CLprPanelHost.h"
#include "live/CMonitorWidget.h"
#include "live/CRealPlayWidget.h"
#include "live/CVideoWnd.h"
#include "pagekit/ConfigFileDialogs.h"
#include "widgets/FancyMessageBox.h"

namespace {
QString s_chosen;
QString chosen(const QString &)
{
    return s_chosen;
}
QString chosenFile(const QString &, const QString &)
{
    return s_chosen;
}
QString toast()
{
    return FancyMessageBox::instance()->text();
}
void clearToast()
{
    FancyMessageBox::instance()->setText(QString());
}
constexpr long kNoDevice = 9999; // the library answers nothing for it
} // namespace

class TestPlateCamera : public QObject
{
    Q_OBJECT

    EmulatorProcess m_plateEmu;
    EmulatorProcess m_plainEmu;
    long m_camera = 0;
    long m_plain = 0;
    CRealPlayWidget *m_page = nullptr;
    QTemporaryDir m_dir;

    CMonitorWidget *cell(int index) const
    {
        return qobject_cast<CMonitorWidget *>(m_page->displayWidget()->grid()->cellAt(index));
    }
    CLPRRealPlayConfigWidget *panel() const { return m_page->plateHost()->panel(); }
    template <class T> T *in(QWidget *w, const char *name) const { return w->findChild<T *>(QLatin1String(name)); }

    // Fills the record of the newest open request as the device would and answers it well.
    static void answerNewest(const void *record, int size)
    {
        CLprFunctionClient *client = CLprFunctionClient::instance();
        std::memcpy(client->buffer(client->lastTicket()), record, size_t(size));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_plateEmu.start(1, 2, {"--keepalive", "1000", "--address", "127.0.0.2", "--plate-camera", "0"}));
        QVERIFY(m_plainEmu.start(1, 2, {"--keepalive", "1000", "--address", "127.0.0.3"}));
        QVERIFY(LiveSessionKit::loginAdmin());
        QSignalSpy online(CGlobalLogic::Instance(), &CGlobalLogic::deviceConnected);
        m_camera = LiveSessionKit::addEmulatorDevice(m_plateEmu, QStringLiteral("Gate"), 2);
        m_plain = LiveSessionKit::addEmulatorDevice(m_plainEmu, QStringLiteral("Lobby"), 2);
        QVERIFY(m_camera > 0 && m_plain > 0);
        QTRY_VERIFY_WITH_TIMEOUT(online.size() >= 2, 30000);
        m_page = new CRealPlayWidget(nullptr, 0);
        m_page->resize(1280, 760);
        m_page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_page));
        ConfigFileDialogs::setHooks(chosenFile, chosen);
    }

    void cleanupTestCase()
    {
        ConfigFileDialogs::setHooks(nullptr, nullptr);
        delete m_page;
        LiveSessionKit::shutDown();
    }

    // Only the window of the plate camera offers the panel; it opens beside the grid, bound
    // to that window; the functions the library does not carry out toast no failure: the
    // panel's notice says once that they do not reach the camera.
    void panelFromLiveWindow()
    {
        m_page->onRealPlay(m_camera, 1, 1, 0);
        m_page->onRealPlay(m_plain, 0, 1, 0);
        QTRY_VERIFY_WITH_TIMEOUT(cell(0)->isPlaying() && cell(1)->isPlaying(), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(cell(0)->plateButton()->isVisible(), 30000);
        QTest::qWait(200); // the other window's capability answer has come by now as well
        QVERIFY(!cell(1)->plateButton()->isVisible());

        clearToast();
        QTest::mouseClick(cell(0)->plateButton(), Qt::LeftButton);
        QVERIFY(panel() && panel()->isVisible());
        QCOMPARE(panel()->playWindow(), 0);
        QCOMPARE(QList<long>({panel()->deviceId(), long(panel()->channel())}), QList<long>({m_camera, 1}));
        QCOMPARE(in<QGroupBox>(panel(), "groupBoxIP")->title(), QStringLiteral("Gate"));
        const QRect grid = m_page->displayWidget()->geometry();
        const QRect beside = m_page->plateHost()->container()->geometry();
        QVERIFY2(beside.left() >= grid.right(),
                 qPrintable(QStringLiteral("%1 %2").arg(beside.left()).arg(grid.right())));
        // Both reads failed: the lists keep their first items, nothing was written back and
        // nothing was toasted.
        QTRY_COMPARE_WITH_TIMEOUT(CLprFunctionClient::instance()->openRequests(), 0, 30000);
        QCOMPARE(toast(), QString());
        QVERIFY(in<QLabel>(panel(), "labelNotReached")->isVisible());
        QCOMPARE(in<QComboBox>(panel(), "comboBoxLightMode")->currentIndex(), 0);
        QCOMPARE(in<QComboBox>(panel(), "comboBoxRecognizeMode")->currentIndex(), 0);
    }

    void functionsShowTheLibrarysAnswers_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("shown");
        // None of these reaches the camera: the library's failure answers are not toasted.
        QTest::newRow("light") << "comboBoxLightMode"
                               << "";
        QTest::newRow("recognition mode") << "comboBoxRecognizeMode"
                                          << "";
        QTest::newRow("gate") << "toolButtonOpenGate"
                              << "";
        QTest::newRow("led show") << "toolButtonSave"
                                  << "";
        QTest::newRow("recognise now has no answer") << "toolButtonRecognize"
                                                     << "";
    }
    void functionsShowTheLibrarysAnswers()
    {
        QFETCH(QString, control);
        QFETCH(QString, shown);
        QVERIFY(panel());
        clearToast();
        QWidget *w = panel()->findChild<QWidget *>(control);
        if (auto *list = qobject_cast<QComboBox *>(w))
            list->setCurrentIndex(1);
        else
            QTest::mouseClick(qobject_cast<QToolButton *>(w), Qt::LeftButton);
        if (shown.isEmpty()) {
            if (control != QLatin1String("toolButtonRecognize")) // the trigger has no answer
                QTRY_COMPARE_WITH_TIMEOUT(CLprFunctionClient::instance()->openRequests(), 0, 30000);
            QTest::qWait(300);
            QCOMPARE(toast(), QString());
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(toast(), shown, 30000);
        }
        if (control == QLatin1String("comboBoxLightMode"))
            QVERIFY(in<QComboBox>(panel(), "comboBoxLightLevel")->isEnabled());
    }

    // The plate area on a fresh snapshot of the panel's own channel; a snapshot it did not ask
    // for opens nothing.
    void setAreaOpensTheDialogOnItsSnapshot()
    {
        QVERIFY(panel());
        emit CGlobalLogic::Instance()->capturePictureByPlateFunction(m_camera, 1, -1, QStringLiteral("/nowhere.bmp"));
        QVERIFY(!panel()->areaDialog());
        clearToast();
        QTest::mouseClick(in<QToolButton>(panel(), "toolButtonSetArea"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(panel()->areaDialog() && panel()->areaDialog()->isVisible(), 30000);
        QTRY_COMPARE_WITH_TIMEOUT(toast(), QStringLiteral("Get Area Set Config Success"), 30000);
        QCOMPARE(panel()->areaDialog()->picture()->height(), 360); // the snapshot drawn in its own proportions
        QTest::mouseClick(in<QToolButton>(panel()->areaDialog(), "toolButtonCancel"), Qt::LeftButton);
        QVERIFY(!panel()->areaDialog()->isVisible());
    }

    // Plates of the panel's channel are listed newest first, at most 1,000.
    void plateList()
    {
        QVERIFY(panel());
        CGlobalLogic *logic = CGlobalLogic::Instance();
        for (int i = 0; i <= CLPRRealPlayConfigWidget::kMaxPlates; ++i)
            emit logic->showPlatePicture(
                m_camera, 1, 0,
                QStringLiteral("/p/x_1_20260304050607%1_P%2.bmp").arg(i % 1000, 3, 10, QLatin1Char('0')).arg(i), 0,
                QString());
        emit logic->showPlatePicture(m_plain, 0, 1, QStringLiteral("/p/x_1_20260304050607000_OTHER.bmp"), 0, QString());
        QStandardItemModel *plates = panel()->plateModel();
        QCOMPARE(plates->rowCount(), 1000);
        QCOMPARE(plates->item(0, 2)->text(), QStringLiteral("P1000"));
        QCOMPARE(plates->item(999, 2)->text(), QStringLiteral("P1"));
        QCOMPARE(plates->item(0, 0)->text(), QStringLiteral("Gate"));
        QCOMPARE(plates->item(0, 1)->text(), QStringLiteral("2026-03-04 05:06:07"));
        QCOMPARE(int(plates->item(0, 1)->textAlignment()), int(Qt::AlignCenter));
    }

    // A header wider than its column's share (a longer language) takes its room from the last
    // column: at every width the list fills its view exactly, with no sideways scroll bar.
    void plateListFitsItsView()
    {
        CLPRRealPlayConfigWidget panel;
        panel.plateModel()->setHorizontalHeaderLabels({QStringLiteral("Nome do dispositivo"), QStringLiteral("Hora"),
                                                       QStringLiteral("Placa")});
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        auto *table = panel.findChild<QTableView *>(QStringLiteral("tableViewLPRInfo"));
        QVERIFY(table);
        for (const int width : {330, 390, 460, 384}) {
            panel.setFixedWidth(width);
            QTRY_COMPARE(table->viewport()->width() > 0 && panel.width() == width, true);
            QTRY_COMPARE(table->horizontalHeader()->length(), table->viewport()->width());
            QVERIFY2(!table->horizontalScrollBar()->isVisible(), qPrintable(QString::number(width)));
        }
    }

    // The dialog's tabs in order; every tab reads when shown. The library answers these reads
    // without asking the camera: no tab toasts a failure, the dialog's notice says it once.
    void configDialogTabs()
    {
        QVERIFY(panel());
        CLprFunctionClient *client = CLprFunctionClient::instance();
        const int open = client->openRequests(); // earlier requests for an unknown device stay open
        QTest::mouseClick(in<QToolButton>(panel(), "toolButtonLedConfig"), Qt::LeftButton);
        CLprConfigDialog *dialog = panel()->configDialog();
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(dialog->objectName(), QStringLiteral("BoxDialog_CLprConfigDialog"));
        QCOMPARE(dialog->width(), 750);
        QStringList titles;
        for (int i = 0; i < dialog->tabs()->count(); ++i)
            titles << dialog->tabs()->tabText(i);
        QCOMPARE(titles, QStringList({"Entry Exit Set", "Auto Control Gate", "Led Config", "Black and White List Mode",
                                      "Import and Export"}));
        QLabel *notice = in<QLabel>(dialog, "labelNotReached");
        QVERIFY(notice && notice->isVisible());
        for (int i = 0; i < dialog->tabs()->count(); ++i) {
            clearToast();
            const quint64 before = client->lastTicket();
            QTest::mouseClick(dialog->tabs()->tabBar(), Qt::LeftButton, {},
                              dialog->tabs()->tabBar()->tabRect(i).center());
            if (i == 0) { // already in front: shown again
                dialog->tabs()->currentWidget()->hide();
                dialog->tabs()->currentWidget()->show();
            }
            QCOMPARE(dialog->tabs()->currentIndex(), i);
            if (i < 4) // the list transfer tab reads nothing when it opens
                QVERIFY2(client->lastTicket() > before, qPrintable(dialog->tabs()->tabText(i)));
            QTRY_COMPARE_WITH_TIMEOUT(client->openRequests(), open, 30000);
            QTest::qWait(50); // the answer's toast, if any, is up by now
            QCOMPARE(toast(), QString());
        }
        dialog->tabs()->setCurrentIndex(0);
        // The lists: the library answers without doing anything, which is not a success.
        QFile model(m_dir.filePath(QStringLiteral("white.csv")));
        QVERIFY(model.open(QIODevice::WriteOnly));
        model.write("Plate,Begin,End\n");
        model.close();
        dialog->tabs()->setCurrentIndex(4);
        CLPRBlackWhiteListImportOrExportWidget *lists = dialog->importExportPage();
        clearToast();
        QTest::mouseClick(in<QToolButton>(lists, "toolButtonImportWhite"), Qt::LeftButton);
        QCOMPARE(toast(), QStringLiteral("Please select a file."));
        s_chosen = model.fileName();
        QTest::mouseClick(in<QToolButton>(lists, "toolButtonImportBrowseWhite"), Qt::LeftButton);
        QCOMPARE(in<QLineEdit>(lists, "lineEditImportPathWhite")->text(), model.fileName());
        QTest::mouseClick(in<QToolButton>(lists, "toolButtonImportWhite"), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(toast(), QStringLiteral("Import White ListNot Supported"), 30000);
        s_chosen = m_dir.path();
        QTest::mouseClick(in<QToolButton>(lists, "toolButtonExportBrowseBlack"), Qt::LeftButton);
        QTest::mouseClick(in<QToolButton>(lists, "toolButtonExportBlack"), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(toast(), QStringLiteral("Export Black ListNot Supported"), 30000);
        QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("BlackList.csv"))));
        QTest::mouseClick(dialog->findChild<QToolButton *>(QStringLiteral("SysClose")), Qt::LeftButton);
        QVERIFY(!dialog->isVisible());
    }

    void templateExport()
    {
        QDir().mkpath(programFolder() + QStringLiteral("/PlateModel"));
        QFile source(programFolder() + QStringLiteral("/PlateModel/BlackList.csv"));
        QVERIFY(source.open(QIODevice::WriteOnly));
        source.write("Plate,Begin,End\n");
        source.close();
        QTemporaryDir target;
        QVERIFY(CLPRBlackWhiteListImportOrExportWidget::exportTemplate(1, target.path()));
        QVERIFY(QFile::exists(target.filePath(QStringLiteral("BlackList.csv"))));
        QVERIFY(!CLPRBlackWhiteListImportOrExportWidget::exportTemplate(1, target.path())); // never overwrites
        QVERIFY(!CLPRBlackWhiteListImportOrExportWidget::exportTemplate(0, target.path())); // no white template here
    }

    // A good read is shown only when it answers this page's own request for its device.
    void entryExitReadAndWrite()
    {
        CLPREntryExitSetWidget page;
        page.setDeviceChannel(kNoDevice, 0);
        page.show();
        LprEntryExitConfig read{};
        read.cameraMode = 1;
        std::memcpy(read.cameraName, "North gate", 11);
        answerNewest(&read, int(sizeof read));
        emit CGlobalLogic::Instance()->updateGetDeviceConfigByFunction_LPREntryExitSetConfig(m_camera, 0, 10, 1);
        QTest::qWait(50);
        QCOMPARE(in<QLineEdit>(&page, "lineEditCameraName")->text(), QString()); // another device's answer
        emit CGlobalLogic::Instance()->updateGetDeviceConfigByFunction_LPREntryExitSetConfig(kNoDevice, 0, 10, 1);
        QTRY_COMPARE(in<QLineEdit>(&page, "lineEditCameraName")->text(), QStringLiteral("North gate"));
        QCOMPARE(in<QComboBox>(&page, "comboBoxCameraMode")->currentIndex(), 1);
        QCOMPARE(toast(), QStringLiteral("Get Entry Exit Set Config Success"));
        in<QLineEdit>(&page, "lineEditCameraName")->setText(QString(30, QChar(0x95e8)));
        QTest::mouseClick(in<QToolButton>(&page, "toolButtonApply"), Qt::LeftButton);
        const char *sent = CLprFunctionClient::instance()->buffer(CLprFunctionClient::instance()->lastTicket());
        QCOMPARE(QByteArray(sent, 25), QByteArray("\x01") + QString(7, QChar(0x95e8)).toUtf8() + QByteArray(3, '\0'));
    }

    // LED contents: a read fills the role's boxes and the previews; Apply packs the boxes.
    void ledContents()
    {
        CLPRLedShowConfigWidget page;
        page.setDeviceChannel(kNoDevice, 0);
        page.resize(720, 480);
        page.show();
        LprLedSetConfig read{};
        read.audio = 1;
        read.items[0][0][0] = {1, 0, 1, LprLedContentType::Custom, {}};
        std::memcpy(read.items[0][0][0].text, "Welcome home, please drive slowly", 34);
        read.items[0][1][0] = {1, 0, 2, LprLedContentType::PlateCode, {}};
        read.items[1][1][0] = {1, 0, 1, LprLedContentType::VehPay, {}};
        answerNewest(&read, int(sizeof read));
        emit CGlobalLogic::Instance()->updateGetDeviceConfigByFunction_LPRLedSetConfig(kNoDevice, 0, 3, 1);
        QTRY_VERIFY(page.checkBox(0, LprLedContentType::Custom)->isChecked());
        QVERIFY(in<QCheckBox>(&page, "checkBoxAudio")->isChecked());
        QVERIFY(page.checkBox(3, LprLedContentType::PlateCode)->isChecked());
        QCOMPARE(page.preview(0)->firstLine(), QStringLiteral("Welcome home, please drive slowly"));
        QCOMPARE(page.preview(1)->secondLine(), QStringLiteral("Show Plate Code"));
        QVERIFY(page.preview(0)->isScrolling());
        // The long line scrolls, the short one stands.
        const QRect before = page.preview(0)->lineRect(0);
        QTRY_VERIFY(page.preview(0)->lineRect(0).x() < before.x());
        QCOMPARE(page.preview(1)->lineRect(0).x(), 0); // the busy first line is empty
        // The exit role shows the exit's items.
        QTest::mouseClick(in<QRadioButton>(&page, "radioButtonOut"), Qt::LeftButton, {}, QPoint(8, 10));
        QVERIFY(page.checkBox(2, LprLedContentType::VehPay)->isChecked());
        QVERIFY(!page.checkBox(0, LprLedContentType::Custom)->isChecked());
        page.checkBox(0, LprLedContentType::Time)->click();
        QTest::mouseClick(in<QToolButton>(&page, "toolButtonApply"), Qt::LeftButton);
        LprLedSetConfig sent;
        std::memcpy(&sent, CLprFunctionClient::instance()->buffer(CLprFunctionClient::instance()->lastTicket()),
                    sizeof sent);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(&sent.items[0]), int(sizeof sent.items[0])),
                 QByteArray(reinterpret_cast<const char *>(&read.items[0]), int(sizeof read.items[0])));
        QCOMPARE(QList<int>({sent.items[1][0][0].used, sent.items[1][0][0].line, sent.items[1][0][0].contentType}),
                 QList<int>({1, 1, LprLedContentType::Time}));
        QCOMPARE(int(sent.items[1][1][0].contentType), int(LprLedContentType::VehPay));
        page.hide();
        QVERIFY(!page.preview(0)->isScrolling());
    }

    void listModeAndGate()
    {
        CLprBlackWhiteListConfigWidget lists;
        lists.setDeviceChannel(kNoDevice, 0);
        lists.show();
        const LprListModeInfo read{{{0, 2, 0x0a, 3}, {1, 1, 0x01, 0}}};
        answerNewest(&read, int(sizeof read));
        emit CGlobalLogic::Instance()->updateGetDeviceConfigByFunction_LPRBlackWhiteListMode(kNoDevice, 0, 5, 1);
        QTRY_VERIFY(in<QRadioButton>(&lists, "radioButtonAlwaysWorkBlack")->isChecked());
        QVERIFY(in<QRadioButton>(&lists, "radioButtonMisunderstandingLength3Black")->isEnabled());
        QVERIFY(in<QRadioButton>(&lists, "radioButtonOfflineWorkWhite")->isChecked());
        QVERIFY(in<QRadioButton>(&lists, "radioButtonMisunderstandingLength1White")->isChecked());
        QVERIFY(!in<QRadioButton>(&lists, "radioButtonMisunderstandingLength1White")->isEnabled());
        QTest::mouseClick(in<QCheckBox>(&lists, "checkBoxExactBlack"), Qt::LeftButton, {}, QPoint(8, 8)); // on its box
        QVERIFY(in<QCheckBox>(&lists, "checkBoxExactBlack")->isChecked());
        QVERIFY(!in<QCheckBox>(&lists, "checkBoxPlainCharBlack")->isChecked());
        QTest::mouseClick(in<QToolButton>(&lists, "toolButtonApply"), Qt::LeftButton);
        const char *sent = CLprFunctionClient::instance()->buffer(CLprFunctionClient::instance()->lastTicket());
        QCOMPARE(QByteArray(sent, 8).toHex(), QByteArray("0002010301010101"));

        CLPRAutoConrolGateWidget gate;
        gate.setDeviceChannel(kNoDevice, 0);
        gate.show();
        in<QCheckBox>(&gate, "checkBoxEntryEnable")->setChecked(true);
        QTest::mouseClick(in<QToolButton>(&gate, "toolButtonApply"), Qt::LeftButton);
        QCOMPARE(
            QByteArray(CLprFunctionClient::instance()->buffer(CLprFunctionClient::instance()->lastTicket()), 2).toHex(),
            QByteArray("0100"));
        emit CGlobalLogic::Instance()->updateSetDeviceConfigByFunction_LPRAutoControlGateConfig(kNoDevice, 0, 6, 0);
        QTRY_COMPARE(toast(), QStringLiteral("Set Auto Control Gate Config Failed"));
    }

    // The LED show page: what a read shows, what Apply sends from what the operator typed.
    void ledShowPage()
    {
        CLPRLedShowWidget page;
        page.setDeviceChannel(kNoDevice, 0);
        page.show();
        QTest::mouseClick(in<QToolButton>(&page, "toolButtonApply"), Qt::LeftButton); // nothing chosen yet
        QCOMPARE(
            QByteArray(CLprFunctionClient::instance()->buffer(CLprFunctionClient::instance()->lastTicket()), 8).toHex(),
            QByteArray("ff00000000000000"));
        page.hide();
        page.show();
        const LprLedShowConfig read{1, 2, 200, 0, 1234};
        answerNewest(&read, int(sizeof read));
        // The answers come in the order of the reads: the first showing's, then this one's.
        emit CGlobalLogic::Instance()->updateGetDeviceConfigByFunction_LPRLedShowConfig(kNoDevice, 0, 8, 0);
        emit CGlobalLogic::Instance()->updateGetDeviceConfigByFunction_LPRLedShowConfig(kNoDevice, 0, 8, 1);
        QTRY_COMPARE(in<QLineEdit>(&page, "lineEditData")->text(), QStringLiteral("1234"));
        QCOMPARE(in<QLabel>(&page, "labelData")->text(), QStringLiteral("Amount"));
        QCOMPARE(in<QComboBox>(&page, "comboBoxLineNo")->currentIndex(), 1);
        QCOMPARE(in<QLineEdit>(&page, "lineEditInterval")->text(), QStringLiteral("200"));
        in<QLineEdit>(&page, "lineEditInterval")->setText(QStringLiteral("300"));
        QTest::mouseClick(in<QToolButton>(&page, "toolButtonApply"), Qt::LeftButton);
        QCOMPARE(
            QByteArray(CLprFunctionClient::instance()->buffer(CLprFunctionClient::instance()->lastTicket()), 8).toHex(),
            QByteArray("01022c00d2040000"));
    }

    // The panel goes with its window.
    void panelGoesWithItsWindow()
    {
        QVERIFY(panel());
        QPointer<CLPRRealPlayConfigWidget> shown = panel();
        m_page->onStopVideo(0);
        QTRY_VERIFY_WITH_TIMEOUT(!m_page->plateHost()->panel(), 30000);
        QTRY_VERIFY(shown.isNull());
        QVERIFY(!m_page->plateHost()->container()->isVisible());
        QVERIFY(!cell(0)->plateButton()->isVisible());
    }

    // With the program's skin every button and list of the 330-pixel panel shows its whole text
    // (last: the skin stays loaded).
    void panelTextsFitWithTheSkin()
    {
        QVERIFY(LiveSessionKit::loadSkin());
        CLPRRealPlayConfigWidget panel;
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        QCOMPARE(panel.width(), 330);
        QStringList clipped;
        // A button's text has its width less the skin's padding (4) and border (1) each side.
        for (QToolButton *b : in<QGroupBox>(&panel, "groupBoxIP")->findChildren<QToolButton *>()) {
            const int needed = b->fontMetrics().horizontalAdvance(b->text());
            if (b->width() - 2 * (4 + 1) < needed)
                clipped << QStringLiteral("%1 %2 < %3").arg(b->text()).arg(b->width() - 10).arg(needed);
        }
        for (QComboBox *box : in<QGroupBox>(&panel, "groupBoxIP")->findChildren<QComboBox *>()) {
            QStyleOptionComboBox option;
            option.initFrom(box);
            option.editable = box->isEditable();
            option.currentText = box->currentText();
            const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField,
                                                             box);
            const int needed = box->fontMetrics().horizontalAdvance(box->currentText());
            if (field.width() < needed)
                clipped << QStringLiteral("%1 %2 < %3").arg(box->currentText()).arg(field.width()).arg(needed);
        }
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));
    }
    // The list search form: its fields as it opens, the seek modes, and what a seek sends. The
    // seeks go to a device the library does not know, so each stays open until the test answers
    // it by device and sub code (the answer names no request).
    void listSearchForm()
    {
        CLPRBlackListOpertionWidget form;
        form.setDeviceChannel(kNoDevice, 0);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto *list = in<QComboBox>(&form, "comboBoxBlackWhiteList");
        auto *mode = in<QComboBox>(&form, "comboBoxSeekMode");
        auto *plate = in<QLineEdit>(&form, "lineEditPlate");
        auto *begin = in<QDateEdit>(&form, "dateEditBegin");
        auto *end = in<QDateEdit>(&form, "dateEditEnd");
        auto *table = in<QTableView>(&form, "tableViewShow");
        QVERIFY(list && mode && plate && begin && end && table);
        QCOMPARE(in<QLabel>(&form, "labelBlackWhiteList")->text(), QStringLiteral("Black Or White List"));
        QCOMPARE(in<QLabel>(&form, "labelSeekMode")->text(), QStringLiteral("Seek Mode"));
        QCOMPARE(QStringList({list->itemText(0), list->itemText(1), mode->itemText(0), mode->itemText(1)}),
                 QStringList({"White List", "Black List", "Plate", "Date"}));
        // It opens seeking the white list by plate.
        QCOMPARE(QList<int>({list->currentIndex(), mode->currentIndex()}), QList<int>({0, 0}));
        QCOMPARE(in<QLabel>(&form, "labelPlate")->text(), QStringLiteral("Plate"));
        QVERIFY(plate->isVisible() && !begin->isVisible() && !end->isVisible());
        QCOMPARE(begin->date(), QDate::currentDate());
        QCOMPARE(end->date(), QDate::currentDate().addDays(1));
        QCOMPARE(table->width(), 390);
        QVERIFY(table->editTriggers() == QAbstractItemView::NoEditTriggers);
        QVERIFY(table->selectionBehavior() == QAbstractItemView::SelectRows && !table->verticalHeader()->isVisible());
        QCOMPARE(table->model()->columnCount(), 3);
        QCOMPARE(table->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Begin Time"));

        CLprFunctionClient *client = CLprFunctionClient::instance();
        const int open = client->openRequests();
        const quint64 before = client->lastTicket();
        // Add, Delete and Update send nothing; neither does a seek without a plate.
        clearToast();
        for (const char *name : {"toolButtonAdd", "toolButtonDelete", "toolButtonUpdate", "toolButtonSeek"})
            QTest::mouseClick(in<QToolButton>(&form, name), Qt::LeftButton);
        QCOMPARE(toast(), QStringLiteral("Empty Plate Code"));
        QCOMPARE(client->lastTicket(), before);

        // A plate seek of the white list: the plate in entry 0, cut to its field on a character
        // boundary; the table's rows go, its headers stay.
        auto *rows = qobject_cast<QStandardItemModel *>(table->model());
        rows->appendRow({new QStandardItem("A1"), new QStandardItem("x"), new QStandardItem("y")});
        const QString longPlate = QStringLiteral("粤B12345") + QString(6, QChar(0x95e8));
        plate->setText(longPlate); // QTest types ASCII only
        QTest::mouseClick(in<QToolButton>(&form, "toolButtonSeek"), Qt::LeftButton);
        QCOMPARE(client->openRequests(), open + 1);
        const auto *sent = reinterpret_cast<const LprListRecords *>(client->buffer(client->lastTicket()));
        QCOMPARE(QByteArray(sent->entries[0].plate),
                 QStringLiteral("粤B12345").toUtf8() + QString(3, QChar(0x95e8)).toUtf8());
        QCOMPARE(rows->rowCount(), 0);
        QCOMPARE(rows->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Plate"));
        emit CGlobalLogic::Instance()->updateGetDeviceConfigByFunction_LPRBlackWhiteImportExportConfig(kNoDevice, 3, 7,
                                                                                                       1);
        QTRY_COMPARE(client->openRequests(), open);

        // The operator switches to the black list and to dates: the dates go in entry 0 and the
        // plate of the earlier seek is gone from the reused record.
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Down);
        mode->setFocus();
        QTest::keyClick(mode, Qt::Key_Down);
        QCOMPARE(QList<int>({list->currentIndex(), mode->currentIndex()}), QList<int>({1, 1}));
        QCOMPARE(in<QLabel>(&form, "labelPlate")->text(), QStringLiteral("Date"));
        QVERIFY(!plate->isVisible() && begin->isVisible() && end->isVisible());
        begin->setDate(QDate(2026, 3, 1));
        end->setDate(QDate(2026, 3, 31));
        QTest::mouseClick(in<QToolButton>(&form, "toolButtonSeek"), Qt::LeftButton);
        sent = reinterpret_cast<const LprListRecords *>(client->buffer(client->lastTicket()));
        QVERIFY(sent);
        QCOMPARE(QByteArray(sent->entries[0].begin), QByteArray("2026-03-01"));
        QCOMPARE(QByteArray(sent->entries[0].end), QByteArray("2026-03-31"));
        QCOMPARE(QByteArray(sent->entries[0].plate), QByteArray());
        // Only the black list's seek (sub code 9) answers it.
        emit CGlobalLogic::Instance()->updateGetDeviceConfigByFunction_LPRBlackWhiteImportExportConfig(kNoDevice, 3, 7,
                                                                                                       1);
        QTest::qWait(50);
        QCOMPARE(client->openRequests(), open + 1);
        emit CGlobalLogic::Instance()->updateGetDeviceConfigByFunction_LPRBlackWhiteImportExportConfig(kNoDevice, 9, 7,
                                                                                                       0);
        QTRY_COMPARE(client->openRequests(), open);
        // Back to plates: the plate edit returns with its text.
        QTest::keyClick(mode, Qt::Key_Up);
        QCOMPARE(in<QLabel>(&form, "labelPlate")->text(), QStringLiteral("Plate"));
        QVERIFY(plate->isVisible() && !begin->isVisible());
    }
};

QTEST_MAIN(TestPlateCamera)
#include "tst_platecamera.moc"
