#include <QtTest>

#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include "devicemanager/CRowWidgetWindow.h"

// The row widgets of a table go with the page that holds both: the window still filters the
// table's events while the table is being destroyed, and touches nothing of it that has gone
// (undefined behaviour, seen by UBSan's dynamic type check).
class tst_rowwidgetwindow : public QObject
{
    Q_OBJECT

private slots:
    void goesWithItsTable_data()
    {
        QTest::addColumn<bool>("childOfTable");
        QTest::newRow("window beside the table in the page") << false;
        QTest::newRow("window a child of the table") << true;
    }

    void goesWithItsTable()
    {
        QFETCH(bool, childOfTable);
        QStandardItemModel model(200, 3);
        auto *page = new QWidget;
        auto *table = new QTableView(page);
        (new QVBoxLayout(page))->addWidget(table);
        table->setModel(&model);
        int made = 0;
        auto *window = new CRowWidgetWindow(
            table, {2},
            [&](const QList<int> &rows) {
                for (int row : rows) {
                    table->setIndexWidget(model.index(row, 2), new QPushButton(QStringLiteral("Edit")));
                    ++made;
                }
            },
            childOfTable ? static_cast<QObject *>(table) : page);
        page->resize(400, 300);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page));
        QTRY_VERIFY(window->window().first == 0);
        QVERIFY(made > 0 && made < model.rowCount());
        // A resize of the viewport still brings the widgets to the rows now in view.
        page->resize(400, 900);
        QTRY_VERIFY(window->window().second > 20);
        delete page;
    }
};

QTEST_MAIN(tst_rowwidgetwindow)
#include "tst_rowwidgetwindow.moc"
