#pragma once
// The main program's record of what the live pages show: which window shows which device
// channel, which live pages are open with how many windows, the current window, the windows to
// reopen when their device comes online (from the user's "preview.xml"), the device entries of
// the models and the alarm sound folder. GUI thread only; no lock.

#include <cstdint>
#include <map>
#include <memory>

#include <QList>
#include <QObject>
#include <QString>

class QWidget;

// What one live window shows.
struct WindowEntry
{
    int device = 0;
    int channel = 0;
    int window = 0; // 0..255
    int stream = 0; // 0 main, 1 sub
    bool record = false;
    bool audio = false;
};

// A device as the models know it; the global data owns the entries it holds.
struct DeviceEntry
{
    DeviceEntry() = default;
    DeviceEntry(int32_t kindValue, int32_t id, uint8_t talkFlag = 0)
        : kind(kindValue)
        , deviceId(id)
        , talk(talkFlag)
    {
    }

    int32_t kind = 0; // the device's protocol value
    int32_t deviceId = 0;
    uint8_t talk = 0; // 1 while talk with the device runs
    virtual ~DeviceEntry() = default;
};

class CGlobalData : public QObject
{
    Q_OBJECT

public:
    static constexpr int kLivePages = 4;
    static constexpr int kWindowsPerPage = 64;

    static CGlobalData *Instance();
    // Tests only: forget everything.
    static void UnInstance();

    QString soundDir() const { return m_soundDir; }
    void setSoundDir(const QString &folder) { m_soundDir = folder; }

    // Open windows, in the order they were opened.
    void addWindowEntry(int device, int channel, int window, int stream, bool record = false, bool audio = false);
    void removeWindowEntries(int window);
    void removeDeviceChannelEntries(int device, int channel);
    QList<WindowEntry> openWindows() const { return m_open; }
    // The first open window of (device, channel): true and its window and stream when found.
    bool findWindowEntry(int device, int channel, int *window, int *stream) const;
    // Removes the first open window entry of (device, channel); true when there was one.
    bool removeWindowEntry(int device, int channel);

    // Windows to reopen when their device comes online.
    void addReconnectEntry(int device, int channel, int window, int stream, bool record = false, bool audio = false);
    bool takeReconnectEntry(int device, int channel, int *window, int *stream, bool *record = nullptr,
                            bool *audio = nullptr);
    QList<WindowEntry> reconnectEntries() const { return m_reconnect; }

    bool resumePreview() const { return m_resumePreview; }
    void setResumePreview(bool on) { m_resumePreview = on; }

    void setPageOpen(int page, bool open);
    bool isPageOpen(int page) const;
    void setPageWndCount(int page, int count);
    int pageWndCount(int page) const;

    int currentWindow() const { return m_currentWindow; }
    void setCurrentWindow(int window) { m_currentWindow = window; }

    long talkDevice() const { return m_talkDevice; }
    void setTalkDevice(long device) { m_talkDevice = device; }

    // Takes the entry over unless one with its id is there (then the new one is deleted).
    void addDeviceEntry(DeviceEntry *entry);
    void removeDeviceEntry(long id);
    DeviceEntry *findDeviceEntry(long id) const;

    // The saved live layout: userFolder + "/preview.xml". savePreview returns false when the
    // file could not be written (the old file is then kept); loadPreview returns false for a
    // missing or malformed file, which leaves the layout at its defaults.
    bool savePreview(const QString &userFolder) const;
    bool loadPreview(const QString &userFolder, QWidget *mainWindow);

private:
    CGlobalData() = default;

    QString m_soundDir;
    QList<WindowEntry> m_open;
    QList<WindowEntry> m_reconnect;
    std::map<long, std::unique_ptr<DeviceEntry>> m_devices;
    bool m_resumePreview = false;
    bool m_pageOpen[kLivePages] = {false, false, false, false};
    int m_pageWndCount[kLivePages] = {0, 0, 0, 0};
    int m_currentWindow = -1;
    long m_talkDevice = -1;
};
