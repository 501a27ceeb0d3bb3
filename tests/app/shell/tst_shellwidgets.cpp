// The common widgets: message box, toast, address editor, drop base, drawer box, count-down
// box and the process state labels.

#include <unistd.h>

#include <memory>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDrag>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QThread>
#include <QTimerEvent>
#include <QToolButton>
#include <QTranslator>
#include <QWindow>
#include <QtTest>

#include "ProgramFolder.h"
#include "TextRoom.h"
#include "shell/CStartupSplash.h"
#include "widgets/CBoxDialog.h"
#include "widgets/CComboWidthKeeper.h"
#include "widgets/CDesktopInfoTipWidget.h"
#include "widgets/CDrawerBox.h"
#include "widgets/CDrawerBoxItem.h"
#include "widgets/CDropWidget.h"
#include "widgets/CFunToolButton.h"
#include "widgets/CItemProcessbarDelegate.h"
#include "widgets/CMessageBox.h"
#include "widgets/CMyIpAddrEdit.h"
#include "widgets/CMyIpPartLineEdit.h"
#include "widgets/CMyListView.h"
#include "widgets/COwnedWindow.h"
#include "widgets/CSkin.h"
#include "widgets/CSystemState.h"
#include "widgets/CWaitingWidget.h"
#include "widgets/FancyMessageBox.h"

namespace {
// Index into box->buttons() of the button that pressButton() clicks. The static calls of
// CMessageBox return only once the box is answered, so a test sets this before it opens the box.
int g_pressIndex = 0;
// Text of the last answered box. The test gets only the answer back from the static calls, never
// the box itself, so the label is read while the box is open.
QString g_seenText;
// Takes precedence over g_pressIndex: while it is true every box that pressButton() answers gets
// Escape. A test that sets it has to clear it again, as the next tests share it.
bool g_escape = false;

// Stands in for the user. CMessageBox hands the open box to its prompt hook, and this answers it
// with Escape or a click, so that no test waits for a person.
void pressButton(CMessageBox *box)
{
    g_seenText = box->textLabel()->text();
    if (g_escape) {
        QTest::keyClick(box, Qt::Key_Escape);
        return;
    }
    QTest::mouseClick(box->buttons().at(g_pressIndex), Qt::LeftButton);
}

// Sends every character to the same widget, even when a key moves the focus elsewhere. A text
// meant for several octets therefore has to be split by the caller. Only Latin-1 characters work,
// since toLatin1() gives 0 for the others.
void typeInto(QWidget *w, const QString &text)
{
    for (QChar c : text)
        QTest::keyClick(w, c.toLatin1());
}
} // namespace

