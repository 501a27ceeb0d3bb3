/*
 * Gives an owner control of the grid through opaque handles and page indices, so it can work
 * without touching the cells. Commands go in with a handle and are dropped if it is unknown;
 * signals come out with the handle they concern. The order of setup matters: the event filter
 * first, then initWindows, then layout and activation. Cells are shared between a lookup map, a
 * page-ordered list and a list of those waiting to be placed, and all three must be kept in step.
 */
#pragma once
// The video grid: up to 64 cells shown in the layouts of CVideoWindow, one active cell, and the
// cells' signals relayed with the cell's handle. It knows nothing of devices or the library:
// its owner maps handles and page indices to window numbers.

#include <QFrame>
#include <QList>
#include <QMap>
#include <QPoint>

#include "live/LiveTypes.h"

class CVideoWidget;
class CVideoWindow;
class QStackedWidget;
class CPtzCtrlPanel;
class CColorControlWidget;

class CVideoWnd : public QFrame
{
    Q_OBJECT

public:
    explicit CVideoWnd(QWidget *parent = nullptr);

    // Kinds 2 and 3 make play cells, 5 makes tour cells and any other value makes monitor cells.
    // No cell is active afterwards.
    void initWindows(int kind, int maximum, int translucency);
    // Only stored here and read when a cell is made. As initWindows makes the first cell, set the
    // filter before it to cover them all.
    void setCellEventFilter(QObject *filter) { m_cellFilter = filter; }
    void setKeepProportion(bool keep);
    // Hides or shows the title text of every cell, those made later included; the cells keep
    // their title buttons.
    void setTitleHidden(bool hidden);

    // Null until a cell has been activated; activeIndex then gives -1.
    void *getActiveWnd() const { return m_active; }
    int activeIndex() const { return getWndIndex(m_active); }
    bool isActiveWndPlaying() const;

    void *getWndByIndex(int index) const;
    void *getWndAt(int index) const { return getWndByIndex(index); }
    int getWndIndex(void *handle) const;
    // value() returns null for an unknown handle and, unlike operator[], doesn't insert an entry
    // for it.
    CVideoWidget *cellOf(void *handle) const { return m_cells.value(handle); }
    CVideoWidget *cellAt(int index) const { return cellOf(getWndByIndex(index)); }
    WndChannelKey wndKey(void *handle) const;
    bool wndSound(void *handle) const;
    bool isChannelShown(long device, int channel) const;
    int pageCellCount(int page = 0) const;
    int placedCount() const { return int(m_placed.size()); }
    int cellsMade() const { return m_made; }
    int shownCount() const { return m_shown; }
    // Returns a copy, so cells made later don't appear in it. The cells themselves still belong to
    // the grid.
    QMap<void *, CVideoWidget *> cellMap() const { return m_cells; }
    CVideoWindow *page() const { return m_page; }
    CPtzCtrlPanel *ptzPanel() const { return m_ptz; }
    CColorControlWidget *colorControl() const { return m_color; }

