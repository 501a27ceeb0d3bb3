// The tours page, the tour project editor, the save-view dialog and the capture dialog against
// the real library and the device emulator: tiles following the tour store, binding windows,
// the checked save with its toasts, a saved view taken over, a tour started from the live page,
// and snapshots kept or thrown away by the operator's answer.

#include <QApplication>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QImage>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>

#include "EmulatorProcess.h"
#include "LiveSessionKit.h"
#include "core/CGlobalLogic.h"
#include "core/FunctionPageId.h"
#include "devices/CDeviceTreeWidget.h"
#include "devices/CModelManager.h"
#include "live/CAddViewProjectDlg.h"
#include "live/CCaptureDialog.h"
#include "live/CDisplayWidget.h"
#include "live/CRealPlayWidget.h"
#include "live/CTourConfigWidget.h"
#include "live/CTourNodeWidget.h"
#include "live/CTourNodeWnd.h"
#include "live/CTourProjectConfig.h"
#include "live/CTourViewWidget.h"
#include "live/CVToolBtnPanel.h"
#include "live/CVideoWidget.h"
#include "live/CVideoWnd.h"
#include "shell/CFuncWidgetManager.h"
#include "widgets/FancyMessageBox.h"

namespace {
// Message boxes are checked through the single shared instance. The text stays until it is
// replaced, so a check can read a toast left by an earlier step unless clearToast() ran in
// between.
QString toast()
{
    return FancyMessageBox::instance()->text();
}
void clearToast()
{
    FancyMessageBox::instance()->setText(QString());
}

// Answers the next modal dialog once it is up.
void whenModal(std::function<void(QWidget *)> answer)
{
    // Call this before the step that opens the dialog: that step returns only after the dialog is
    // answered, and the poll runs inside the dialog's own event loop. With no dialog up the timer
    // keeps polling and will answer whichever modal comes next, so pair each call with exactly one
    // dialog.
    auto *timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, answer] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            // The timer stops before the answer runs, because an answer may start another event
            // loop and would otherwise be called again. deleteLater() keeps the timer alive while
            // its own signal is still being delivered.
            timer->stop();
            timer->deleteLater();
            answer(modal);
        }
    });
    timer->start();
}

// Builds a tour with one bound window: window 0 on channel 0, stream 0 of the device. The windows
// argument sets only the split, so 25 still means one binding and 24 empty windows. At most 63
// bytes of the name are copied into a zeroed record. Stay time and device are not checked here,
// which lets tests store values the editor would refuse.
Zabrel_ProjectInfo tourRecord(const QString &name, int stay, int windows, long device)
{
    Zabrel_ProjectInfo tour{};
    const QByteArray bytes = name.toUtf8();
    std::memcpy(tour.Tour.Name, bytes.constData(), size_t(qMin(63, int(bytes.size()))));
    tour.Tour.StayTime = uint32_t(stay);
    tour.Tour.WndMode = uint32_t(windows);
    tour.Tour.Wnd[0].Valid = 1;
    tour.Tour.Wnd[0].DeviceID = uint32_t(device);
    return tour;
}
} // namespace

// The slots run in the order they are declared and share one page, one library session and one
// emulator. Several build on what the slot before left in the store: "Project 1" is saved first,
// "Hall" joins it, then "Yard", and only longCaptionEndsBeforeTheClose() empties the store.
// Moving, adding or dropping a slot before that point changes the names and counts expected later.
class TestTourPages : public QObject
{
    Q_OBJECT

    EmulatorProcess m_emulator;
    CGlobalLogic *m_logic = nullptr;
    // Positive once the emulator device has been added; a value of zero or less is treated as a
    // failed add and ends the setup.
    long m_device = 0;
    // Owned by the class through a plain pointer, made in initTestCase() and deleted in
    // cleanupTestCase().
    CTourConfigWidget *m_page = nullptr;

