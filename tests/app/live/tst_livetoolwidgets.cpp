// The live tool widgets without the library: the PTZ cruise editor and its box-dialog look, the
// fish-eye tool bar and the surface's fish-eye tools and gestures, the window tool bar and the
// live page's tool panel.

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <memory>

#include "CIniFile.h"
#include "ProgramFolder.h"
#include "ShellTestKit.h"
#include "core/CMainIni.h"
#include "live/CMonitorToolBar.h"
#include "live/CPointTourDialog.h"
#include "live/CPtzCtrlPanel.h"
#include "live/CVRToolWidget.h"
#include "live/CVToolBtnPanel.h"
#include "live/CVideoFrame.h"
#include "live/QSubWidget.h"
#include "widgets/CSkin.h"
#include "widgets/FancyMessageBox.h"
#include "widgets/SkinColorIndex.h"
#include "zabrel_fisheyeview.h"
#include "zabrel_framesink.h"

using Emission = QList<int>;
// The test table stores its cells by meta type, so the list type is declared here for addColumn
// and QFETCH to carry it.
Q_DECLARE_METATYPE(Emission)

class TestLiveToolWidgets : public QObject
{
    Q_OBJECT

    static QString toast() { return FancyMessageBox::instance()->text(); }

    // A 400 x 300 surface of a playing cell, shown.
    static bool showPlayingSurface(QWidget &cell, QSubWidget &surface)
    {
        surface.resize(400, 300);
        surface.SetWndStatus(1);
        cell.show();
        // Callers wrap this result in QVERIFY themselves: the macro expands to a plain return,
        // which does not fit a bool function and could not end the calling test from here.
        return QTest::qWaitForWindowExposed(&cell);
    }

    // Collects the ids of the checked buttons in the bar's button group. The ceiling and wall
    // buttons are not part of that group: with the wall button checked, a bar set to mount 1 and
    // shape 5 still gives just {16}.
    static QList<int> checkedIds(const CVRToolWidget &bar)
    {
        QList<int> ids;
        for (QAbstractButton *b : bar.buttonGroup()->buttons())
            if (b->isChecked())
                ids.append(bar.buttonGroup()->id(b));
        // The group's order need not be the order of the ids, so the list is sorted to compare
        // directly with a literal list.
        std::sort(ids.begin(), ids.end());
        return ids;
    }

private slots:
    // Prepares what the later tests measure against. The title height is written and flushed
    // before it is read back, since the dialog tests rely on 50. The skins are installed before
    // CSkin::load, because colours and the style sheet are taken from CSkin further down.
    void initTestCase()
    {
        // Every box dialog of this run gets a 50-pixel title band.
        CIniFile ini(programFolder() + QStringLiteral("/config.ini"));
        ini.setValue(QStringLiteral("GUI/BoxDialogTitleHeight"), 50);
        ini.sync();
        QCOMPARE(CMainIni::getBoxDialogTitleHeight(), 50);
        QVERIFY(ShellTestKit::installBuiltSkins());
        CSkin::load();
    }

    // Each row gives the text of the stay field, the button to press, the four numbers
    // cruiseControl must carry and the message shown. The numbers are the command (19 for add, 20
    // for remove, 21 for clear), the cruise, the preset and the stay time.
    void cruiseEditorButtons_data()
    {
        QTest::addColumn<QString>("stay");
        QTest::addColumn<QString>("button");
        QTest::addColumn<Emission>("sent"); // empty: nothing sent
        QTest::addColumn<QString>("message");
        const QString tooShort = QStringLiteral("Stay time must be more than 5 seconds");
        QTest::newRow("add at 5") << "5"
                                  << "add" << Emission{19, 12, 3, 5} << "Add preset succeed";
        QTest::newRow("add at 99") << "99"
                                   << "add" << Emission{19, 12, 3, 99} << "Add preset succeed";
        // Together with the row for 5, this pins the lower limit: 5 goes out and 4 is refused. An
        // empty field is refused the same way.
        QTest::newRow("add at 4") << "4"
                                  << "add" << Emission{} << tooShort;
        QTest::newRow("add empty") << ""
                                   << "add" << Emission{} << tooShort;
        // Removing needs no stay time, so the empty field does not block it and goes out as 0.
        QTest::newRow("remove empty") << ""
                                      << "remove" << Emission{20, 12, 3, 0} << "Delete preset succeed";
        // Clearing concerns the whole cruise: preset and stay time go out as 0 although preset 3
        // is selected and the field holds 42.
        QTest::newRow("clear") << "42"
                               << "clear" << Emission{21, 12, 0, 0} << "Clear preset succeed";
    }

