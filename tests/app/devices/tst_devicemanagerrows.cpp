// The device manager's per-row buttons in a table longer than its view: every row in view has
// them, with the device's own buttons, and they work when pressed; rows that scroll or sort
// into view get theirs; the columns fit the texts of all rows after a batch. The devices are
// added by address on loopback addresses nobody answers.

#include <QtTest>

#include <QAbstractItemModelTester>
#include <QButtonGroup>
#include <QHeaderView>
#include <QScrollBar>
#include <QToolButton>

#include "DeviceTestKit.h"
#include "devicemanager/CDeviceEditDlg.h"
#include "devicemanager/CDeviceManagerWidget.h"
#include "devicemanager/CShowDimenCode.h"
#include "widgets/CItemOperationWidget.h"
#include "widgets/FancyMessageBox.h"
#include "widgets/FreezeTableWidget.h"

namespace {
constexpr int kDevices = 300;
const QString kLongName = QStringLiteral("a device whose name is much longer than the others");
} // namespace

class tst_devicemanagerrows : public QObject
{
    Q_OBJECT

    DeviceTestKit kit;
    CDeviceManagerWidget *page = nullptr;

    static QStandardItemModel *added() { return DeviceTestKit::model(AddedDevices); }
    static long idOf(int row) { return long(added()->item(row, 0)->data(IdRole).toLongLong()); }
    static int vendorOf(int row) { return added()->item(row, 0)->data(VendorRole).toInt(); }
    static int showOnly(QDialog *dialog)
    {
        dialog->show();
        return 0;
    }

    static QPair<int, int> rowsInView(QTableView *table)
    {
        const int top = table->rowAt(0);
        int bottom = table->rowAt(table->viewport()->height() - 1);
        if (bottom < 0)
            bottom = table->model()->rowCount() - 1;
        return {top, bottom};
    }

    static QStringList buttonNames(QWidget *cell)
    {
        QStringList names;
        for (QToolButton *b : cell->findChildren<QToolButton *>(QString(), Qt::FindDirectChildrenOnly))
            names << b->objectName();
        return names;
    }

    // Every row in view holds its device's buttons, each in its group under the row's device.
    static bool rowsInViewHaveTheirButtons(CDeviceManagerWidget *p, QString *why)
    {
        FreezeTableWidget *table = p->addedTable();
        const QPair<int, int> view = rowsInView(table);
        if (view.first < 0) {
            *why = QStringLiteral("no row in view");
            return false;
        }
        for (int row = view.first; row <= view.second; ++row) {
            const long id = idOf(row);
            auto *ops = qobject_cast<CItemOperationWidget *>(table->indexWidget(added()->index(row, 10)));
            auto *disk = qobject_cast<CItemOperationWidget *>(table->indexWidget(added()->index(row, 7)));
            auto *record = qobject_cast<CItemOperationWidget *>(table->indexWidget(added()->index(row, 8)));
            const QStringList expected = vendorOf(row) == 0 ? QStringList{QStringLiteral("EditDeviceButton"),
                                                                          QStringLiteral("DimenCodeImageButton"),
                                                                          QStringLiteral("ModifyIpButton"),
                                                                          QStringLiteral("RefreshButton")}
                                                            : QStringList{QStringLiteral("EditDeviceButton")};
            if (!ops || !disk || !record || buttonNames(ops) != expected) {
                *why =
                    QStringLiteral("row %1 (%2): %3").arg(row).arg(id).arg(ops ? buttonNames(ops).join(',') : "none");
                return false;
            }
            QAbstractButton *edit = p->editGroup()->button(int(id));
            if (!edit || edit->parentWidget() != ops || p->diskGroup()->button(int(id))->parentWidget() != disk
                || p->recordGroup()->button(int(id))->parentWidget() != record) {
                *why = QStringLiteral("row %1: the groups hold other buttons for device %2").arg(row).arg(id);
                return false;
            }
        }
        return true;
    }

    QAbstractButton *buttonInRow(int row, const char *name) const
    {
        QWidget *ops = page->addedTable()->indexWidget(added()->index(row, 10));
        return ops ? ops->findChild<QAbstractButton *>(QLatin1String(name)) : nullptr;
    }