    void setWndStatus(void *handle, int status);
    void resetWnd(void *handle);
    void repaintWnd(void *handle);
    void setWndKey(void *handle, WndChannelKey key);
    void setWndText(void *handle, const QString &text);
    void setWndMessage(void *handle, const QString &text);
    void setWndBtnCheck(void *handle, Btn_Type_EX button, bool checked);
    void setWndSound(void *handle, bool on);
    void setWndMouseMode(void *handle, int mode);
    void showFishEyeTools(void *handle, bool enabled, int kind);
    void setColors(int brightness, int contrast, int saturation, int hue);

public slots:
    // A count outside 0 to 64, or one needing more cells than the maximum, is dropped without
    // notice; shownCount tells whether it was taken.
    void SetShowWndNum(int n);
    void slot_setActiveWnd(void *handle);
    void SetActiveWnd(void *handle, bool report);
    void SetActiveWnd(void *handle) { SetActiveWnd(handle, false); }
    // Takes a page index, where the overloads above take a handle. A literal 0 selects this one,
    // and nullptr the handle version.
    void SetActiveWnd(int index);
    void ActiveNext();
    // Lets a signal with a bool argument, such as a button's clicked, be connected; the value is
    // ignored.
    void ActiveNext(bool) { ActiveNext(); }
    void slot_OnWndBtnClicked(void *handle, Btn_Type_EX button);
    void slot_OnWndBtnClicked(Btn_Type_EX button);
    void slot_OnRightMouseClick(void *handle);
    void slot_dbWndClick(void *handle);
    void slot_SliderMoved(int value);
    void slot_OnChangeProtortion(void *handle, int choice);
    void slot_OnChangeFishMode(void *handle, int mode);
    void slot_ColorBtnClicked();
    void slot_PtzBtnClicked();
    void onRealResolutionChanged(int index, int width, int height);
    void onRClickedTab(int) {}

signals:
    // Emitted together with activeWnd, and only for changes that are to be reported.
    void sig_activeWnd(void *handle);
    // Carries the cell's creation index, which equals its page index because cells are placed in
    // the order they are made.
    void activeWnd(int index);
    void soundWndChanged(void *previous, void *current);
    void wndBtnClicked(void *handle, Btn_Type_EX button);
    void sig_OnRightMouseClick(void *handle);
    // Emitted only if automatic streams are on; mode is a CVideoWindow::Mode value.
    void sig_DoubleClickChangedStreamType(void *handle, int mode);
    void sig_ChangeFishMode(void *handle, int mode);
    void sig_SliderMoved(void *handle, int value);
    void sig_RectanglePoint(void *handle, QPoint a, QPoint b);
    void sig_SelectRegion(void *handle, QPoint a, QPoint b, int width, int height);
    void sig_SendPtzCommand(void *handle, int a, int b);
    void sig_onPtzClicked();
    void sig_onSetRender(int window, bool on);
    void showPtzWidget(bool show);
    void colorChanged(int brightness, int contrast, int saturation, int hue);
    void colorDefault(int brightness, int contrast, int saturation, int hue);
    void defaultColor();
    void ptzContral(int command, int value);
    void cruiseControl(int a, int b, int c, int d);
    void sig_wndNumberChanged(int);
    void sig_OnDbWndClick(void *);
    void floatingChanged(void *, bool);
    void wndClosed(void *);
    void hideFunction(bool);

public:
    // Hides the PTZ and colour panels (the grid is hidden, or its videos were all closed).
    void hidePanels();

protected:
    void hideEvent(QHideEvent *event) override;

private:
    static void showPanel(QWidget *panel);
    CVideoWidget *createCell();
    void createPanels();
    bool autoStreamOn() const;
    void activate(void *handle, bool raise, bool report);

    int m_kind = 0;
    int m_maximum = 64;
    int m_translucency = 6;
    // Both the number of cells made and the index the next one will get.
    int m_made = 0;
    // Page order: the position here is the index that getWndByIndex takes. It only grows.
    QList<CVideoWidget *> m_placed;
    // Cells made but not yet placed; SetShowWndNum takes them from the front.
    QList<CVideoWidget *> m_free;
    // Sorted by handle, so walking it doesn't follow the page order.
    QMap<void *, CVideoWidget *> m_cells;
    int m_shown = 0;
    void *m_active = nullptr;
    bool m_keep = false;
    bool m_titleHidden = false;
    // Not owned: it has to outlive the cells' use of it or be a QObject that Qt unhooks when it is
    // destroyed.
    QObject *m_cellFilter = nullptr;
    QStackedWidget *m_stack = nullptr;
    CVideoWindow *m_page = nullptr;
    // Like m_color, null until initWindows calls createPanels.
    CPtzCtrlPanel *m_ptz = nullptr;
    CColorControlWidget *m_color = nullptr;
};