    void cruiseEditorButtons()
    {
        QFETCH(QString, stay);
        QFETCH(QString, button);
        QFETCH(Emission, sent);
        QFETCH(QString, message);
        CPointTourDialog editor;
        editor.setCruise(12);
        QCOMPARE(editor.cruiseEdit()->text(), QStringLiteral("12"));
        QVERIFY(!editor.cruiseEdit()->isEnabled());
        // The box lists presets from 1, so index 2 is preset 3, the third number in the expected
        // lists.
        editor.presetBox()->setCurrentIndex(2);
        editor.stayEdit()->setText(stay);
        QSignalSpy spy(&editor, &CPointTourDialog::cruiseControl);
        // The message box is one shared instance that keeps its text between rows. Without
        // emptying it, the text left by "add at 5" would satisfy "add at 99" even if the second
        // click showed nothing.
        FancyMessageBox::instance()->setText(QString());
        QToolButton *b = button == QLatin1String("add")      ? editor.addButton()
                         : button == QLatin1String("remove") ? editor.removeButton()
                                                             : editor.clearButton();
        QTest::mouseClick(b, Qt::LeftButton);
        QCOMPARE(toast(), message);
        // An empty list marks a refused request. The test must end here, because there is no
        // emission to read arguments from.
        if (sent.isEmpty()) {
            QCOMPARE(spy.size(), 0);
            return;
        }
        QCOMPARE(spy.size(), 1);
        const QList<QVariant> args = spy.at(0);
        // The extra parentheses keep the preprocessor from splitting the braced list at its commas
        // into several macro arguments.
        QCOMPARE((Emission{args[0].toInt(), args[1].toInt(), args[2].toInt(), args[3].toInt()}), sent);
    }

    // Checks the editor as it opens, then the input rule of the stay field and the place of the
    // close button. The presets run from "1" to "255", so item 254 is the last one.
    void cruiseEditorForm()
    {
        CPointTourDialog editor;
        QCOMPARE(editor.objectName(), QStringLiteral("BoxDialog_CPointTourDialog"));
        QCOMPARE(editor.presetBox()->count(), 255);
        QCOMPARE(editor.presetBox()->itemText(254), QStringLiteral("255"));
        QCOMPARE(editor.stayEdit()->text(), QStringLiteral("5"));
        QCOMPARE(editor.addButton()->objectName(), QStringLiteral("CommonToolButton"));
        // The stay field takes one or two digits and never a leading 0.
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        QLineEdit *stay = editor.stayEdit();
        stay->clear();
        stay->setFocus();
        // The keys are sent as typing because a line edit's validator does not hold back setText.
        // The refused 0 leaves the field empty, so the digits that follow start from nothing: of
        // "123" the first two stay.
        QTest::keyClicks(stay, QStringLiteral("0"));
        QCOMPARE(stay->text(), QString());
        QTest::keyClicks(stay, QStringLiteral("123"));
        QCOMPARE(stay->text(), QStringLiteral("12"));
        // The close button sits in the 50-pixel band and ends the dialog.
        QCOMPARE(editor.closeButton()->geometry().topLeft(), QPoint(editor.width() - 25, 15));
        // The dialog was opened with show(), not exec(), so the click returns at once and
        // visibility can be checked directly afterwards.
        QTest::mouseClick(editor.closeButton(), Qt::LeftButton);
        QVERIFY(!editor.isVisible());
    }