// Each slot is one test run by Qt Test, and a slot ending in _data supplies the rows for the test
// of the same name. The widgets are driven as a user or the window system would, by keys, clicks,
// hand-made events and files, and then checked by their public state. Message boxes are answered
// through the shared hook and its globals, so a test that installs its own hook puts pressButton
// back at its end.
class TestShellWidgets : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every other slot, so no box can open without something to answer it.
    void initTestCase() { CMessageBox::setPromptHook(pressButton); }

    // "press" is the position among the buttons the box really has, "buttons" how many that is,
    // and "result" what question() has to return.
    void messageBoxAnswers_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<int>("press");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("result");
        // Three empty texts still give one button, as a box without one could not be answered by a
        // click.
        QTest::newRow("no texts: one OK") << QStringList{QString(), QString(), QString()} << 0 << 1 << 0;
        QTest::newRow("yes") << QStringList{"Yes", "No", QString()} << 0 << 2 << 0;
        QTest::newRow("no") << QStringList{"Yes", "No", QString()} << 1 << 2 << 1;
        // An empty text makes no button and takes no number. "C" is the third text but the second
        // button, so pressing it returns 1, not 2.
        QTest::newRow("gap in the texts") << QStringList{"A", QString(), "C"} << 1 << 2 << 1;
    }

    void messageBoxAnswers()
    {
        QFETCH(QStringList, texts);
        QFETCH(int, press);
        QFETCH(int, buttons);
        QFETCH(int, result);
        g_pressIndex = press;
        g_escape = false;
        int seenButtons = -1;
        // This hook captures nothing, so the count travels to the test as a property of the
        // application object. The click comes last because it answers the box.
        CMessageBox::setPromptHook([](CMessageBox *box) {
            box->setProperty("count", int(box->buttons().size()));
            qApp->setProperty("lastCount", int(box->buttons().size()));
            pressButton(box);
        });
        QCOMPARE(CMessageBox::question(nullptr, "Prompt", "Text", texts[0], texts[1], texts[2]), result);
        seenButtons = qApp->property("lastCount").toInt();
        QCOMPARE(seenButtons, buttons);
        CMessageBox::setPromptHook(pressButton);
    }

    // Escape never gives the first button ("Yes" as a rule).
    void messageBoxEscapeIsNoAnswer()
    {
        g_escape = true;
        // Escape gives -1, a value no button can have, so a caller that tests for 0 does not take
        // a dismissed question as "Yes".
        QCOMPARE(CMessageBox::question(nullptr, "Prompt", "Delete?", "Yes", "No"), -1);
        g_escape = false;
    }

    // A device name with markup is shown as it is, not interpreted.
    void messageBoxPlainText()
    {
        g_pressIndex = 0;
        const QString name = QStringLiteral("<b>cam</b><img src=x>");
        CMessageBox::information(nullptr, "Prompt", name);
        QCOMPARE(g_seenText, name);
        // The box of the static call is out of reach here, so a second one is built without being
        // shown, to look at its label. The label has to be set to plain text outright, since a
        // QLabel left to guess would treat this name as rich text.
        CMessageBox box(CMessageBox::Information, "t", name);
        QCOMPARE(box.textLabel()->textFormat(), Qt::PlainText);
        QVERIFY(!box.textLabel()->wordWrap());
    }

    // The veil exists only while the box is open, so it has to be measured inside the hook. The
    // parent is shown first, because a child counts as visible only when its window is.
    void messageBoxVeilCoversParent()
    {
        QWidget parent;
        parent.resize(600, 400);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        CMessageBox::setPromptHook([](CMessageBox *box) {
            QWidget *veil = nullptr;
            // The veil is recognised by the class name in its meta-object, so its type need not be
            // known here. Only direct children of the box's parent are looked at, and the box
            // itself is left out.
            for (QWidget *child : box->parentWidget()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
                if (child != box && child->isVisible() && child->metaObject()->className() == QByteArray("CVeilWidget"))
                    veil = child;
            // Without a veil an empty rectangle is stored, which cannot equal the 600 by 400 of
            // the parent, so the comparison below fails then too.
            qApp->setProperty("veilGeometry", veil ? veil->geometry() : QRect());
            QTest::mouseClick(box->buttons().at(0), Qt::LeftButton);
        });
        CMessageBox::question(&parent, "Prompt", "Close?", "Yes", "No");
        QCOMPARE(qApp->property("veilGeometry").toRect(), parent.rect());
        // Once the question is answered no veil may be left at any depth, or the parent would stay
        // covered. This search is recursive, unlike the one in the hook.
        for (QWidget *child : parent.findChildren<QWidget *>())
            QVERIFY(child->metaObject()->className() != QByteArray("CVeilWidget"));
        CMessageBox::setPromptHook(pressButton);
    }

    // Adding a button a second time moves it to the end instead of listing it twice: a, b, a
    // leaves b, a, so "a" is at index 1 and the size stays 2. A null button is ignored.
    void messageBoxButtonAddedTwice()
    {
        CMessageBox box(CMessageBox::NoIcon, QString(), QString());
        auto *a = new QPushButton("a");
        box.addButton(a, QDialogButtonBox::ActionRole);
        box.addButton("b", QDialogButtonBox::ActionRole);
        box.addButton(a, QDialogButtonBox::ActionRole);
        QCOMPARE(box.buttons().size(), 2);
        QCOMPARE(box.buttons().indexOf(a), 1);
        box.addButton(nullptr, QDialogButtonBox::ActionRole);
        QCOMPARE(box.buttons().size(), 2);
    }

    // There is one toast for the whole program, so a second message replaces the first. The fade
    // is moved by setting the animation's time, which keeps the test free of real waiting.
    void toastReplacesAndFades()
    {
        FancyMessageBox *toast = FancyMessageBox::instance();
        FancyMessageBox::showToast(QStringLiteral("first"));
        QVERIFY(toast->isVisible());
        QCOMPARE(toast->text(), QStringLiteral("first"));
        // At 1200 ms the toast is still fully opaque. Moving away from 0 here also gives the check
        // after the second message a meaning: it must find the time back at 0, so the new text
        // gets its full showing time.
        toast->fadeAnimation()->setCurrentTime(1200);
        QCOMPARE(toast->opacity(), 1.0);
        FancyMessageBox::showToast(QStringLiteral("a much longer second text"));
        QCOMPARE(toast->text(), QStringLiteral("a much longer second text"));
        QCOMPARE(toast->fadeAnimation()->currentTime(), 0);
        // The expected width is measured in the font the toast draws with, bold at 10 points. The
        // box is the text's width plus 20 pixels, so an empty text gives 0 + 20, the 20 by 50
        // checked at the end.
        QFont bold = toast->font();
        bold.setBold(true);
        bold.setPointSize(10);
        QCOMPARE(toast->width(), QFontMetrics(bold).horizontalAdvance(toast->text()) + 20);
        QCOMPARE(toast->height(), 50);
        toast->fadeAnimation()->setCurrentTime(3000);
        QVERIFY(!toast->isVisible());
        FancyMessageBox::showToast(QString());
        QCOMPARE(toast->size(), QSize(20, 50));
    }

    // A toast stands in front of the window it speaks for (its transient parent), at that
    // window's lower middle, and on the screen: a text wider than the screen wraps, a path
    // without spaces included; a short one stays one line.
    void toastInFrontOfItsWindowAndOnTheScreen_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRect>("window");
        QTest::addColumn<bool>("wraps");
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QTest::newRow("short, over a centred window") << QStringLiteral("Saved") << QRect(100, 100, 400, 300) << false;
        // The window starts 200 pixels left of the screen's last column and is 300 wide, so it
        // runs 99 pixels past the edge. A toast merely centred on it could leave the screen.
        QTest::newRow("words wider than the screen, over a window at the right edge")
            << QStringLiteral("The file was damaged and is kept beside it. ").repeated(8)
            << QRect(screen.right() - 200, 50, 300, 200) << true;
        // The repeated word makes 300 characters without a blank, so wrapping at word ends alone
        // would leave one line far too wide.
        QTest::newRow("a path without spaces, over a window that fills the screen")
            << QStringLiteral("/home/operator/") + QStringLiteral("recordings").repeated(30) << screen << true;
    }
    void toastInFrontOfItsWindowAndOnTheScreen()
    {
        QFETCH(QString, text);
        QFETCH(QRect, window);
        QFETCH(bool, wraps);
        QWidget owner;
        owner.setGeometry(window);
        owner.show();
        // showToast() is given only a text, so the window it speaks for has to be the active one
        // before the call.
        QApplication::setActiveWindow(&owner);
        QVERIFY(QTest::qWaitForWindowActive(&owner));
        FancyMessageBox *toast = FancyMessageBox::instance();
        FancyMessageBox::showToast(text);
        QVERIFY(toast->isVisible());
        QCOMPARE(toast->windowHandle()->transientParent(), owner.windowHandle());
        const QRect screen = owner.screen()->availableGeometry();
        QVERIFY2(screen.contains(toast->frameGeometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                         .arg(toast->x())
                                                                         .arg(toast->y())
                                                                         .arg(toast->width())
                                                                         .arg(toast->height())));
        // A toast of one line is 50 pixels high, so anything higher has wrapped.
        QCOMPARE(toast->height() > 50, wraps);
        // Centring is asked for only where it can hold. A wrapped toast, or one over a window
        // partly off the screen, may have to be shifted to stay visible.
        if (!wraps && screen.contains(owner.frameGeometry()))
            QCOMPARE(toast->geometry().center().x(), owner.frameGeometry().center().x());
        // The toast is shared by the whole program, so it is hidden before its owner window goes
        // out of scope.
        toast->hide();
    }

    // A window owned by another is transient for its owner's window at every show: a box
    // dialog follows its parent into another window, a plain window becomes a dialog-type one
    // (the only kind the window system is told the owner of), and a splash shown before its
    // owner belongs to it once attached.
    void ownedWindowsAreTransientForTheirOwner()
    {
        QWidget first, second;
        for (QWidget *w : {&first, &second}) {
            w->resize(300, 200);
            w->show();
            QVERIFY(QTest::qWaitForWindowExposed(w));
        }
        // The dialog's parent is a page inside the window, not the window itself. Its owner must
        // therefore be found as the top-level window the page is in at that moment.
        auto *page = new QWidget(&first);
        CBoxDialog dialog(page);
        dialog.resize(120, 80);
        dialog.show();
        QCOMPARE(dialog.windowHandle()->transientParent(), first.windowHandle());
        dialog.hide();
        // Moving the page leaves the dialog's own parent pointer unchanged. Only a lookup made
        // again at the next show can find the second window.
        page->setParent(&second);
        dialog.show();
        QCOMPARE(dialog.windowHandle()->transientParent(), second.windowHandle());

        QWidget plain(&first, Qt::Window | Qt::FramelessWindowHint);
        // Attaching changes the window type but must keep the other flags, or the frameless window
        // would gain a frame.
        COwnedWindow::attach(&plain);
        QCOMPARE(plain.windowType(), Qt::Dialog);
        QVERIFY(plain.windowFlags() & Qt::FramelessWindowHint);
        plain.show();
        QCOMPARE(plain.windowHandle()->transientParent(), first.windowHandle());

        // CStartupSplash::open() gives no splash without a readable picture, so one is made in a
        // folder that is removed with the test.
        QTemporaryDir dir;
        QImage black(60, 40, QImage::Format_RGB32);
        black.fill(Qt::black);
        QVERIFY(black.save(dir.filePath(QStringLiteral("logo.png"))));
        std::unique_ptr<CStartupSplash> splash(CStartupSplash::open(dir.filePath(QStringLiteral("logo.png")),
                                                                    QString()));
        QVERIFY(splash && splash->isVisible());
        // The splash is already on the screen and its owner is named outright. The link may come
        // after the call returns, hence the retrying check. Visibility is checked again because Qt
        // hides a widget whose window flags or parent change.
        COwnedWindow::attach(splash.get(), &second);
        QTRY_COMPARE(splash->windowHandle()->transientParent(), second.windowHandle());
        QVERIFY(splash->isVisible());

        // The alarm tip is its main window's own only while that is full screen.
        CDesktopInfoTipWidget tip;
        tip.show();
        // From here on the tip follows the state of that window. Both changes below are awaited,
        // since going to full screen and back is reported through events.
        tip.keepClearOf(&first);
        QCOMPARE(tip.windowHandle()->transientParent(), nullptr);
        first.showFullScreen();
        QTRY_COMPARE(tip.windowHandle()->transientParent(), first.windowHandle());
        QVERIFY(tip.isVisible());
        first.showNormal();
        QTRY_COMPARE(tip.windowHandle()->transientParent(), nullptr);
    }

    // A toast asked for outside the GUI thread has to be handed over to it. The toast is hidden
    // first, so that finding it visible at the end proves this call showed it.
    void toastFromAnotherThread()
    {
        FancyMessageBox::instance()->hide();
        QThread *worker = QThread::create([] { FancyMessageBox::showToast(QStringLiteral("from a worker")); });
        worker->start();
        // The GUI thread is blocked here and handles no events, so showToast() must return without
        // waiting for it. Otherwise the wait would run out after 10 seconds.
        QVERIFY(worker->wait(10000));
        delete worker;
        // The retrying check runs the event loop, which is what lets the worker's request reach
        // the toast.
        QTRY_COMPARE(FancyMessageBox::instance()->text(), QStringLiteral("from a worker"));
        QVERIFY(FancyMessageBox::instance()->isVisible());
    }

    void ipEditSetText_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("text");
        QTest::newRow("address") << "192.168.1.10"
                                 << "192.168.1.10";
        QTest::newRow("leading zeros") << "001.002.003.004"
                                       << "001.002.003.004";
        QTest::newRow("three octets") << "192.168.1"
                                      << "...";
        QTest::newRow("octet of 256") << "192.168.1.256"
                                      << "...";
        QTest::newRow("five octets") << "1.2.3.4.5"
                                     << "...";
        QTest::newRow("leading blank") << " 1.2.3.4"
                                       << "...";
        QTest::newRow("empty") << ""
                               << "...";
    }

    void ipEditSetText()
    {
        QFETCH(QString, input);
        QFETCH(QString, text);
        CMyIpAddrEdit edit;
        // Starting from a filled edit shows that a refused input clears it. From an empty one,
        // "cleared" and "left alone" would look the same.
        edit.setText(QStringLiteral("9.9.9.9"));
        edit.setText(input);
        QCOMPARE(edit.text(), text);
    }

    // Follows the focus while an address is typed. An octet passes it on as soon as no further
    // digit could fit, and otherwise waits for the period key.
    void ipEditTyping()
    {
        CMyIpAddrEdit edit;
        edit.resize(200, 24);
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        edit.octet(0)->setFocus();
        QSignalSpy edited(&edit, &CMyIpAddrEdit::textedited);
        typeInto(edit.octet(0), "192");
        QVERIFY(edit.octet(1)->hasFocus());
        // "26" is complete after two digits, since a third would make at least 260, above the
        // limit of 255.
        typeInto(edit.octet(1), "26");
        QVERIFY(edit.octet(2)->hasFocus());
        // "25" may still become 250 to 255, so the focus stays and the period below has to move
        // it.
        typeInto(edit.octet(2), "25");
        QVERIFY(edit.octet(2)->hasFocus());
        QTest::keyClick(edit.octet(2), Qt::Key_Period);
        QVERIFY(edit.octet(3)->hasFocus());
        // The last octet has nowhere to pass the focus. It takes "99", refuses the third 9 because
        // 999 is above 255, and keeps the focus on a period as well.
        typeInto(edit.octet(3), "999");
        QCOMPARE(edit.octet(3)->text(), QStringLiteral("99"));
        QTest::keyClick(edit.octet(3), Qt::Key_Period);
        QVERIFY(edit.octet(3)->hasFocus());
        QCOMPARE(edit.text(), QStringLiteral("192.26.25.99"));
        QVERIFY(!edited.isEmpty());
        // The signal carries the whole address, not just the octet that was edited.
        QCOMPARE(edited.last().first().toString(), QStringLiteral("192.26.25.99"));
        // Arrows cross between octets at their ends.
        edit.octet(1)->setFocus();
        edit.octet(1)->setCursorPosition(0);
        QTest::keyClick(edit.octet(1), Qt::Key_Left);
        QVERIFY(edit.octet(0)->hasFocus());
        // Coming from the right, the cursor lands behind the last digit of "192", so position 3,
        // and moving left can go on from there.
        QCOMPARE(edit.octet(0)->cursorPosition(), 3);
        edit.octet(3)->setFocus();
        // Position 2 is the end of "99". With no octet to the right, the arrow must leave the
        // focus where it is.
        edit.octet(3)->setCursorPosition(2);
        QTest::keyClick(edit.octet(3), Qt::Key_Right);
        QVERIFY(edit.octet(3)->hasFocus());
    }

    // rightClicked is sent only for the right button and only on an item, and it carries that
    // item's index.
    void listViewRightClick()
    {
        QStandardItemModel model;
        model.appendRow(new QStandardItem("view 1"));
        CMyListView view;
        view.setModel(&model);
        view.resize(200, 200);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QSignalSpy right(&view, &CMyListView::rightClicked);
        view.selectionModel()->clearCurrentIndex();
        // The view is 200 pixels high with a single row at its top, so this point lies below every
        // item.
        const QPoint empty(100, 180);
        QTest::mouseClick(view.viewport(), Qt::RightButton, {}, empty);
        QCOMPARE(right.size(), 0);
        const QPoint item = view.visualRect(model.index(0, 0)).center();
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, item);
        QCOMPARE(right.size(), 0);
        QTest::mouseClick(view.viewport(), Qt::RightButton, {}, item);
        QCOMPARE(right.size(), 1);
        QCOMPARE(right.first().first().toModelIndex(), model.index(0, 0));
    }

    // "fromOtherPage" decides whether the drag has a source widget. Without one it comes from
    // another program. The rows show that the format counts too: of the three drags from another
    // page only the tab's "Type" data is taken.
    void dropBase_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("fromOtherPage");
        QTest::addColumn<bool>("taken");
        QTest::newRow("file from another program") << "text/uri-list" << QByteArray("file:///x") << false << true;
        QTest::newRow("device tree rows")
            << "application/x-qabstractitemmodeldatalist" << QByteArray("x") << true << false;
        QTest::newRow("id data") << "id" << QByteArray("7") << true << false;
        QTest::newRow("a tab from another page") << "Type" << QByteArray("123456") << true << true;
    }

    void dropBase()
    {
        QFETCH(QString, format);
        QFETCH(QByteArray, data);
        QFETCH(bool, fromOtherPage);
        QFETCH(bool, taken);
        // The using declaration makes the protected handler callable, so the drop can be delivered
        // directly without a real drag.
        struct Page : CDropWidget
        {
            using CDropWidget::dropEvent;
        } page;
        CDropWidget other;
        QMimeData mime;
        mime.setData(format, data);
        // Both copy and move are offered, so the copy found below is the page's own choice and not
        // the only one it had.
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, {});
        // A drag that started on the page itself is refused whatever it carries, which is why this
        // is checked for every row.
        QVERIFY(!page.acceptsDrag(&page, &mime));
        QCOMPARE(page.acceptsDrag(fromOtherPage ? &other : nullptr, &mime), taken);
        // A drop from another program (no source) is a copy, never a move.
        if (!fromOtherPage && taken) {
            page.dropEvent(&drop);
            QVERIFY(drop.isAccepted());
            QCOMPARE(drop.dropAction(), Qt::CopyAction);
        }
    }

    // The box shows one page at a time under its row of headers. The test uses presses instead of
    // full clicks, so a header has to react as soon as the button goes down.
    void drawerBox()
    {
        CDrawerBox box;
        auto *p1 = new QWidget;
        auto *p2 = new QWidget;
        CDrawerBoxItem *i1 = box.addItem("Decoder", p1);
        CDrawerBoxItem *i2 = box.addItem("Cameras", p2);
        box.show();
        // Adding items opens nothing, not even the first one.
        QVERIFY(!p1->isVisible() && !p2->isVisible());
        QVERIFY(!i1->isChecked() && !i2->isChecked());
        QSignalSpy changed(&box, qOverload<int>(&CDrawerBox::currentItemChanged));
        QTest::mousePress(i1, Qt::LeftButton);
        QVERIFY(p1->isVisible() && i1->isChecked());
        QTest::mousePress(i2, Qt::LeftButton);
        QVERIFY(!p1->isVisible() && p2->isVisible());
        // Pressing the header of the open page does not close it, yet it is still reported: three
        // presses give three signals, the last with index 1.
        QTest::mousePress(i2, Qt::LeftButton);
        QVERIFY(p2->isVisible() && i2->isChecked());
        QCOMPARE(changed.size(), 3);
        QCOMPARE(changed.last().first().toInt(), 1);
        // An index of -1 only unchecks the header, and the page stays in view. After the
        // out-of-range 5 the current item is still the second one.
        box.setCurrentItem(-1);
        QVERIFY(!i2->isChecked());
        QVERIFY(p2->isVisible());
        box.setCurrentItem(5);
        QCOMPARE(box.currentItem(), i2);
        CDrawerBoxItem *bare = box.addItem("No page");
        // An item without a page can become current as well. The page that was open is then hidden
        // and nothing takes its place.
        QTest::mousePress(bare, Qt::LeftButton);
        QCOMPARE(box.currentItem(), bare);
        QVERIFY(!p2->isVisible());
    }

    // The timer's ticks are sent by hand, so two seconds of counting take no time.
    void countDown()
    {
        CWaitingWidget box(2, QStringLiteral("Please wait"));
        QCOMPARE(box.timerLabel()->text(), QStringLiteral("2(Seconds)"));
        QSignalSpy timeout(&box, &CWaitingWidget::sig_timeout);
        box.show();
        box.start();
        // The event has to carry the id of the running timer, so it can be built only after
        // start().
        QTimerEvent tick(box.timerId());
        QCoreApplication::sendEvent(&box, &tick);
        QCOMPARE(box.timerLabel()->text(), QStringLiteral("1(Seconds)"));
        QVERIFY(box.isVisible());
        // The count goes from 2 to 1 and then to 0. The second tick therefore reports the timeout
        // and closes the box.
        QCoreApplication::sendEvent(&box, &tick);
        QCOMPARE(timeout.size(), 1);
        QVERIFY(!box.isVisible());

        // Starting at zero still takes one tick to time out. The count drops to -1 first, and the
        // label shows it.
        CWaitingWidget zero(0, QString());
        QSignalSpy zeroTimeout(&zero, &CWaitingWidget::sig_timeout);
        zero.show();
        zero.start();
        QTimerEvent zeroTick(zero.timerId());
        QCoreApplication::sendEvent(&zero, &zeroTick);
        QCOMPARE(zeroTimeout.size(), 1);
        QCOMPARE(zero.timerLabel()->text(), QStringLiteral("-1(Seconds)"));

        // Cancelling hides the box and stops the timer, which shows as an id of 0. It must not be
        // reported as a timeout, as a receiver could not tell the two apart.
        CWaitingWidget cancelled(5, QString());
        QSignalSpy none(&cancelled, &CWaitingWidget::sig_timeout);
        cancelled.show();
        cancelled.start();
        QTest::mouseClick(cancelled.cancelButton(), Qt::LeftButton);
        QVERIFY(!cancelled.isVisible());
        QCOMPARE(cancelled.timerId(), 0);
        QCOMPARE(none.size(), 0);
    }

    // The labels from a fake /proc: a process of 90 % is marked, memory of 1,024 MB is marked,
    // no such process leaves line 1 and empties line 3, unchanged machine times leave line 2.
    void processState()
    {
        QTemporaryDir proc;
        // Creates the folder if needed and replaces the whole file, so each call sets one new
        // state of the fake /proc.
        auto write = [&](const QString &rel, const QByteArray &text) {
            QDir().mkpath(QFileInfo(proc.filePath(rel)).absolutePath());
            QFile f(proc.filePath(rel));
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(text);
        };
        const long hz = sysconf(_SC_CLK_TCK);
        // Builds the process's stat line with its user time in clock ticks: at 100 ticks a second,
        // 900 ms becomes 90. The blank inside the bracketed name is deliberate, since a reader
        // that splits the line at blanks alone would count the fields wrongly.
        auto procStat = [&](qint64 ms) {
            const qint64 ticks = ms * hz / 1000;
            return QByteArray("42 (Lunvik x) S 1 1 1 0 -1 0 0 0 0 0 ") + QByteArray::number(ticks) + " 0 0 0\n";
        };
        write("42/comm", "Lunvik x\n");
        write("42/stat", procStat(0));
        // 1048576 kB divided by 1024 is exactly 1024 MB, the amount at which the memory label is
        // marked.
        write("42/status", "Name:\tLunvik\nVmRSS:\t  1048576 kB\n");
        write("stat", "cpu  100 0 100 800 0 0 0 0\n");
        CSystemState state(nullptr, proc.path(), QStringLiteral("Lunvik x"));
        // The process times below are multiplied by the processor count, so the expected
        // percentages are the same on every machine.
        const int cpus = qMax(1, CProcStat(proc.path()).processorCount());
        write("42/stat", procStat(900 * cpus));
        // Since the first sample the total grew from 1000 to 1200 and idle from 800 to 900. So 100
        // of 200 ticks were busy, which is 50 %.
        write("stat", "cpu  150 0 150 900 0 0 0 0\n");
        state.refresh(0);
        QVERIFY(state.memoryLabel()->text() == QStringLiteral("   1024MB"));
        QVERIFY(state.memoryLabel()->property("alarm").toBool());
        QCOMPARE(state.machineLabel()->text(), QStringLiteral("   50%"));
        // Machine times that did not move leave the text as it was.
        state.refresh(1000);
        QCOMPARE(state.machineLabel()->text(), QStringLiteral("   50%"));
        // One second later the process has used 0.9 s per processor: 90 %, marked.
        write("42/stat", procStat(1800 * cpus));
        state.refresh(2000);
        QCOMPARE(state.processLabel()->text(), QStringLiteral("   90%"));
        QVERIFY(state.processLabel()->property("alarm").toBool());
        // Another 890 ms per processor in one second is 89 %, just under the mark, so the label
        // also has to lose the mark it had.
        write("42/stat", procStat(1800 * cpus + 890 * cpus));
        state.refresh(3000);
        QCOMPARE(state.processLabel()->text(), QStringLiteral("   89%"));
        QVERIFY(!state.processLabel()->property("alarm").toBool());
        // With the process gone the load label keeps its last text, while the memory label is
        // emptied.
        QDir(proc.filePath("42")).removeRecursively();
        state.refresh(4000);
        QCOMPARE(state.processLabel()->text(), QStringLiteral("   89%"));
        QCOMPARE(state.memoryLabel()->text(), QString());
    }
    // The splash's message stands at the bottom left in white; without its picture there is
    // no splash at all.
    void splashMessageAtBottomLeft()
    {
        QTemporaryDir dir;
        // On an all-black picture every bright pixel has to come from the message.
        QImage black(300, 200, QImage::Format_RGB32);
        black.fill(Qt::black);
        const QString picture = dir.filePath(QStringLiteral("logo.png"));
        QVERIFY(black.save(picture));
        QVERIFY(!CStartupSplash::open(dir.filePath(QStringLiteral("missing.png")), QStringLiteral("Loading")));
        std::unique_ptr<CStartupSplash> splash(CStartupSplash::open(picture, QStringLiteral("Loading")));
        QVERIFY(splash && splash->isVisible());
        QCOMPARE(splash->message(), QStringLiteral("Loading"));
        // The splash is drawn into an image, so that its pixels can be checked without reading the
        // screen.
        const QImage shot = splash->grab().toImage();
        int bottomLeft = 0, elsewhere = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                if (qGray(shot.pixel(x, y)) > 200)
                    ++(x < 120 && y > 150 ? bottomLeft : elsewhere);
        QVERIFY(bottomLeft > 20);
        QCOMPARE(elsewhere, 0);
    }
    // The splashes of both built skins carry no words of their own: outside the logo every row
    // of the picture is one colour, start-up and log-out show the same picture, and the message
    // over it is the chosen language's.
    void splashesInTheLanguage_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("loading");
        QTest::addColumn<QString>("logout");
        // Two themes times three languages give six rows. The theme is part of the row name
        // because the same texts are expected for both.
        for (const char *theme : {"default", "light"}) {
            QTest::addRow("%s English", theme) << theme << "English"
                                               << "Loading"
                                               << "Logouting";
            QTest::addRow("%s Russian", theme) << theme << "Russian"
                                               << "Загрузка"
                                               << "Выход из системы";
            QTest::addRow("%s SimpChinese", theme) << theme << "SimpChinese"
                                                   << "正在加载"
                                                   << "正在注销";
        }
    }

    void splashesInTheLanguage()
    {
        QFETCH(QString, theme);
        QFETCH(QString, language);
        QFETCH(QString, loading);
        QFETCH(QString, logout);
        const QString built = qEnvironmentVariable("KV_TOOLS_DIR");
        const QString link = programFolder() + QStringLiteral("/skin/") + theme;
        QDir().mkpath(programFolder() + QStringLiteral("/skin"));
        // The skin is used from the program's own folder, so the built one is linked there. A link
        // left by an earlier row or run is used again, since creating it twice would fail.
        QVERIFY(QFile::exists(link) || QFile::link(built + QStringLiteral("/skin/") + theme, link));
        // Has to come before the pictures are asked for, as picture() is given only a path within
        // the skin.
        CSkin::loadTheme(theme);
        const QImage start(CSkin::picture(QStringLiteral("/logos/logo.png")));
        const QImage end(CSkin::picture(QStringLiteral("/logos/logoout.png")));
        QVERIFY(!start.isNull());
        // QImage treats images of different formats as unequal, so the second is converted first
        // and only the pixels decide.
        QCOMPARE(end.convertToFormat(start.format()), start);
        const QRect logo(100, 80, 300, 90);
        // Each pixel is compared with the first one of its own row, which lies left of the logo. A
        // shade running from top to bottom passes, while a letter anywhere outside the logo does
        // not.
        for (int y = 0; y < start.height(); ++y)
            for (int x = 0; x < start.width(); ++x)
                if (!logo.contains(x, y) && start.pixel(x, y) != start.pixel(0, y))
                    QFAIL(qPrintable(QStringLiteral("drawn into the picture at %1, %2").arg(x).arg(y)));

        QTranslator translator;
        QVERIFY(translator.load(built + QStringLiteral("/translations/") + language + QStringLiteral(".qm")));
        // The splashes must be opened while the translator is installed, since they take their
        // message then. It is removed before the checks, so a failing one cannot leave the
        // language set for the next row.
        QCoreApplication::installTranslator(&translator);
        std::unique_ptr<CStartupSplash> opening(CStartupSplash::openLoading());
        std::unique_ptr<CStartupSplash> closing(CStartupSplash::openLogout());
        QCoreApplication::removeTranslator(&translator);
        QVERIFY(opening && closing);
        QCOMPARE(opening->message(), loading);
        QCOMPARE(closing->message(), logout);
    }
    // The progress cell: the bar (width and colour) drawn into a 205-pixel cell, and its text.
    void progressCell_data()
    {
        QTest::addColumn<int>("permille");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("bar");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QString>("shown");
        QTest::newRow("none") << 0 << "a.bin" << 0 << QColor() << "a.bin";
        // A bar of 200 pixels stands for 1000, so 5 gives one pixel. The percentage is left out up
        // to a value of 10 and appears in the next row, at 11.
        QTest::newRow("a sliver, no percentage") << 5 << "a.bin" << 1 << QColor(Qt::green) << "a.bin";
        QTest::newRow("just above 10") << 11 << "" << 2 << QColor(Qt::green) << "(1%)";
        // 457 * 200 / 1000 is 91.4 and 457 / 10 is 45.7. Both drop their fraction, giving 91
        // pixels and 45 %.
        QTest::newRow("457 shows 45") << 457 << "a.bin" << 91 << QColor(Qt::green) << "a.bin(45%)";
        QTest::newRow("done") << 1000 << "" << 200 << QColor(Qt::green) << "(100%)";
        // Values above 1000 are held at the full bar and 100 %, so nothing is drawn into the
        // neighbouring cell.
        QTest::newRow("beyond stays in its cell") << 1200 << "" << 200 << QColor(Qt::green) << "(100%)";
        // Exactly -1000 stands for failure, with a full red bar and no percentage. Other negative
        // values, such as the -300 below, draw no bar at all.
        QTest::newRow("failure: full and red") << -1000 << "a.bin" << 200 << QColor(Qt::red) << "a.bin";
        QTest::newRow("negative draws nothing") << -300 << "" << 0 << QColor() << "";
    }

    void progressCell()
    {
        QFETCH(int, permille);
        QFETCH(QString, text);
        QFETCH(int, bar);
        QFETCH(QColor, colour);
        QFETCH(QString, shown);
        QCOMPARE(CItemProcessbarDelegate::cellText(permille, text), shown);
        QStandardItemModel model(1, 1);
        // The delegate reads the progress from the user role. No display text is set in the model.
        model.setData(model.index(0, 0), permille, Qt::UserRole);
        CItemProcessbarDelegate delegate;
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, 205, 25);
        QImage cell(205, 25, QImage::Format_RGB32);
        cell.fill(Qt::white);
        {
            // The inner block ends the painter before the image is read, so that all drawing is
            // finished by then.
            QPainter painter(&cell);
            delegate.paint(&painter, option, model.index(0, 0)); // no text: only the bar
        }
        int drawn = 0;
        // Walks along one row near the top of the cell. Every pixel that is no longer white must
        // have the bar's colour, and their number is the bar's width.
        for (int x = 0; x < cell.width(); ++x)
            if (cell.pixelColor(x, 2) != QColor(Qt::white)) {
                QCOMPARE(cell.pixelColor(x, 2), colour);
                ++drawn;
            }
        QCOMPARE(drawn, bar);
        if (bar > 0)
            QCOMPARE(cell.pixelColor(2, 2), colour); // from the cell's left edge
    }

    // A tile's caption of two lines lies inside its tile, its text clear of the tile's foot.
    void tileCaptionClearOfTheFoot_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("home tile") << QSize(150, 120);
        QTest::newRow("small tile") << QSize(110, 100);
    }

    void tileCaptionClearOfTheFoot()
    {
        QFETCH(QSize, size);
        QWidget page;
        auto *tile = new CFunToolButton(&page, size.width(), size.height());
        tile->setFixedSize(size);
        // The line break is part of the text, so the caption needs two lines in both tile sizes.
        tile->setIdAndText(1, QStringLiteral("Gerenciamento\nde usu\u00e1rios"));
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        auto *caption = tile->findChild<QLabel *>(QStringLiteral("FunToolButtonCaption"));
        QVERIFY(caption);
        QVERIFY2(tile->rect().contains(caption->geometry()), "the caption's box reaches past the tile");
        // This is where the text itself falls, which can reach beyond the label's box when two
        // lines are higher than it. Checking the label's geometry alone would miss that.
        const QRect text = caption->fontMetrics().boundingRect(caption->rect(), int(caption->alignment()),
                                                               caption->text());
        // The text's position is relative to the caption, so the caption's own y is added. In a
        // tile of 120 pixels the text may end at 116 at the latest, in one of 100 at 96.
        QVERIFY2(caption->y() + text.bottom() <= tile->height() - 4,
                 qPrintable(QStringLiteral("the text ends at %1 in a tile %2 high")
                                .arg(caption->y() + text.bottom())
                                .arg(tile->height())));
        QVERIFY(text.top() >= 0);
    }

    // A kept combo box shows its longest item whole, laid out or placed by hand, when the item
    // comes after the box is shown, in Qt's own look and under the skin with a box's own style
    // sheet (a live cell's lists); the width its page gave it is the least it takes again.
    void comboKeepsItsLongestItemWhole_data()
    {
        QTest::addColumn<bool>("laidOut");
        QTest::addColumn<bool>("skinned");
        QTest::addColumn<QString>("ownStyle");
        QTest::addColumn<QString>("longest");
        // A style sheet set on the box itself is combined with the application's, so the room
        // needed around the text can differ from the plain skin.
        const QString cell = QStringLiteral("QComboBox{background-color:transparent;color:rgb(0,255,0);}");
        const QString decoder = QStringLiteral("Real-time priority of the decoder");
        QTest::newRow("in a layout") << true << false << QString() << decoder;
        QTest::newRow("placed without a layout") << false << false << QString() << decoder;
        QTest::newRow("skinned, in a layout") << true << true << QString() << decoder;
        QTest::newRow("skinned cell list, placed") << false << true << cell << QStringLiteral("Autom\u00e1tico");
        QTest::newRow("skinned cell list, laid out") << true << true << cell << QStringLiteral("Autom\u00e1tico");
    }

    void comboKeepsItsLongestItemWhole()
    {
        QFETCH(bool, laidOut);
        QFETCH(bool, skinned);
        QFETCH(QString, ownStyle);
        QFETCH(QString, longest);
        if (skinned) {
            CSkin::load();
            qApp->setStyleSheet(CSkin::styleSheet());
        }
        // The style sheet belongs to the whole application. The guard takes it off on every way
        // out, a failed check included, so the next test starts plain.
        const auto plain = qScopeGuard([] { qApp->setStyleSheet(QString()); });
        QWidget page;
        page.resize(600, 100);
        auto *combo = new QComboBox(&page);
        combo->setStyleSheet(ownStyle);
        if (laidOut)
            (new QHBoxLayout(&page))->addWidget(combo, 0, Qt::AlignLeft);
        combo->addItem(QStringLiteral("Off"));
        // The page's own width has to be set before keep(), since this is what the box must return
        // to at the end. A fixed width also caps the maximum, so the box can only grow if the
        // keeper lifts that.
        combo->setFixedWidth(60);
        CComboWidthKeeper::keep(combo);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // Added after the page is shown, so a width worked out once at the start would be too
        // small. The events are then processed to let the new width take effect.
        combo->addItem(longest);
        QCoreApplication::processEvents();
        QVERIFY2(TextRoom::cutTexts(&page).isEmpty(), qPrintable(TextRoom::cutTexts(&page).join(QLatin1Char('\n'))));
        // The first check ran with "Off" selected. Now the longest item is the one drawn in the
        // box, so a width that is too small would cut it.
        combo->setCurrentIndex(1);
        QCoreApplication::processEvents();
        QVERIFY2(TextRoom::cutTexts(&page).isEmpty(), qPrintable(TextRoom::cutTexts(&page).join(QLatin1Char('\n'))));
        // The open list shows the longest item whole too, with the list's own item padding.
        combo->showPopup();
        QAbstractItemView *list = combo->view();
        QTRY_VERIFY(list->isVisible());
        // The size hint comes from the list itself and includes its item padding, so it can be
        // more than the bare text needs.
        QVERIFY2(list->viewport()->width() >= list->sizeHintForIndex(combo->model()->index(1, 0)).width(),
                 qPrintable(QStringLiteral("the list is %1 px wide, its longest item needs %2")
                                .arg(list->viewport()->width())
                                .arg(list->sizeHintForIndex(combo->model()->index(1, 0)).width())));
        combo->hidePopup();
        combo->setCurrentIndex(0);
        QVERIFY(combo->width() > 60);
        // With the long item gone the minimum falls back to the 60 set by the page, not to
        // whatever "Off" alone would need.
        combo->removeItem(1);
        QCoreApplication::processEvents();
        QCOMPARE(combo->minimumWidth(), 60);
    }
};

// Supplies main() with a QApplication and runs the slots. The .moc file is included after it
// because a class with Q_OBJECT declared in a .cpp file needs its generated code in the same unit.
QTEST_MAIN(TestShellWidgets)
#include "tst_shellwidgets.moc"