    CTourProjectConfig *editor() const { return m_page->editor(); }
    QString cellText(int index) const { return editor()->windowText(index); }

    // Takes the ids from the tiles but checks the count in the library, so a stored tour without a
    // tile is noticed as well. A failing QCOMPARE leaves only this helper, and the calling test
    // goes on.
    void removeAllTours()
    {
        for (int id : m_page->tileIds())
            m_logic->removeTourProject(id);
        QCOMPARE(m_logic->getTourProjectsCount(), 0);
    }

private slots:
    void initTestCase()
    {
        // The order matters: the emulator has to answer before its device can be added, and the
        // login comes before the library is used. The page is made last, when the store and the
        // device are in place.
        QVERIFY2(m_emulator.start(1, 4), qPrintable(m_emulator.errorString()));
        QVERIFY(LiveSessionKit::loginAdmin());
        m_logic = CGlobalLogic::Instance();
        m_device = LiveSessionKit::addEmulatorDevice(m_emulator, QStringLiteral("Gate"), 4);
        QVERIFY2(m_device > 0, qPrintable(QString::number(m_device)));
        m_page = new CTourConfigWidget;
        m_page->resize(1100, 600);
        // The page must really be on screen, since later checks ask for visibility and for
        // laid-out positions.
        m_page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_page));
    }

    void cleanupTestCase()
    {
        // Widgets go before the library they listen to: first this page, then the manager with
        // what it holds, and the session last. If setup stopped early the page pointer is still
        // null, which delete accepts.
        delete m_page;
        CFuncWidgetManager::UnInstance();
        LiveSessionKit::shutDown();
    }

    void emptyPageShowsOnlyTheAddButton()
    {
        // Holds only while nothing has been stored yet, so this slot has to stay ahead of those
        // that save tours.
        QVERIFY(m_page->tileIds().isEmpty());
        // In the first slot: the grid's left edge, below the tile row's caption line.
        QTRY_VERIFY(m_page->addButton()->isVisible());
        QVERIFY2(m_page->addButton()->x() <= 20, qPrintable(QString::number(m_page->addButton()->x())));
    }

    void newProjectBindsChannelsInOrderAndSaves()
    {
        clearToast();
        m_page->addButton()->click();
        QVERIFY(editor()->isVisible());
        QVERIFY(!editor()->isModal());
        // The proposed name is the number of stored tours plus one, here 0 + 1. The stay time of
        // 20 is the minimum for four windows at 5 seconds each.
        QCOMPARE(editor()->nameEdit()->text(), QStringLiteral("Project 1"));
        QCOMPARE(editor()->stayEdit()->text(), QStringLiteral("20"));
        QCOMPARE(editor()->grid()->shownCount(), 4);
        QCOMPARE(cellText(0), QStringLiteral("Unbinding Channel"));
        QVERIFY(qobject_cast<CTourViewWidget *>(editor()->grid()->cellAt(0)));

        // Saving with nothing bound is refused.
        editor()->saveButton()->click();
        QCOMPARE(toast(), QStringLiteral("Bind at least one camera !"));
        QVERIFY(editor()->isVisible());

        // The tree's channels fill the windows in order; after the last shown window the first
        // is active again.
        CDeviceTreeWidget *tree = editor()->deviceTree();
        // Emits the tree's signal directly instead of clicking an item. Channels 0 to 3 go to
        // windows 0 to 3 with streams 0, 1, 0, 1, and the active window wraps from 3 back to 0.
        for (int channel = 0; channel < 4; ++channel)
            emit tree->realPlay(m_device, channel, channel % 2, 0);
        QCOMPARE(editor()->grid()->activeIndex(), 0);
        // Labels count channels from 1 while the record counts from 0: channel 1 reads "Gate - 2",
        // and its stream 1 reads "Sub Stream".
        QCOMPARE(cellText(1), QStringLiteral("Gate - 2 - Sub Stream"));
        const Zabrel_ProjectInfo &record = editor()->model().record();
        QCOMPARE(int(record.Tour.Wnd[3].Channel), 3);
        QCOMPARE(int(record.Tour.Wnd[3].Stream), 1);

        // A channel is in one window only, whatever the stream; its own window may take it again.
        clearToast();
        // Channel 2 already sits in window 2 from the loop above, so window 0 is refused, while
        // window 2 may bind it once more.
        QVERIFY(!editor()->bindWindow(0, int(m_device), 2, 0));
        QCOMPARE(toast(), QStringLiteral("Channel has been binded!"));
        QVERIFY(editor()->bindWindow(2, int(m_device), 2, 0));
        QCOMPARE(int(record.Tour.Wnd[2].Stream), 0);
        // A device that does not exist binds nothing and says nothing.
        clearToast();
        QVERIFY(!editor()->bindWindow(0, 9999, 0, 0));
        // Means something only because the toast was cleared just before; the "binded" message
        // would still be there otherwise.
        QVERIFY(toast().isEmpty());

        // The close button of a cell frees its window.
        CVideoWnd *grid = editor()->grid();
        // Calls the grid's button slot with the cell and the stop button, so no mouse position is
        // needed. Windows 0, 1 and 2 stay bound, and the next test relies on exactly that when it
        // reopens the project.
        grid->slot_OnWndBtnClicked(grid->getWndByIndex(3), BtnStop);
        QCOMPARE(cellText(3), QStringLiteral("Unbinding Channel"));
        QVERIFY(!editor()->model().isBound(3));

        // One second under the minimum of 4 * 5 = 20. The refusal must leave the store empty,
        // which the count below confirms.
        editor()->stayEdit()->setText(QStringLiteral("19"));
        editor()->saveButton()->click();
        QCOMPARE(toast(), QStringLiteral("stay time max more than 20 seconds"));
        QCOMPARE(m_logic->getTourProjectsCount(), 0);

        QSignalSpy edited(editor(), &CTourProjectConfig::projectEdited);
        editor()->stayEdit()->setText(QStringLiteral("20"));
        // The checks that follow do not wait for events, so the report, the closed editor, the
        // stored tour and its tile must all be there when the click returns.
        editor()->saveButton()->click();
        QCOMPARE(edited.size(), 1);
        QVERIFY(!editor()->isVisible());
        QCOMPARE(m_logic->getTourProjectsCount(), 1);
        QCOMPARE(m_page->tileIds().size(), 1);
        CTourNodeWidget *tile = m_page->tile(m_page->tileIds().first());
        QCOMPARE(tile->caption(), QStringLiteral("Project 1--Stay 20 S"));
        QCOMPARE(tile->drawingArea()->wndCount(), 4);
    }

    void editedProjectKeepsItsNameButNotAnothers()
    {
        // Picks up "Project 1" from the test before, with windows 0 to 2 bound and window 3 free.
        const int first = m_page->tileIds().first();
        Zabrel_ProjectInfo other = tourRecord(QStringLiteral("Hall"), 20, 4, m_device);
        QCOMPARE(m_logic->appendTourProject(&other), 1);
        QCOMPARE(m_page->tileIds().size(), 2);

        m_page->tile(first)->drawingArea()->click();
        QVERIFY(editor()->isVisible());
        QCOMPARE(editor()->model().editedId(), first);
        QCOMPARE(editor()->nameEdit()->text(), QStringLiteral("Project 1"));
        QCOMPARE(cellText(0), QStringLiteral("Gate - 1 - Main Stream"));
        QCOMPARE(cellText(3), QStringLiteral("Unbinding Channel"));

        clearToast();
        // A name counts as taken only when another tour has it. "Hall" is refused here, while
        // saving under its own name "Project 1" works further down.
        editor()->nameEdit()->setText(QStringLiteral("Hall"));
        editor()->saveButton()->click();
        QCOMPARE(toast(), QStringLiteral("Tour name already exist !"));
        QVERIFY(editor()->isVisible());

        // Sixteen windows on the panel: the stay time follows; fewer windows keep the bindings.
        editor()->countPanel()->countButton(16)->click();
        QCOMPARE(editor()->grid()->shownCount(), 16);
        QCOMPARE(editor()->stayEdit()->text(), QStringLiteral("80"));
        editor()->nameEdit()->setText(QStringLiteral("Project 1"));
        editor()->saveButton()->click();
        QVERIFY(!editor()->isVisible());
        // The tile is looked up under the same id as before: an edit updates the tour in place and
        // does not append a second one.
        QCOMPARE(m_page->tile(first)->caption(), QStringLiteral("Project 1--Stay 80 S"));
        QCOMPARE(m_page->tile(first)->drawingArea()->wndCount(), 16);
        Zabrel_ProjectInfo stored{};
        // Reads the tour back from the library, which shows that the split was stored and that
        // window 2 kept its binding through the change to sixteen windows.
        QCOMPARE(m_logic->getTourProject(first, &stored), 1);
        QCOMPARE(int(stored.Tour.WndMode), 16);
        QVERIFY(stored.Tour.Wnd[2].Valid);
    }

    void refusedSaveKeepsTheEditorOpenAndReportsNothing()
    {
        // A project whose device is gone keeps its binding and the cell's old text.
        Zabrel_ProjectInfo orphan = tourRecord(QStringLiteral("Orphan"), 20, 4, 9999);
        QCOMPARE(m_logic->appendTourProject(&orphan), 1);
        // The append writes the id of the new tour into the record passed to it, so the id is read
        // only after the call has succeeded.
        const int id = int(orphan.Tour.Index);
        m_page->onAddProject();
        // Puts a known label into cell 0 first. Opening the orphan cannot name device 9999, so the
        // cell still reads "Gate - 3 - Sub Stream" (channel 2, stream 1) although the record
        // already holds the orphan's device.
        QVERIFY(editor()->bindWindow(0, int(m_device), 2, 1));
        m_page->onEditProject(id);
        QVERIFY(editor()->model().isBound(0));
        QCOMPARE(int(editor()->model().record().Tour.Wnd[0].DeviceID), 9999);
        QCOMPARE(cellText(0), QStringLiteral("Gate - 3 - Sub Stream"));

        // The project goes while it is edited: the library refuses the edit.
        QCOMPARE(m_logic->removeTourProject(id), 1);
        QSignalSpy edited(editor(), &CTourProjectConfig::projectEdited);
        clearToast();
        editor()->saveButton()->click();
        // The refusal shows the library's text for code 0. The editor stays open with the typed
        // name, and no projectEdited goes out, so listeners never hear of a save that did not
        // happen.
        QCOMPARE(toast(), CGlobalLogic::errorText(0));
        QVERIFY(editor()->isVisible());
        QCOMPARE(edited.size(), 0);
        QCOMPARE(editor()->nameEdit()->text(), QStringLiteral("Orphan"));
        editor()->close();
    }

    void typedNamesStopAt63Bytes()
    {
        m_page->onAddProject();
        editor()->nameEdit()->clear();
        // Typed through an input method, as CJK text is.
        QInputMethodEvent typed;
        // 25 characters of three UTF-8 bytes each make 75 bytes. The field keeps 21 of them, since
        // 21 * 3 = 63 fits exactly and no character is cut in half.
        typed.setCommitString(QString(25, QChar(0x4E2D)));
        QCoreApplication::sendEvent(editor()->nameEdit(), &typed);
        QCOMPARE(editor()->nameEdit()->text(), QString(21, QChar(0x4E2D)));
        editor()->close();
    }

    void saveAndContinueStartsTheNextProject()
    {
        // A project that cannot be read opens as a new one, never as a blank under an old id.
        m_page->onEditProject(m_page->tileIds().first());
        m_page->onEditProject(9999);
        QCOMPARE(editor()->model().editedId(), -1);
        QVERIFY(!editor()->hasBoundWindow());
        QCOMPARE(editor()->nameEdit()->text(), QStringLiteral("Project %1").arg(m_logic->getTourProjectsCount() + 1));

        m_page->onAddProject();
        emit editor()->deviceTree()->realPlay(m_device, 1, 0, 0);
        editor()->nameEdit()->setText(QStringLiteral("Yard"));
        QSignalSpy edited(editor(), &CTourProjectConfig::projectEdited);
        // Unlike the save button, this one stores the tour and leaves the editor open on a fresh
        // project: four windows, nothing bound and no edited id.
        editor()->continueButton()->click();
        QCOMPARE(edited.size(), 1);
        QVERIFY(editor()->isVisible());
        QCOMPARE(editor()->model().editedId(), -1);
        // Three tours are stored by now ("Project 1", "Hall" and "Yard"), so the next name is 3 +
        // 1.
        QCOMPARE(editor()->nameEdit()->text(), QStringLiteral("Project 4"));
        QCOMPARE(editor()->grid()->shownCount(), 4);
        QVERIFY(!editor()->hasBoundWindow());
        editor()->close();
        QCOMPARE(m_page->tileIds().size(), 3);
        QCOMPARE(m_page->tile(m_page->tileIds().last())->caption(), QStringLiteral("Yard--Stay 20 S"));
    }

    // A caption longer than its tile is elided before the close button, whole in its tool tip.
    void longCaptionEndsBeforeTheClose()
    {
        removeAllTours();
        // 60 characters, within the 63 bytes tourRecord() copies, so the caption and tool tip can
        // be compared with the whole name.
        const QString name = QStringLiteral("The long night round of the car park, the gates and the yard");
        Zabrel_ProjectInfo tour = tourRecord(name, 20, 4, m_device);
        QCOMPARE(m_logic->appendTourProject(&tour), 1);
        CTourNodeWidget *tile = m_page->tile(m_page->tileIds().first());
        QVERIFY(tile);
        tile->resize(160, tile->height());
        // Lets the layout react to the new width before positions and the elided text are read.
        QCoreApplication::processEvents();
        auto *title = tile->findChild<QLabel *>();
        QVERIFY(title);
        QCOMPARE(tile->caption(), name + QStringLiteral("--Stay 20 S"));
        QCOMPARE(title->toolTip(), tile->caption());
        QVERIFY2(title->geometry().right() < tile->closeButton()->geometry().left(),
                 qPrintable(QStringLiteral("caption to %1, close from %2")
                                .arg(title->geometry().right())
                                .arg(tile->closeButton()->geometry().left())));
        // The two checks belong together: the text must have been shortened, and the shortened
        // text must fit the label's width.
        QVERIFY(title->text() != tile->caption());
        QVERIFY(title->fontMetrics().horizontalAdvance(title->text()) <= title->width());
        removeAllTours();
    }

    void tilesMoveUpWhenOneGoes()
    {
        removeAllTours();
        QVERIFY(m_page->tileIds().isEmpty());
        for (int i = 0; i < 7; ++i) {
            // The first tour has one window and the rest 25, so the window count also tells which
            // tour a tile shows.
            Zabrel_ProjectInfo tour = tourRecord(QStringLiteral("T%1").arg(i), 20, i == 0 ? 1 : 25, m_device);
            QCOMPARE(m_logic->appendTourProject(&tour), 1);
        }
        QGridLayout *grid = m_page->tileGrid();
        // Gives the grid place as a QRect: x is the column, y the row, width the column span and
        // height the row span. A widget that is not in the grid keeps the starting values of -1
        // and 0 and so matches none of the expected places.
        auto place = [grid](QWidget *w) {
            int row = -1, column = -1, rs = 0, cs = 0;
            grid->getItemPosition(grid->indexOf(w), &row, &column, &rs, &cs);
            return QRect(column, row, cs, rs);
        };
        const QList<int> ids = m_page->tileIds();
        // Six tiles fill a row and each is two grid rows tall. Index 5 stands in column 5 of row
        // 0, index 6 in column 0 of row 2. The Add button takes the next column, 1, in the lower
        // half of that row, 2 + 1 = 3.
        QCOMPARE(place(m_page->tile(ids.at(5))), QRect(5, 0, 1, 2));
        QCOMPARE(place(m_page->tile(ids.at(6))), QRect(0, 2, 1, 2));
        QCOMPARE(place(m_page->addButton()), QRect(1, 3, 1, 1));
        QCOMPARE(m_page->tile(ids.at(1))->drawingArea()->wndCount(), 25);

        // Removing asks the library; the tile goes with its report and the others move up.
        m_page->tile(ids.first())->closeButton()->click();
        QCOMPARE(m_page->tileIds(), ids.mid(1));
        QCOMPARE(place(m_page->tile(ids.at(1))), QRect(0, 0, 1, 2));
        // With six tiles left, the former seventh has index 5 and ends the first row. The next
        // free place is index 6, so the Add button moves to column 0.
        QCOMPARE(place(m_page->tile(ids.at(6))), QRect(5, 0, 1, 2));
        QCOMPARE(place(m_page->addButton()), QRect(0, 3, 1, 1));

        // A report for an unknown id changes nothing.
        m_page->onProjectRemoved(9999);
        QCOMPARE(m_page->tileIds().size(), 6);
    }

    void liveTourRunsTheStoredToursAndBlocksRemoval()
    {
        removeAllTours();
        // Stays of a second (the shortest the library keeps a tour on screen).
        Zabrel_ProjectInfo one = tourRecord(QStringLiteral("One"), 1, 9, m_device);
        QCOMPARE(m_logic->appendTourProject(&one), 1);
        Zabrel_ProjectInfo two = tourRecord(QStringLiteral("Two"), 1, 4, m_device);
        two.Tour.Wnd[0].Channel = 1;
        QCOMPARE(m_logic->appendTourProject(&two), 1);
        CRealPlayWidget live(nullptr, 0);
        live.resize(900, 600);
        live.show();
        QVERIFY(QTest::qWaitForWindowExposed(&live));
        live.onTriggerFunction(2);
        QVERIFY(m_logic->isTouring());
        // The first tour is shown as the tour starts: its window count and its channel.
        QTRY_COMPARE_WITH_TIMEOUT(live.windowMode(), 9, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(live.displayWidget()->grid()->cellAt(0)->isPlaying(), 30000);
        // The walk goes on to the second tour and comes back to the first.
        QTRY_COMPARE_WITH_TIMEOUT(live.windowMode(), 4, 30000);
        // Seeing 9 again after 4 shows that the walk wraps round and does not end at the last
        // tour.
        QTRY_COMPARE_WITH_TIMEOUT(live.windowMode(), 9, 30000);

        clearToast();
        const QList<int> ids = m_page->tileIds();
        // While a tour runs, the close button must leave the store and the tiles alone and only
        // show the toast.
        m_page->tile(ids.first())->closeButton()->click();
        QCOMPARE(toast(), QStringLiteral("please stop tour first"));
        QCOMPARE(m_page->tileIds(), ids);

        // The trigger that started the tour also stops it. The tour state changes at once, but the
        // window needs time to close its stream, hence the wait.
        live.onTriggerFunction(2);
        QVERIFY(!m_logic->isTouring());
        QTRY_VERIFY_WITH_TIMEOUT(!live.displayWidget()->grid()->cellAt(0)->isPlaying(), 30000);
    }

    void savedViewIsTakenOverByTheEditor()
    {
        CRealPlayWidget live(nullptr, 0);
        live.resize(900, 600);
        live.show();
        QVERIFY(QTest::qWaitForWindowExposed(&live));
        live.setWindowMode(9);
        live.setCurrentWindow(2);
        live.onRealPlay(m_device, 3, 1, 1);
        QTRY_VERIFY_WITH_TIMEOUT(m_logic->isWindowPlaying(2), 30000);

        // The save-view dialog refuses a bad name and stays; a good one reaches the store.
        QSignalSpy added(m_logic, &CGlobalLogic::viewProjectAdded);
        // Set up before the trigger below, which comes back only when the dialog has been closed.
        // The first save is refused and leaves the dialog up, so the same answer can correct the
        // name and save again.
        whenModal([](QWidget *modal) {
            auto *dialog = qobject_cast<CAddViewProjectDlg *>(modal);
            QVERIFY(dialog);
            dialog->nameEdit()->setText(QStringLiteral("it's"));
            dialog->saveButton()->click();
            QCOMPARE(toast(), QStringLiteral("View name can't contains American single quotes!"));
            QVERIFY(dialog->isVisible());
            dialog->nameEdit()->setText(QStringLiteral("Front"));
            dialog->saveButton()->click();
        });
        live.onTriggerFunction(1);
        QCOMPARE(added.size(), 1);
        QCOMPARE(toast(), QStringLiteral("View is added success"));
        // The signal carries the id of the new view as its first argument.
        const int viewId = added.first().at(0).toInt();

        m_page->onAddProject();
        // Window 0 is bound on purpose: the view has only window 2 in use, so taking it over must
        // clear this binding and not merge the two.
        QVERIFY(editor()->bindWindow(0, int(m_device), 0, 0));
        emit editor()->deviceTree()->doubleClickedView(viewId);
        QCOMPARE(editor()->grid()->shownCount(), 9);
        QVERIFY(!editor()->model().isBound(0));
        QCOMPARE(cellText(0), QStringLiteral("Unbinding Channel"));
        QVERIFY(editor()->model().isBound(2));
        QCOMPARE(int(editor()->model().record().Tour.Wnd[2].Channel), 3);
        QCOMPARE(cellText(2), QStringLiteral("Gate - 4 - Sub Stream"));
        // A view that does not exist changes nothing.
        emit editor()->deviceTree()->doubleClickedView(9999);
        QVERIFY(editor()->model().isBound(2));
        editor()->close();
        // Ends the preview that was started in window 2, so it does not run on into the next
        // tests.
        m_logic->stopPreviewByWnd(2);
    }

    void mainWindowMakesThisPageAndTilesAreNeverDoubled()
    {
        const QList<int> before = m_page->tileIds();
        // Needs the two tours left by the live tour test; with an empty store the comparison below
        // would prove nothing.
        QVERIFY(!before.isEmpty());
        CFuncWidgetManager *manager = CFuncWidgetManager::Instance();
        QVERIFY(manager->hasPower(FunctionPage::TourConfig));
        // A second page reads the store again: every page hears those announcements.
        auto *made = qobject_cast<CTourConfigWidget *>(manager->createWidget(FunctionPage::TourConfig));
        QVERIFY(made);
        QCOMPARE(made->tileIds(), before);
        // The first page hears the same announcements for tours it already shows, and must not add
        // a second tile for an id it has.
        QCOMPARE(m_page->tileIds(), before);
        QCOMPARE(m_page->tileGrid()->count(), before.size() + 3); // tiles, Add button, two spacers
    }

    void snapshotsAreKeptOrThrownAwayByTheOperator()
    {
        CFuncWidgetManager *manager = CFuncWidgetManager::Instance();
        const QString folder = m_logic->getCapturePath();
        QVERIFY(!folder.isEmpty());
        // The folder name matters: the format is looked up in the whole path, so "bmpshots" makes
        // keep.jpg report BMP below.
        QDir().mkpath(folder + QStringLiteral("/bmpshots"));
        QImage picture(1920, 1080, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        const QString kept = folder + QStringLiteral("/bmpshots/keep.jpg");
        const QString thrown = folder + QStringLiteral("/throw.png");
        QVERIFY(picture.save(kept) && picture.save(thrown));

        whenModal([](QWidget *modal) {
            auto *dialog = qobject_cast<CCaptureDialog *>(modal);
            QVERIFY(dialog);
            QCOMPARE(dialog->fact(QStringLiteral("device")), QStringLiteral("Gate"));
            // Channel 1 is passed in and shown as 2, counted from 1 as in the window labels.
            QCOMPARE(dialog->fact(QStringLiteral("channel")), QStringLiteral("2"));
            QCOMPARE(dialog->fact(QStringLiteral("format")), QStringLiteral("BMP"));
            QCOMPARE(dialog->fact(QStringLiteral("size")), QStringLiteral("1920*1080"));
            QCOMPARE(dialog->pictureBox()->title(), QStringLiteral("keep.jpg"));
            // The picture fills a width of 471, and the height follows as 471 * 1080 / 1920 =
            // 264.9, cut to 264.
            QCOMPARE(dialog->picture()->size(), QSize(471, 264));
            dialog->saveButton()->click();
        });
        manager->onPictureCaptured(m_device, 1, 0, kept);
        QVERIFY(QFile::exists(kept));

        // A snapshot that arrives while the dialog is up waits for its turn and is not lost.
        const QString second = folder + QStringLiteral("/second.png");
        QVERIFY(picture.save(second));
        QStringList shown;
        // Capturing by reference works because onPictureCaptured() below returns only after both
        // dialogs have been answered, so the locals outlive the answers.
        whenModal([&](QWidget *modal) {
            auto *dialog = qobject_cast<CCaptureDialog *>(modal);
            shown << dialog->path();
            // Arrives while the first dialog is still open. It has to return without showing
            // anything, or the order in the list would be wrong.
            manager->onPictureCaptured(m_device, 2, 0, second);
            // The next answer is set up before the cancel, and both happen before the event loop
            // runs again, so its poll cannot catch the first dialog.
            whenModal([&](QWidget *next) {
                auto *again = qobject_cast<CCaptureDialog *>(next);
                shown << again->path();
                again->saveButton()->click();
            });
            dialog->cancelButton()->click();
        });
        manager->onPictureCaptured(m_device, 1, 0, thrown);
        QCOMPARE(shown, (QStringList{thrown, second}));
        QVERIFY(!QFile::exists(thrown));
        QVERIFY(QFile::exists(second));

        // Outside the capture folder a refused picture stays where it is.
        QTemporaryDir elsewhere;
        const QString outside = elsewhere.filePath(QStringLiteral("other.png"));
        QVERIFY(picture.save(outside));
        whenModal([](QWidget *modal) { qobject_cast<CCaptureDialog *>(modal)->cancelButton()->click(); });
        manager->onPictureCaptured(m_device, 1, 0, outside);
        QVERIFY(QFile::exists(outside));

        // A file that is not a picture: the toast, and the file is kept.
        const QString broken = folder + QStringLiteral("/broken.bmp");
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a picture");
        // Closed before the manager gets the path, so the bytes are on disk when it tries to load
        // them.
        file.close();
        clearToast();
        // No answer is set up here: a file that cannot be loaded must not open the dialog, or this
        // call would wait for an operator.
        manager->onPictureCaptured(m_device, 1, 0, broken);
        QCOMPARE(toast(), QStringLiteral("load picture failed"));
        QVERIFY(QFile::exists(broken));
        QVERIFY(!manager->captureDialog()->isLoaded());
        // The facts of the last good picture stay.
        QCOMPARE(manager->captureDialog()->fact(QStringLiteral("size")), QStringLiteral("1920*1080"));
    }
};

QTEST_MAIN(TestTourPages)
#include "tst_tourpages.moc"