    // Reads one column of pixels from a picture of the dialog: a point inside the gradient is
    // compared with a computed colour, then the rows around the strip are compared with each
    // other. It depends on the height of 50 set in initTestCase.
    void boxDialogBandFollowsTheTitleHeight()
    {
        CPointTourDialog editor;
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        const QImage shot = editor.grab().toImage();
        const int x = 8; // left of the form, clear of every child
        // Allows each channel to be off by 3, which absorbs rounding differences between the
        // painter's gradient and the arithmetic below.
        auto near = [](QColor a, QColor b) {
            return qAbs(a.red() - b.red()) <= 3 && qAbs(a.green() - b.green()) <= 3 && qAbs(a.blue() - b.blue()) <= 3;
        };
        // The gradient runs from y = 0 to y = 65, whatever the band's height.
        const QColor begin = CSkin::color(BoxDialogTitleBackBegin), end = CSkin::color(BoxDialogTitleBackEnd);
        // Gives the expected colour at row y by linear interpolation per channel; adding 0.5
        // before the cut to int rounds to the nearest value. A channel going from 100 to 165 gives
        // 100 + 65 * 45 / 65 + 0.5 = 145.5 at y = 45, so 145.
        auto mix = [&](int y) {
            const double t = y / 65.0;
            return QColor(int(begin.red() + (end.red() - begin.red()) * t + 0.5),
                          int(begin.green() + (end.green() - begin.green()) * t + 0.5),
                          int(begin.blue() + (end.blue() - begin.blue()) * t + 0.5));
        };
        // Row 45 lies near the end of the 50-pixel band but only about 69% along the gradient. A
        // gradient squeezed into the band would be at 90% there, so this row tells the two apart.
        QVERIFY2(near(shot.pixelColor(x, 45), mix(45)), qPrintable(shot.pixelColor(x, 45).name()));
        // The 3-pixel strip starts at 50 and ends before 53.
        QVERIFY(shot.pixelColor(x, 50) != shot.pixelColor(x, 49));
        // Rows 51 and 52 must match while the pairs 49/50 and 52/53 must differ; together these
        // fix the strip to rows 50, 51 and 52.
        QCOMPARE(shot.pixelColor(x, 51), shot.pixelColor(x, 52));
        QVERIFY(shot.pixelColor(x, 53) != shot.pixelColor(x, 52));
    }

