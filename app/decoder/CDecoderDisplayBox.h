#pragma once
// The output box of one network decoder: a window per decoder output (analog outputs first,
// then digital ones) labelled with what the decoder shows there. A camera channel dropped on a
// digital output becomes that output's single remote source, and the decoder's digital channel
// record (DeviceConfig_DigitalChannels) is sent back to it. The record travels through the library on a worker
// thread; the box labels the windows when the answer is back.

#include <QFrame>

#include <cstdint>
#include <memory>
#include <vector>

class CDialogTitle;
class CMonitorToolBar;
class CVideoWnd;
class QCheckBox;
class QDropEvent;

class CDecoderDisplayBox : public QFrame
{
    Q_OBJECT

public:
    explicit CDecoderDisplayBox(QWidget *parent = nullptr);
    ~CDecoderDisplayBox() override;

    // Fills the box for a decoder; false (after a toast) when the decoder is unknown. Reading its
    // record runs on; a failed read ends with a toast and hides the box.
    bool showDecoder(long decId);
    long decoderId() const { return m_decId; }
    CVideoWnd *grid() const { return m_grid; }
    int windowCount() const { return m_nCount; }
    // The text shown in output window index (empty for a window not made).
    QString windowText(int index) const;
    // A drop of device tree rows on the output window with the given handle.
    void dropOnWindow(void *hWnd, QDropEvent *event);
    void setWndChannel(void *hWnd, long sourceId, int sourceChannel);

signals:
    // A read or a save of the decoder's record has ended (tests and the page wait on it). The
    // answer of a decoder the box no longer shows is dropped and ends nothing.
    void recordExchanged(bool ok);
    // A save of decoder decId's record is on its way.
    void recordSending(long decId);

public slots:
    void changePageNo(int nCount);
    void onRightMenu(void *hWnd);
    void onVideoClosed(QString, void *hWnd);
    void onShowModeChanged(void *hWnd, int nMode);
    void onSyncWndMode(bool on);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using Buffer = std::shared_ptr<std::vector<uint8_t>>;
    void labelWindows();
    void sendSplit(int count);
    void readRecord(int channel, std::function<void(bool)> then);

    CDialogTitle *m_title;
    CVideoWnd *m_grid;
    CMonitorToolBar *m_splitBar;
    QCheckBox *m_sync;
    int m_nCount = 1;
    long m_decId = -1;
    int m_analog = 0;
    int m_channels = 0;
    std::vector<uint8_t> m_config; // the decoder's digital channel record as last read
    uint64_t m_generation = 0;     // answers of an earlier decoder are dropped
};
