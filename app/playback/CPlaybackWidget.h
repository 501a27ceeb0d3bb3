#pragma once
// The playback page: search recordings on devices or in the local record store, see them as a
// file list or as time bars per channel, and play them in a grid of up to 16 windows (global
// windows 256 and up) with pause, stop, frame step, speed and seek. Every library call goes
// through the facade and never waits for a device; the library's reports come back as facade
// signals and mark the cells they name.

#include <QDateTime>
#include <QList>

#include "widgets/CDropWidget.h"
#include "zabrel_records.h"

class CDisplayWidget;
class CPlaybackRecordBase;
class CPlaybackRecordList;
class CPlaybackRecordTime;
class CPlaybackSearchDevice;
class CPlaybackSearchLocal;
class CPlaybackToolBtnPanel;
class CTabWidget;
class QSlider;
class QToolButton;

class CPlaybackWidget : public CDropWidget
{
    Q_OBJECT

public:
    static constexpr int kWindowBase = 256;
    static constexpr int kWindowCount = 64;
    // The page windows a new search stops, and the most the grid shows.
    static constexpr int kPlayWindows = 16;

    explicit CPlaybackWidget(QWidget *parent = nullptr);

    int currentWindow() const { return m_current; }
    void setCurrentWindow(int window) { m_current = qMax(window, kWindowBase); }
    int windowBase() const { return kWindowBase; }

    CDisplayWidget *displayWidget() const { return m_display; }
    CPlaybackRecordTime *recordTimeView() const { return m_recordTime; }
    CPlaybackRecordList *recordList() const { return m_recordList; }
    CPlaybackRecordBase *currentRecordView() const { return m_view; }
    QSlider *positionSlider() const { return m_slider; }
    CTabWidget *searchTabs() const { return m_tabs; }
    CPlaybackToolBtnPanel *controlPanel() const { return m_controlPanel; }
    CPlaybackSearchDevice *deviceSearch() const { return m_searchDevice; }
    CPlaybackSearchLocal *localSearch() const { return m_searchLocal; }
    QToolButton *recordPanelToggle() const { return m_recordToggle; }
    QToolButton *searchPanelToggle() const { return m_searchToggle; }

    // The file dialog of Open File; tests answer it. It gets the page, the title, the start
    // folder and the filter, and returns the chosen path or an empty text.
    using FilePicker = QString (*)(QWidget *, const QString &, const QString &, const QString &);
    static FilePicker s_picker;

signals:
    void emitclosePlayWnd(int window);
    void emitChangedStopedStyle(bool stopped);
    void emitChangedPausedStyle(bool paused);
    void playbackSlowedSpeed(int speed);
    void playbackFastedSpeed(int speed);
    void preSearchRecord();

public slots:
    void onActiveWnd(int index);
    void onStopBtnClicked();
    void onStoped(bool stopped, long device, int channel, int window);
    void onPlayOrPause();
    void onNextFrame();
    void onPreFrame();
    void onSlowBtnClicked();
    void onFastBtnClicked();
    void onPlayTimeChanged(long window, long position, long time);
    void onSeek(int position);
    void onToggleSearchPannelSource(int) {}
    void onToggleRecordPannel(bool shown);
    void onPlaybackRecordsByFile(QList<Zabrel_RecordInfo> records);
    void onPlaybackAlarmRecord(Zabrel_RecordInfo record);
    void onPlaybackRecordsByTime(int row, QList<Zabrel_RecordInfo> records, QDateTime start);
    void onPlayLocalFile(QString path);
    // A playback of the page that did not start: a local file names itself in a toast.
    void onPlaybackStartFailed(int window, int mode, int result, const QString &text);
    void onToggleRecordPanelType(int mode);
    void onPlayByTime(QDateTime) {}
    void onQueryLocalRecord(long device, int channel, QDateTime begin, QDateTime end, int type);
    void onQueryDeviceRecord(long device, int channel, QDateTime begin, QDateTime end, int type, int search);
    void onOpenFile();
    void onSearchRecord_CloseAllPlayBack();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildLayout();
    void connectLibrary();
    void connectSearchForms();
    void connectControlPanel();
    int currentRow() const { return m_current - kWindowBase; }
    // The name of the first device file in records whose channel a cell shows already; empty
    // when none (the checking ends at the first local file).
    QString channelShownMessage(const QList<Zabrel_RecordInfo> &records) const;

    CTabWidget *m_tabs = nullptr;
    CDisplayWidget *m_display = nullptr;
    QSlider *m_slider = nullptr;
    CPlaybackToolBtnPanel *m_controlPanel = nullptr;
    CPlaybackSearchDevice *m_searchDevice = nullptr;
    CPlaybackSearchLocal *m_searchLocal = nullptr;
    CPlaybackRecordList *m_recordList = nullptr;
    CPlaybackRecordTime *m_recordTime = nullptr;
    CPlaybackRecordBase *m_view = nullptr;
    QToolButton *m_searchToggle = nullptr;
    QToolButton *m_recordToggle = nullptr;
    int m_current = kWindowBase;
};