    // Index 6 of the cruise box is cruise 7, which the editor must show and which must return in
    // the panel's own cruiseControl signal when the editor's clear button is pressed.
    void panelEditRunsTheEditorForItsCruise()
    {
        CPtzCtrlPanel panel;
        panel.cruiseBox()->setCurrentIndex(6);
        QSignalSpy spy(&panel, &CPtzCtrlPanel::cruiseControl);
        QString shown;
        bool modal = false;
        // The work on the editor is queued before the call that opens it, since that call blocks
        // until the editor closes. The timer fires in the editor's event loop; if the lambda did
        // not close the editor, the test would hang.
        QTimer::singleShot(0, &panel, [&] {
            CPointTourDialog *editor = panel.cruiseEditor();
            // What is seen goes into local variables and is checked after the editor has closed: a
            // failing QVERIFY in here would just leave the lambda, before the close click.
            shown = editor->cruiseEdit()->text();
            modal = editor->isVisible() && editor->isModal();
            QTest::mouseClick(editor->clearButton(), Qt::LeftButton);
            QTest::mouseClick(editor->closeButton(), Qt::LeftButton);
        });
        panel.onEditBtnClicked(); // returns when the editor closes
        QCOMPARE(shown, QStringLiteral("7"));
        QVERIFY(modal);
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), 21);
        QCOMPARE(spy.at(0).at(1).toInt(), 7);
    }

    // The type decides the bar's layout: 2 and 4 give kind 1 with 12 shape buttons, 3 and 5 give
    // kind 2 with 5, while 0 and the unknown 7 give an empty bar of kind 0.
    void fishEyeBarButtons_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("kind");
        QTest::newRow("none") << 0 << 0 << 0;
        QTest::newRow("ceiling and wall") << 2 << 12 << 1;
        QTest::newRow("type 4") << 4 << 12 << 1;
        QTest::newRow("single mount") << 3 << 5 << 2;
        QTest::newRow("type 5") << 5 << 5 << 2;
        QTest::newRow("unknown") << 7 << 0 << 0;
    }

    void fishEyeBarButtons()
    {
        QFETCH(int, type);
        QFETCH(int, buttons);
        QFETCH(int, kind);
        QWidget surface;
        CVRToolWidget bar(type, 0, 0, &surface);
        QCOMPARE(bar.objectName(), QStringLiteral("VRtoolWidget"));
        QCOMPARE(bar.buttonGroup()->buttons().size(), buttons);
        QCOMPARE(bar.layoutKind(), kind);
        // The ceiling button belongs to kind 1 alone; for the other kinds the accessor returns
        // null, so callers must check it before use.
        QCOMPARE(bar.ceilingButton() != nullptr, kind == 1);
        // A bar without buttons has nothing to offer, so setting a state hides it even after an
        // explicit show(). The surface is shown first so that the bar really was on screen.
        if (type == 0) {
            surface.show();
            bar.show();
            bar.setMountAndShape(0, 0);
            QVERIFY(bar.isHidden());
        }
    }

    // The constructor takes the type, then the mount and the shape to mark. The ids used here fit
    // mount * 11 + shape: mount 1 with shape 5 is 16, mount 4 with shape 3 is 47, and button 44
    // reports {4, 0}.
    void fishEyeBarChecksAndSends()
    {
        QWidget surface;
        CVRToolWidget bar(2, 1, 5, &surface);
        QCOMPARE(checkedIds(bar), QList<int>{16});
        QVERIFY(bar.wallButton()->isChecked() && !bar.ceilingButton()->isChecked());
        QSignalSpy sent(&bar, &CVRToolWidget::sig_setVRMountAndShapeType);
        surface.show();
        QTest::mouseClick(bar.buttonGroup()->button(0), Qt::LeftButton);
        QCOMPARE(checkedIds(bar), QList<int>{0});
        // Choosing a shape of mount 0 also moves the mark from the wall button to the ceiling
        // button, so the mount buttons follow the chosen shape.
        QVERIFY(bar.ceilingButton()->isChecked() && !bar.wallButton()->isChecked());
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.at(0), (QList<QVariant>{0, 0}));
        // Clicking the checked button again keeps it checked.
        QTest::mouseClick(bar.buttonGroup()->button(0), Qt::LeftButton);
        QCOMPARE(checkedIds(bar), QList<int>{0});
        // The mount buttons only toggle themselves.
        QTest::mouseClick(bar.wallButton(), Qt::LeftButton);
        // The count of 2 covers both clicks on button 0: clicking the checked button sends the
        // choice again, whereas the click on the wall button adds nothing.
        QCOMPARE(sent.size(), 2);
        QVERIFY(bar.wallButton()->isChecked());
        QCOMPARE(checkedIds(bar), QList<int>{0});

        CVRToolWidget single(3, 4, 3, &surface);
        QCOMPARE(checkedIds(single), QList<int>{47});
        QSignalSpy singleSent(&single, &CVRToolWidget::sig_setVRMountAndShapeType);
        QTest::mouseClick(single.buttonGroup()->button(44), Qt::LeftButton);
        QCOMPARE(singleSent.at(0), (QList<QVariant>{4, 0}));
        // A state whose button does not exist leaves nothing checked.
        single.setMountAndShape(0, 0);
        // Mount 0 has no button on this bar, so the mark left on button 44 by the click is taken
        // away instead of staying as a stale choice.
        QCOMPARE(checkedIds(single), QList<int>{});
        QCOMPARE(single.buttonGroup()->button(44)->toolTip(), QStringLiteral("Ball"));
    }

    // The scale reads -1 until one is set, so a first call with 0 or 1 can be told from a repeat.
    // Scale 1 makes buttons of 10 pixels and scale 0 of 20, for the shape buttons and the ceiling
    // button alike.
    void fishEyeBarScale()
    {
        QWidget surface;
        CVRToolWidget bar(1, 0, 0, &surface);
        QCOMPARE(bar.buttonScale(), -1);
        bar.setButtonScale(1);
        QCOMPARE(bar.buttonGroup()->button(3)->size(), QSize(10, 10));
        QCOMPARE(bar.ceilingButton()->size(), QSize(10, 10));
        bar.setButtonScale(0);
        QCOMPARE(bar.buttonGroup()->button(3)->size(), QSize(20, 20));
        QCOMPARE(bar.buttonScale(), 0);
    }

    // The two widths sit on either side of the step: a surface under 240 pixels gets tools with
    // sides of 10 pixels, from 240 on they have 20.
    void surfaceFishEyeTools_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("side");
        QTest::newRow("239 wide") << 239 << 10;
        QTest::newRow("240 wide") << 240 << 20;
    }

    void surfaceFishEyeTools()
    {
        QFETCH(int, width);
        QFETCH(int, side);
        QWidget cell;
        QSubWidget surface(&cell, 0);
        surface.resize(width, 200);
        surface.SetWndStatus(1);
        cell.show();
        // The renderer's report reaches the surface through the frame's signal.
        emit surface.videoFrame()->sig_setVRFishType(2, 0, 3);
        QToolButton *button = surface.vrToolButton();
        CVRToolWidget *bar = surface.vrToolBar();
        QVERIFY(button && bar);
        QCOMPARE(button->objectName(), QStringLiteral("VRTool"));
        QVERIFY(bar->isHidden());
        QCOMPARE(button->size(), QSize(side, side));
        // The bar has two rows of buttons, so its height is twice the button's side: 20 for the
        // narrow surface, 40 for the wide one.
        QCOMPARE(bar->height(), 2 * side);
        const QRect frame = surface.videoFrame()->geometry();
        QCOMPARE(button->geometry().bottomLeft(), frame.bottomLeft());
        // Shown from the button, to its right with the bottom edges in line.
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(bar->isVisible());
        // QRect::right() is the last pixel inside the rectangle, not the first one past it. A
        // button 20 wide at x = 0 has right() 19, so the bar starts at 20 with neither gap nor
        // overlap.
        QCOMPARE(bar->geometry().left(), button->geometry().right() + 1);
        QCOMPARE(bar->geometry().bottom(), button->geometry().bottom());
        // A click on the bar's free end of the wall row is no gesture on the picture.
        QSignalSpy gestures(surface.videoFrame(), &CVideoFrame::sig_vrMouseEventType);
        // A plain widget passes a press it does not handle on to its parent, where it could start
        // a gesture. The bar therefore has to keep clicks that miss its buttons; the point is 2
        // pixels in from its bottom right corner.
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() - 2, bar->height() - 2));
        QCOMPARE(gestures.size(), 0);
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(bar->isHidden());
        // The same type again makes nothing new but marks the reported choice.
        emit surface.videoFrame()->sig_setVRFishType(2, 1, 5);
        // The pointers must stay the same: rebuilding the tools on each report would replace a bar
        // the operator may be using.
        QCOMPARE(surface.vrToolButton(), button);
        QCOMPARE(surface.vrToolBar(), bar);
        QVERIFY(bar->wallButton()->isChecked());
        // A choice on the bar goes out through the frame, to the library's renderer.
        QSignalSpy chosen(surface.videoFrame(), &CVideoFrame::sig_setVRMountAndShapeType);
        QTest::mouseClick(bar->buttonGroup()->button(7), Qt::LeftButton);
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen.at(0), (QList<QVariant>{0, 7}));
        // Type 0 removes both tools.
        emit surface.videoFrame()->sig_setVRFishType(0, 0, 0);
        // With type 0 the accessors return null, so pointers taken earlier, like button and bar
        // here, must not be used after this report.
        QVERIFY(!surface.vrToolButton() && !surface.vrToolBar());
        QCOMPARE(surface.fishEyeType(), 0);
    }

    // The seam the library's renderer uses: the frame's sink names the frame as the window's
    // fish-eye view; what the renderer reports reaches the cell's tools; the operator's choice
    // and gestures reach the renderer's input, until the input's receiver goes.
    void frameIsTheRenderersFishEyeView()
    {
        QWidget cell;
        QSubWidget surface(&cell, 0);
        QVERIFY(showPlayingSurface(cell, surface));
        CVideoFrame *frame = surface.videoFrame();
        const std::shared_ptr<ZabrelFrameSink> sink = Zabrel_FrameSink_Find(frame->nativeHandle());
        QVERIFY(sink);
        ZabrelFishEyeView *view = sink->fishEyeView();
        // The frame is cast to the interface before comparing, because a base class of an object
        // with several bases can lie at another address than the object itself.
        QCOMPARE(view, static_cast<ZabrelFishEyeView *>(frame));
        QCOMPARE(view->fishEyeObject(), frame);

        // Stands in for the renderer and writes down each call in order. The leading -1 keeps a
        // mount choice apart from a mouse event, whose first number starts at 0.
        struct Input : ZabrelFishEyeInput
        {
            QList<QList<int>> got; // {-1, mount, shape} or {event, x, y, extra}
            void setMountAndShape(int mount, int shape) override { got.append({-1, mount, shape}); }
            void mouseEvent(int event, int x, int y, int extra) override { got.append({event, x, y, extra}); }
        } input;
        // The receiver sets how long the connection lasts, separately from the input that gets the
        // calls. Here the input lives on the stack until the test ends, so after the receiver is
        // gone any stray call would still show up in its list.
        auto receiver = std::make_unique<QObject>();
        view->connectFishEyeInput(receiver.get(), &input);

        view->showFishEyeType(2, 0, 3);
        QVERIFY(surface.vrToolButton() && surface.vrToolBar());
        QTest::mouseClick(surface.vrToolBar()->buttonGroup()->button(7), Qt::LeftButton);
        const QPoint origin = frame->pos();
        QTest::mousePress(&surface, Qt::LeftButton, {}, origin + QPoint(50, 50));
        // The mouse was pressed at the frame's origin plus (50, 50) in surface coordinates, and
        // the input gets (50, 50): positions are reported relative to the frame.
        QCOMPARE(input.got, (QList<QList<int>>{{-1, 0, 7}, {0, 50, 50, 0}}));

        receiver.reset(); // the renderer's gate went: nothing reaches the input any more
        QTest::mouseRelease(&surface, Qt::LeftButton, {}, origin + QPoint(60, 60));
        // Still the two entries from before the reset; the release would have added more.
        QCOMPARE(input.got.size(), 2);

        view->showFishEyeType(0, 0, 0); // the renderer ended
        QVERIFY(!surface.vrToolButton() && !surface.vrToolBar());
    }

    // Follows presses, moves, releases and wheel turns on the surface to the frame's signal. The
    // first number is the kind: 0 press, 1 release, 2 move, 3 fling, 4 wheel. Then come x and y in
    // the frame, or the distance for a fling, and an extra value: the time for a fling, the angle
    // for the wheel.
    void surfaceFishEyeGestures()
    {
        QWidget cell;
        QSubWidget surface(&cell, 0);
        QVERIFY(showPlayingSurface(cell, surface));
        CVideoFrame *frame = surface.videoFrame();
        QSignalSpy events(frame, &CVideoFrame::sig_vrMouseEventType);
        const QPoint origin = frame->pos();
        // No fish-eye picture: no gesture goes out.
        QTest::mousePress(&surface, Qt::LeftButton, {}, origin + QPoint(50, 50));
        QTest::mouseRelease(&surface, Qt::LeftButton, {}, origin + QPoint(60, 60));
        QCOMPARE(events.size(), 0);

        emit frame->sig_setVRFishType(1, 0, 0);
        QTest::mousePress(&surface, Qt::LeftButton, {}, origin + QPoint(50, 50));
        // In a move no button changes state, hence NoButton as the cause, while LeftButton in the
        // held buttons is what makes it a drag.
        QMouseEvent move(QEvent::MouseMove, QPointF(origin + QPoint(70, 80)),
                         QPointF(surface.mapToGlobal(origin + QPoint(70, 80))), Qt::NoButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(&surface, &move);
        QTest::mouseRelease(&surface, Qt::LeftButton, {}, origin + QPoint(90, 100));
        QWheelEvent wheel(QPointF(origin + QPoint(30, 40)), QPointF(surface.mapToGlobal(origin + QPoint(30, 40))),
                          QPoint(), QPoint(0, 120), Qt::NoButton, {}, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&surface, &wheel);
        // Four inputs give five reports, because the release sends a fling first and then the
        // release itself.
        QCOMPARE(events.size(), 5);
        QCOMPARE(events.at(0), (QList<QVariant>{0, 50, 50, 0}));
        QCOMPARE(events.at(1), (QList<QVariant>{2, 70, 80, 0}));
        // A fling carries the distance from the press: (90, 100) minus (50, 50) is (40, 50). Its
        // fourth value is a running time and differs from run to run, so it is left out of the
        // exact comparison.
        QCOMPARE(events.at(2).mid(0, 3), (QList<QVariant>{3, 40, 50}));
        QVERIFY(events.at(2).at(3).toInt() >= 0); // time from the press
        QCOMPARE(events.at(3), (QList<QVariant>{1, 90, 100, 0}));
        QCOMPARE(events.at(4), (QList<QVariant>{4, 30, 40, 120}));

        // A drag that leaves the frame flings, timed from the press, never negative.
        events.clear();
        QTest::mousePress(&surface, Qt::LeftButton, {}, origin + QPoint(50, 50));
        QMouseEvent out(QEvent::MouseMove, QPointF(origin + QPoint(-5, 60)),
                        QPointF(surface.mapToGlobal(origin + QPoint(-5, 60))), Qt::NoButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(&surface, &out);
        // Press and fling make two: the move that crosses the edge is reported as a fling in place
        // of a move, and no release comes with it.
        QCOMPARE(events.size(), 2);
        // The distance again counts from the press at (50, 50): x is -5 - 50 = -55 and y is 60 -
        // 50 = 10.
        QCOMPARE(events.at(1).mid(0, 3), (QList<QVariant>{3, -55, 10}));
        QVERIFY(events.at(1).at(3).toInt() >= 0);
        // Released outside: nothing more.
        QTest::mouseRelease(&surface, Qt::LeftButton, {}, origin + QPoint(-5, 60));
        QCOMPARE(events.size(), 2);

        // In region mode a press still reports; moves do not, and a release only with a selection.
        surface.setMouseMode(2);
        events.clear();
        QTest::mousePress(&surface, Qt::LeftButton, {}, origin + QPoint(10, 10));
        QMouseEvent drag(QEvent::MouseMove, QPointF(origin + QPoint(12, 12)),
                         QPointF(surface.mapToGlobal(origin + QPoint(12, 12))), Qt::NoButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(&surface, &drag);
        QTest::mouseRelease(&surface, Qt::LeftButton, {}, origin + QPoint(12, 12));
        // The fish-eye type set earlier is still in force, so the single report is the press at
        // (10, 10); the drag to (12, 12) and its release add nothing.
        QCOMPARE(events.size(), 1);
        QCOMPARE(events.at(0).at(0).toInt(), 0);
    }

    // The live page's tool panel at the widths its page gives it: at its size hint every count
    // has its button; narrower, the counts that find no room, the largest first, are offered by
    // the "more" button's menu, which sets them as their buttons do; no button lies over another
    // or past the panel's edge.
    void toolPanelGivesWay_data()
    {
        QTest::addColumn<int>("width"); // 0: the size hint, -1: the minimum size hint
        QTest::newRow("its size hint") << 0;
        QTest::newRow("beside the plate panel at 1280") << 420;
        QTest::newRow("beside the plate panel at 1080") << 225;
        QTest::newRow("its minimum") << -1;
    }

    // Sorts the counts into those with a visible button and those offered by the menu, checks that
    // the two make up the full list, then the places of the buttons, and last that a menu entry
    // does what a button would.
    void toolPanelGivesWay()
    {
        QFETCH(int, width);
        const QList<int> counts{1, 4, 6, 8, 9, 16, 25, 36, 64};
        QWidget page;
        page.setStyleSheet(CSkin::styleSheet());
        auto *panel = new CVToolBtnPanel(counts, false, &page);
        // Applies the page's style sheet to the panel now. Otherwise that would wait until the
        // panel is shown, and the size hints read next could be too small or too large.
        panel->ensurePolished();
        if (width == 0)
            width = panel->sizeHint().width();
        else if (width < 0)
            width = panel->minimumSizeHint().width();
        page.resize(width, 50);
        panel->setGeometry(0, 0, width, 50);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QCoreApplication::processEvents();

        QList<int> shown, offered;
        for (int count : counts)
            if (panel->countButton(count)->isVisible())
                shown << count;
        // The menu holds entries for counts that have their button as well, so visibility decides
        // what is offered. An entry's text begins with its count, and the part before the first
        // space is read as the number.
        for (QAction *action : panel->moreButton()->menu()->actions())
            if (action->isVisible())
                offered << action->text().section(QLatin1Char(' '), 0, 0).toInt();
        // The order matters as much as the content: shown {1, 4, 6, 8, 9} plus offered {16, 25,
        // 36, 64} equals the list. A count missing, present twice, or a larger one kept in place
        // of a smaller one would break the equality.
        QCOMPARE(shown + offered, counts);
        QCOMPARE(panel->moreButton()->isVisible(), !offered.isEmpty());
        if (width >= panel->sizeHint().width())
            QCOMPARE(shown, counts);
        else
            QVERIFY(!offered.isEmpty());

        QList<QRect> places;
        for (QToolButton *b : panel->findChildren<QToolButton *>())
            if (b->isVisible()) {
                // A button may sit inside a child of the panel, so its corner is mapped to panel
                // coordinates before the rectangles are compared.
                const QRect r(b->mapTo(panel, QPoint(0, 0)), b->size());
                QVERIFY2(panel->rect().contains(r), qPrintable(b->toolTip()));
                for (const QRect &other : std::as_const(places))
                    QVERIFY2(!r.intersects(other), qPrintable(b->toolTip()));
                places << r;
            }

        if (offered.isEmpty())
            return;
        QSignalSpy modes(panel, &CVToolBtnPanel::changeWindowMode);
        // The space after the number belongs to the match: without it a search for 6 would also
        // find an entry that begins with 64.
        for (QAction *action : panel->moreButton()->menu()->actions())
            if (action->isVisible() && action->text().startsWith(QStringLiteral("%1 ").arg(offered.last())))
                action->trigger();
        QCOMPARE(modes.size(), 1);
        QCOMPARE(modes.at(0).at(0).toInt(), offered.last());
    }

    // A click and the mark are two steps: the click sends changePageNum, and the page answers
    // through SetShowWndNo, which sets the mark.
    void windowToolBarCounts()
    {
        CMonitorToolBar bar;
        QCOMPARE(bar.height(), 25);
        QSignalSpy pages(&bar, &CMonitorToolBar::changePageNum);
        bar.show();
        QTest::mouseClick(bar.countButton(9), Qt::LeftButton);
        QCOMPARE(pages.size(), 1);
        QCOMPARE(pages.at(0).at(0).toInt(), 9);
        bar.SetShowWndNo(9);
        QCOMPARE(bar.checkedCountButton(), bar.countButton(9));
        QVERIFY(bar.countButton(9)->isChecked());
        // "36" of the More menu.
        bar.countAction(36)->trigger();
        // The second report is already 36, so the SetShowWndNo(9) in between sent nothing; if it
        // did, a page that answers each report with this call could go round in a loop.
        QCOMPARE(pages.at(1).at(0).toInt(), 36);
        bar.SetShowWndNo(36);
        QVERIFY(bar.countAction(36)->isChecked());
        QVERIFY(!bar.countButton(9)->isChecked());
        QCOMPARE(bar.checkedCountButton(), nullptr);
        // A count the bar has no button for leaves everything unchecked.
        bar.SetShowWndNo(4);
        // The 4 set just before gives the bar a mark to lose; with 5 alone the check could pass
        // without anything being cleared.
        bar.SetShowWndNo(5);
        for (int n : {1, 4, 6, 8, 9, 16, 25, 36})
            QVERIFY2(!bar.countAction(n)->isChecked(), qPrintable(QString::number(n)));
        QCOMPARE(bar.checkedCountButton(), nullptr);
    }

    void windowToolBarButtons_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("reported");
        QTest::newRow("stop") << "stop" << 0;
        QTest::newRow("record") << "record" << 1;
        QTest::newRow("capture") << "capture" << 2;
        QTest::newRow("audio") << "audio" << 3;
    }

    void windowToolBarButtons()
    {
        QFETCH(QString, name);
        QFETCH(int, reported);
        CMonitorToolBar bar;
        bar.show();
        QToolButton *b = name == QLatin1String("stop")      ? bar.stopButton()
                         : name == QLatin1String("record")  ? bar.recordButton()
                         : name == QLatin1String("capture") ? bar.captureButton()
                                                            : bar.audioButton();
        QSignalSpy clicked(&bar, &CMonitorToolBar::wndBtnClicked);
        QTest::mouseClick(b, Qt::LeftButton);
        QCOMPARE(clicked.size(), 1);
        // The signal carries the enum itself, so the number from the table is turned into
        // Btn_Type_EX before comparing.
        QCOMPARE(clicked.at(0).at(0).value<Btn_Type_EX>(), Btn_Type_EX(reported));
        bar.setButtonsEnabled(false);
        QVERIFY(!b->isEnabled() && !bar.popupButton()->isEnabled());
    }

    // Sets button states from outside, as opposed to clicks. A non-zero state checks the audio
    // button (2) and the record button (1), and 0 unchecks the latter. Capture is a single action
    // with no lasting state, so 1 leaves it unchecked and does not touch the record button.
    void windowToolBarState()
    {
        CMonitorToolBar bar;
        bar.setWndBtnState(BtnAudio, 2);
        QVERIFY(bar.audioButton()->isChecked());
        bar.setWndBtnState(BtnCapture, 1);
        QVERIFY(!bar.captureButton()->isChecked() && !bar.recordButton()->isChecked());
        bar.setWndBtnState(BtnRecord, 1);
        QVERIFY(bar.recordButton()->isChecked());
        bar.setWndBtnState(BtnRecord, 0);
        QVERIFY(!bar.recordButton()->isChecked());
    }
};

QTEST_MAIN(TestLiveToolWidgets)
#include "tst_livetoolwidgets.moc"