    // The first row in view of the maker's protocol.
    int makersRowInView() const
    {
        const QPair<int, int> view = rowsInView(page->addedTable());
        for (int row = view.first; row <= view.second; ++row)
            if (vendorOf(row) == 0)
                return row;
        return -1;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(kit.start());
        new QAbstractItemModelTester(added(), QAbstractItemModelTester::FailureReportingMode::QtTest, this);
        CDeviceManagerWidget::setDialogRunner(&showOnly);
        page = new CDeviceManagerWidget;
        page->resize(1200, 700);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page));

        // One batch, as a log-in or an import brings it: every third device an ONVIF one (only
        // its edit button), the others of the maker (QR, address and refresh buttons too).
        for (int i = 0; i < kDevices; ++i) {
            const QString name = i == kDevices - 1 ? kLongName
                                                   : QStringLiteral("row %1").arg(i, 3, 10, QLatin1Char('0'));
            const int id = kit.logic()->addDevice(0, 0, QStringLiteral("127.3.%1.%2").arg(i / 200).arg(i % 200 + 1), 1,
                                                  QString(), QStringLiteral("admin"), QString(), name, i % 3 ? 0 : 1, 1,
                                                  2);
            QVERIFY2(id > 0, qPrintable(QString::number(id)));
        }
        QCOMPARE(added()->rowCount(), kDevices);
    }

    void cleanupTestCase()
    {
        delete page;
        DeviceTestKit::stop();
    }

    void batchShowsButtonsInViewAndFitsColumns()
    {
        FreezeTableWidget *table = page->addedTable();
        QString why;
        QVERIFY2(rowsInViewHaveTheirButtons(page, &why), qPrintable(why));
        QVERIFY(rowsInView(table).second < kDevices - 1); // the long name is out of view
        // The rows added to the shown page have the larger buttons.
        QCOMPARE(buttonInRow(rowsInView(table).first, "EditDeviceButton")->size(), QSize(22, 22));
        // After the batch the name column holds the longest name, though its row is out of view
        // (on a page with room for every column's texts: a narrower one makes them give way).
        page->resize(1900, 700);
        const int longest = table->sizeHintForIndex(added()->index(kDevices - 1, 1)).width();
        QTRY_VERIFY2(table->columnWidth(1) >= longest,
                     qPrintable(QStringLiteral("%1 < %2").arg(table->columnWidth(1)).arg(longest)));
        // The columns reach the viewport's right edge, with the vertical scroll bar the batch
        // brought.
        QTRY_VERIFY2(table->horizontalHeader()->length() >= table->viewport()->width(),
                     qPrintable(QStringLiteral("%1 < %2")
                                    .arg(table->horizontalHeader()->length())
                                    .arg(table->viewport()->width())));
        // A later rename widens it again.
        Zabrel_DeviceInfo d;
        Zabrel_DeviceInfo::init(&d);
        QCOMPARE(kit.logic()->getDeviceInfo(idOf(0), &d), 1);
        DeviceInputRules::copyToField(d.Name, kLongName + QStringLiteral(" and longer still"));
        QVERIFY(kit.logic()->editDevice(idOf(0), &d) >= 0);
        const int renamed = table->sizeHintForIndex(added()->index(0, 1)).width();
        QVERIFY(renamed > longest);
        QTRY_VERIFY(table->columnWidth(1) >= renamed);
        page->resize(1200, 700);
    }

    void buttonsOfARowInViewWork_data()
    {
        QTest::addColumn<QByteArray>("button");
        QTest::newRow("edit") << QByteArray("EditDeviceButton");
        QTest::newRow("QR code") << QByteArray("DimenCodeImageButton");
        QTest::newRow("change of address") << QByteArray("ModifyIpButton");
        QTest::newRow("refresh") << QByteArray("RefreshButton");
    }
    void buttonsOfARowInViewWork()
    {
        QFETCH(QByteArray, button);
        const int row = makersRowInView();
        QVERIFY(row >= 0);
        const long id = idOf(row);
        QAbstractButton *b = buttonInRow(row, button.constData());
        QVERIFY(b);
        QVERIFY(b->isVisible());
        page->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(page));
        page->addedTable()->setFocus();
        QVERIFY(page->addedTable()->hasFocus());
        FancyMessageBox::instance()->setText(QString());
        QTest::mouseClick(b, Qt::LeftButton);
        if (button == "EditDeviceButton") {
            QVERIFY(page->deviceDialog()->isVisible());
            QCOMPARE(page->deviceDialog()->deviceId(), int(id));
            page->deviceDialog()->hide();
        } else if (button == "DimenCodeImageButton") {
            QVERIFY(page->codeDialog()->isVisible());
            page->codeDialog()->hide();
        } else if (button == "ModifyIpButton") {
            // A device added by hand has no MAC.
            QCOMPARE(FancyMessageBox::instance()->text(),
                     QStringLiteral("Manually add device isn't support Modify IP!"));
        }
        // Each per-row action takes the focus from the table first.
        QVERIFY(!page->addedTable()->hasFocus());
    }

    void scrollingAndSortingBringButtonsIntoView()
    {
        FreezeTableWidget *table = page->addedTable();
        QString why;
        table->scrollToBottom();
        QCOMPARE(rowsInView(table).second, kDevices - 1);
        QVERIFY2(rowsInViewHaveTheirButtons(page, &why), qPrintable(why));
        // The last row's edit button opens its device.
        QTest::mouseClick(buttonInRow(kDevices - 1, "EditDeviceButton"), Qt::LeftButton);
        QCOMPARE(page->deviceDialog()->deviceId(), int(idOf(kDevices - 1)));
        page->deviceDialog()->hide();

        // A page step at a time through the middle.
        table->verticalScrollBar()->setValue(table->verticalScrollBar()->maximum() / 2);
        QVERIFY2(rowsInViewHaveTheirButtons(page, &why), qPrintable(why));
        QTest::keyClick(table->verticalScrollBar(), Qt::Key_PageDown);
        QVERIFY2(rowsInViewHaveTheirButtons(page, &why), qPrintable(why));

        // A click on a header sorts: the rows in view are other devices, each with its buttons.
        table->scrollToTop();
        const long topBefore = idOf(0);
        QHeaderView *header = table->horizontalHeader();
        table->horizontalHeader()->setSortIndicator(1, Qt::DescendingOrder);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(1) + header->sectionSize(1) / 2,
                                 header->height() / 2));
        QVERIFY(idOf(0) != topBefore);
        QVERIFY2(rowsInViewHaveTheirButtons(page, &why), qPrintable(why));
    }

    // On a page as wide as the smallest window, a long text in a row (a status, a name, an
    // address) makes its column give way: the row's buttons stay in view without a sideways
    // scroll, and the column keeps its header's text (the cell elides, its tool tip whole).
    void longTextsKeepTheButtonsInView_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        const QString many = QStringLiteral("Connect Device Failed, the device did not answer in time (%1)")
                                 .arg(QString(40, QLatin1Char('x')));
        QTest::newRow("a long status") << 6 << many;
        QTest::newRow("a long name") << 1 << kLongName + QStringLiteral(" and longer still, and longer again");
        QTest::newRow("a long address") << 3 << QStringLiteral("fd00:1234:5678:9abc:def0:1234:5678:9abc:34567");
    }

    void longTextsKeepTheButtonsInView()
    {
        QFETCH(int, column);
        QFETCH(QString, text);
        page->resize(1080 - 40, 700);
        FreezeTableWidget *table = page->addedTable();
        table->scrollToTop();
        QStandardItem *cell = added()->item(0, column);
        const QString was = cell->text();
        const QString wasTip = cell->toolTip();
        cell->setText(text);
        cell->setToolTip(text);
        // The columns are fitted on the turns of the event loop after a change.
        for (int turn = 0; turn < 5; ++turn)
            QCoreApplication::processEvents();
        QTRY_COMPARE(table->horizontalScrollBar()->maximum(), 0);
        const QRect ops = table->visualRect(added()->index(0, 10));
        QVERIFY2(table->viewport()->rect().contains(ops), qPrintable(QStringLiteral("buttons at %1..%2, view %3 wide")
                                                                         .arg(ops.left())
                                                                         .arg(ops.right())
                                                                         .arg(table->viewport()->width())));
        QVERIFY2(table->columnWidth(column) < table->sizeHintForIndex(added()->index(0, column)).width(),
                 "the column did not give way");
        QVERIFY(table->columnWidth(column) >= table->horizontalHeader()->sectionSizeHint(column));
        QVERIFY(!table->wordWrap()); // the cell elides on its line rather than wrap out of its row
        cell->setText(was);
        cell->setToolTip(wasTip);
        page->resize(1200, 700);
    }

    // Where the headers alone need more than the page's width (on a page narrower than the
    // smallest window; the Portuguese headers, the widest, need the most), the headers give way too: each keeps its
    // first letters and an ellipsis, its tool tip holds its whole text, and the row's buttons stay in view without a
    // sideways scroll.
    void headersGiveWayWhereTheyNeedMore_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("tight"); // the headers need more than the page has
        QTest::newRow("Portuguese, the smallest window") << QStringLiteral("Portugues(Br)") << 1080 - 40 << false;
        QTest::newRow("Portuguese, a narrow page") << QStringLiteral("Portugues(Br)") << 860 << true;
        QTest::newRow("Russian, the smallest window") << QStringLiteral("Russian") << 1080 - 40 << false;
        QTest::newRow("English, the smallest window") << QStringLiteral("English") << 1080 - 40 << false;
        QTest::newRow("English, a narrow page") << QStringLiteral("English") << 700 << true;
    }

    void headersGiveWayWhereTheyNeedMore()
    {
        QFETCH(QString, language);
        QFETCH(int, width);
        QFETCH(bool, tight);
        QTranslator translator;
        QVERIFY(translator.load(qEnvironmentVariable("KV_TOOLS_DIR") + QStringLiteral("/translations/") + language
                                + QStringLiteral(".qm")));
        QCoreApplication::installTranslator(&translator);
        page->resize(width, 700);
        FreezeTableWidget *table = page->addedTable();
        QHeaderView *header = table->horizontalHeader();
        table->scrollToTop();
        for (int turn = 0; turn < 5; ++turn)
            QCoreApplication::processEvents();
        // The check-box column, each header's text, the row's buttons.
        QWidget *buttons = table->indexWidget(added()->index(0, 10));
        QVERIFY(buttons);
        int headersNeed = table->columnWidth(0) + qMax(header->sectionSizeHint(10), buttons->sizeHint().width());
        for (int c = 1; c < 10; ++c)
            headersNeed += header->sectionSizeHint(c);
        QVERIFY2((headersNeed > table->viewport()->width()) == tight,
                 qPrintable(
                     QStringLiteral("the headers need %1 px of %2").arg(headersNeed).arg(table->viewport()->width())));
        QTRY_COMPARE(table->horizontalScrollBar()->maximum(), 0);
        const QRect ops = table->visualRect(added()->index(0, 10));
        const QString where = QStringLiteral("buttons at %1..%2, view %3 wide")
                                  .arg(ops.left())
                                  .arg(ops.right())
                                  .arg(table->viewport()->width());
        QVERIFY2(table->viewport()->rect().contains(ops), qPrintable(where));
        QStringList elided;
        for (int c = 1; c < 10; ++c) {
            const QString text = added()->headerData(c, Qt::Horizontal).toString();
            QCOMPARE(added()->headerData(c, Qt::Horizontal, Qt::ToolTipRole).toString(), text);
            if (table->columnWidth(c) < header->sectionSizeHint(c))
                elided << text;
        }
        QVERIFY2(tight == !elided.isEmpty(),
                 qPrintable(
                     QStringLiteral("need %1 px, elided: %2").arg(headersNeed).arg(elided.join(QStringLiteral(", ")))));
        QCoreApplication::removeTranslator(&translator);
        page->resize(1200, 700);
    }

    // A page built when the devices exist gives the rows of its first showing the smaller
    // buttons, and rows added afterwards the larger ones, also when they scroll into view.
    void rowsOfTheFirstShowingKeepTheirSize()
    {
        CDeviceManagerWidget second;
        second.resize(1200, 700);
        second.show();
        QVERIFY(QTest::qWaitForWindowExposed(&second));
        QString why;
        QVERIFY2(rowsInViewHaveTheirButtons(&second, &why), qPrintable(why));
        const int later = kit.logic()->addDevice(0, 0, QStringLiteral("127.3.9.1"), 1, QString(),
                                                 QStringLiteral("admin"), QString(), QStringLiteral("later"), 0, 1, 2);
        QVERIFY(later > 0);
        QAbstractButton *edit = second.editGroup()->button(idOf(0));
        QVERIFY(edit);
        QCOMPARE(edit->size(), QSize(20, 20));
        second.addedTable()->scrollToBottom();
        QVERIFY2(rowsInViewHaveTheirButtons(&second, &why), qPrintable(why));
        QCOMPARE(second.editGroup()->button(int(later))->size(), QSize(22, 22));
        QCOMPARE(second.editGroup()->button(int(idOf(kDevices - 1)))->size(), QSize(20, 20));
    }
};

QTEST_MAIN(tst_devicemanagerrows)
#include "tst_devicemanagerrows.moc"
