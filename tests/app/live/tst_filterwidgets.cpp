#include <QtTest>

#include <QStandardItemModel>

#include "live/CMyFilterProxyModel.h"
#include "live/CMyFilterTreeView.h"
#include "widgets/FilterWidget.h"
#include "widgets/HintLineEdit.h"
#include "widgets/IconButton.h"

// The filter box (what it reports, its fading clear button, refusing focus) and the filtered
// tree view (its pattern, which rows it hides, its clicks and check strip).
class tst_filterwidgets : public QObject
{
    Q_OBJECT

    // Rows "a.b", "axb", and "cameras" with the children "a.b cam" and "door".
    static QStandardItemModel *sampleModel(QObject *parent)
    {
        auto *m = new QStandardItemModel(parent);
        m->appendRow(new QStandardItem(QStringLiteral("a.b")));
        m->appendRow(new QStandardItem(QStringLiteral("axb")));
        auto *group = new QStandardItem(QStringLiteral("cameras"));
        group->appendRow(new QStandardItem(QStringLiteral("a.b cam")));
        auto *door = new QStandardItem(QStringLiteral("door"));
        door->setCheckable(true);
        door->setCheckState(Qt::PartiallyChecked);
        group->appendRow(door);
        m->appendRow(group);
        return m;
    }

    static QStringList shownTopRows(const CMyFilterTreeView &view)
    {
        QStringList rows;
        for (int r = 0; r < view.model()->rowCount(); ++r)
            rows << view.model()->index(r, 0).data().toString();
        return rows;
    }

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void boxReportsOnlyTheOperatorsEdits()
    {
        FilterWidget box(nullptr, 1);
        box.resize(200, 20);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QSignalSpy changed(&box, &FilterWidget::filterChanged);
        QCOMPARE(box.objectName(), QStringLiteral("FileterWidget"));
        QCOMPARE(box.editor()->placeholderText(), QStringLiteral("Filter"));
        QCOMPARE(box.clearButton()->fader(), 0.0f);

        // Text set by code moves the button but reports nothing.
        box.setText(QStringLiteral("cam"));
        QCOMPARE(changed.count(), 0);
        QTRY_COMPARE(box.clearButton()->fader(), 1.0f);
        box.setText(QString());
        QTRY_COMPARE(box.clearButton()->fader(), 0.0f);

        // Typed text is reported per edit; the first character starts the only fade in.
        QTest::keyClicks(box.editor(), QStringLiteral("ab"));
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed.last().first().toString(), QStringLiteral("ab"));
        QCOMPARE(box.clearButton()->findChildren<QPropertyAnimation *>().size(), 1);
        QTRY_COMPARE(box.clearButton()->fader(), 1.0f);

        // The clear button empties the box and reports one empty text; on an empty box nothing.
        box.clearButton()->click();
        QCOMPARE(box.text(), QString());
        QCOMPARE(changed.count(), 3);
        QCOMPARE(changed.last().first().toString(), QString());
        QTRY_COMPARE(box.clearButton()->fader(), 0.0f);
        box.clearButton()->click();
        QCOMPARE(changed.count(), 3);

        // The button sits over the end of the edit.
        const QRect b = box.clearButton()->geometry();
        QCOMPARE(b.right(), box.editor()->rect().right());
        QCOMPARE(b.width(), box.editor()->textMargins().right() + 4);
    }

    void refusedFocusComesOnlyFromAClick()
    {
        FilterWidget box(nullptr, 0);
        const Qt::FocusPolicy initial = box.editor()->focusPolicy();
        box.setRefuseFocus(true);
        QVERIFY(box.refuseFocus());
        QCOMPARE(box.editor()->focusPolicy(), Qt::NoFocus);
        box.resize(200, 20);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QTest::mouseClick(box.editor(), Qt::LeftButton, {}, QPoint(5, 5));
        QTRY_VERIFY(box.editor()->hasFocus());
        box.setRefuseFocus(false);
        QCOMPARE(box.editor()->focusPolicy(), initial);
    }

    void pattern_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("no filter") << "" << QStringList{"a.b", "axb", "cameras"};
        QTest::newRow("a dot matches only a dot") << "a.b" << QStringList{"a.b"};
        QTest::newRow("letter case ignored") << "AXB" << QStringList{"axb"};
        QTest::newRow("other pattern characters") << "^a" << QStringList{"a.b", "axb"};
        QTest::newRow("invalid pattern") << "(" << QStringList{};
        // A parent that does not match goes with its rows, even one that would match.
        QTest::newRow("only a child matches") << "cam$" << QStringList{};
        QTest::newRow("the parent matches") << "cameras" << QStringList{"cameras"};
        QTest::newRow("parent and child match") << "a" << QStringList{"a.b", "axb", "cameras"};
    }

    void pattern()
    {
        QFETCH(QString, filter);
        QFETCH(QStringList, rows);
        CMyFilterTreeView view;
        view.setModel(sampleModel(&view));
        QCOMPARE(view.model(), static_cast<QAbstractItemModel *>(view.proxy()));
        view.patternChanged(filter);
        QCOMPARE(shownTopRows(view), rows);
        view.patternChanged(QString());
        QCOMPARE(view.model()->rowCount(), 3);
    }

    void clicksAndCheckStrip()
    {
        CMyFilterTreeView view;
        QStandardItemModel *m = sampleModel(&view);
        view.setModel(m);
        view.resize(300, 300);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.searchActived(QString()); // every row, the top level expanded
        const QModelIndex group = view.model()->index(2, 0);
        QVERIFY(view.isExpanded(group));
        const QModelIndex door = view.model()->index(1, 0, group);
        const QRect r = view.visualRect(door);
        QVERIFY(r.isValid());
        QSignalSpy left(&view, &CMyFilterTreeView::leftClicked);
        QSignalSpy right(&view, &CMyFilterTreeView::rightClicked);
        QSignalSpy checked(&view, &CMyFilterTreeView::checkChanged);

        // Beyond the strip: a click, no toggle.
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(r.left() + 40, r.center().y()));
        QCOMPARE(left.count(), 1);
        QCOMPARE(left.first().first().value<QModelIndex>(), door);
        QCOMPARE(checked.count(), 0);
        QCOMPARE(m->item(2)->child(1)->checkState(), Qt::PartiallyChecked);

        // In the strip: partly checked becomes unchecked, then checked.
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(r.left() + 3, r.center().y()));
        QCOMPARE(checked.count(), 1);
        QCOMPARE(m->item(2)->child(1)->checkState(), Qt::Unchecked);
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(r.left() + 3, r.center().y()));
        QCOMPARE(m->item(2)->child(1)->checkState(), Qt::Checked);

        // A right click on empty space reports nothing, though an item is current.
        QVERIFY(view.currentIndex().isValid());
        QTest::mouseClick(view.viewport(), Qt::RightButton, {}, QPoint(r.left() + 40, 280));
        QCOMPARE(right.count(), 0);
        QTest::mouseClick(view.viewport(), Qt::RightButton, {}, QPoint(r.left() + 40, r.center().y()));
        QCOMPARE(right.count(), 1);
    }
};

QTEST_MAIN(tst_filterwidgets)
#include "tst_filterwidgets.moc"
