#pragma once
// The one owner of the item models in which the user interface shows groups, devices,
// channels, search results, views, alarms, tour plans and upgrade rows. Every page binds its
// views to these shared models; the slots here, fed by the facade's signals in the order they
// were raised, are the only writers. GUI thread only, except the device refresher (its own
// thread), which reaches the models through queued calls. See docs/device-models.md.

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include <QByteArray>
#include <QHash>
#include <QIcon>
#include <QObject>
#include <QSet>
#include <QStandardItemModel>
#include <QTimer>

#include "CAnswerBuffers.h"
#include "DeviceRowIndex.h"
#include "DeviceTreeRoles.h"
#include "zabrel_records.h"

class CGlobalLogic;
class QThread;

class CModelManager : public QObject
{
    Q_OBJECT

public:
    static CModelManager *Instance();
    static void UnInstance();
    static bool exists();

    QStandardItemModel *model(int id) const;
    QStandardItem *findGroupItem(int modelId, long groupId) const;
    QStandardItem *findDeviceItem(int modelId, long deviceId) const;
    QStandardItem *findChannelItem(int modelId, long deviceId, int channel, int kind) const;
    QString channelText(long deviceId, int channel) const;
    int digitalChannelState(long deviceId, int channel) const;
    int requestDecoderStatus(long deviceId);
    int requestChannelNames(long deviceId);

    // The device refresher: every refreshPeriodMs (30 s) asks the connected devices for their
    // channel names, digital-channel states and status blocks. stopThread wakes its pause and
    // waits until it has ended.
    void startThread();
    void stopThread();
    bool refresherRunning() const { return m_refresher.joinable(); }
    void setRefreshPeriodForTest(int ms) { m_refreshPeriodMs = ms; }

    // The translated texts the models show.
    static QString deviceTypeText(int type);
    static QString cloudNameTitle();

    // Empties the search model in turn with the facade's events (any thread may call it).
    void queueStartSearch()
    {
        dispatch([this] { onStartSearchDevice(); }, false);
    }

    // Events of the library's threads not yet applied (for tests and benchmarks).
    int pendingEvents() const;

    // Buffers in flight (for tests).
    int answerBuffersInFlight() const { return m_buffers.inFlight(); }

    void checkAlarmLimit();

    // The device's status block (232 bytes) as the library last stored it; empty when none
    // or while the device has gone offline since.
    QByteArray statusBlock(long id) const;

public slots:
    void onTreeItemChanged(QStandardItem *item);
    void onTreeCheckChildChanged(QStandardItem *item);
    void onDeviceAdded(Zabrel_DeviceInfo device);
    void onDeviceRemoved(Zabrel_DeviceInfo device);
    void onGroupRemoved(long id);
    void onUpdateDeviceInfo(Zabrel_DeviceInfo device);
    void onGroupAdded(Zabrel_DeviceGroupInfo group);
    void onDeviceConnected(long id);
    void onDeviceDisconnected(long id);
    void onRealPlayStarted(long id, int channel, int stream);
    void onRealPlayStoped(long id, int channel);
    void onDeviceSearched(Zabrel_LanDeviceInfo record, int family);
    void onDeviceStatusChanged(long id, int status);
    void onStartSearchDevice();
    void onViewProjectAdded(int id, const QString &name);
    void onAlarmInfo(Zabrel_LogInfo alarm);
    void onProcessSatusChanged(int row, bool processed);
    void onClearList();
    void onUpdateChannelName(long id, char *buffer, int count);
    void onOutputModeConfigChanged(long id, int value);
    void onUpdateFishEyeEnable(long id, bool enabled, int value, int count);
    void onUpdateDecoderStatus(long id, char *buffer, int count);
    void onUpdateOemDeviceStatusInfo(long id);
    // The facade reloads the user's groups and devices: the trees and device tables start over.
    void onClearAddedDevice();

signals:
    void updateUnprocessedAlarmNum(int rows, int unprocessed);
    void getChannelName(long id, char *buffer);
    void getDecoderStatus(long id, char *buffer);
    void rebootDevice(long id);
    void removeDevice(long id);
    void updateOemDeviceStatusInfo(long id);

protected:
    // A language installed later (a test's, a shot's) retitles the columns.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    CModelManager();
    ~CModelManager() override;

    static constexpr int kSliceMs = 15;
    // Connects a facade signal to the slot of whichever manager holds the gate, through its
    // event queue.
    template <typename... Args, typename... SlotArgs>
    static void follow(void (CGlobalLogic::*signal)(Args...), void (CModelManager::*slot)(SlotArgs...),
                       bool immediate = false);
    void dispatch(std::function<void()> work, bool immediate);
    bool runOnePending();
    void drainAll();
    void drainSlice();

    void setHeaders();
    // The groups' names in the trees and the device lists in the language now installed.
    void retitleGroups();
    QIcon icon(const QString &name) const;
    QStandardItem *makeDeviceItem(const Zabrel_DeviceInfo &d, int tree, const QString &iconName) const;
    QStandardItem *makeChannelItem(long deviceId, int channel, int tree, int vendor) const;
    QString groupText(long groupId, bool fallbackToDefault) const;
    QList<int> rowsOfDevice(int modelId, long deviceId) const;
    void setCell(QStandardItemModel *m, int row, int column, const QString &text, bool tooltip = true);
    void fillAddedRow(int row, const Zabrel_DeviceInfo &d, bool update);
    void showStatusBlock(long id);
    void showLiveVideo(long id, int channel, bool open, int stream);
    bool readDevice(long id, Zabrel_DeviceInfo *d) const;
    void refreshLoop();
    void refreshPass();

    QStandardItemModel *m_models[ItemModelCount] = {};
    // The device rows of the trees (DeviceTree to SpareTree), the added devices and the upgrade
    // list by device id; null for the other models.
    DeviceRowIndex *m_deviceRows[ItemModelCount] = {};
    int m_unprocessed = 0;
    int m_alarmNumber = 0;
    int m_lanGroupColumn = 4;
    bool m_hasVendorColumn = false;
    CAnswerBuffers m_buffers;
    mutable QHash<QString, QIcon> m_icons;
    // Devices whose status block went stale when they went offline; their cells show nothing
    // until the next status answer.
    QSet<long> m_staleStatus;

    // The facade's signals come on the library's threads too, straight into follow()'s direct
    // connections. Those connections are made once per facade and never broken while it lives:
    // Qt cannot take back a direct connection while another thread is inside its emission (the
    // emitting thread may still call into the receiver it read before the disconnect). Each
    // manager instead takes and gives up this process-wide gate; a call from another thread
    // reaches the manager only through it, and the destructor empties it before anything of the
    // manager goes.
    struct FollowGate
    {
        std::mutex lock;
        std::atomic<CModelManager *> target{nullptr};
        std::atomic<QThread *> home{nullptr};
    };
    static FollowGate &followGate();
    void followFacade();

    mutable std::mutex m_pendingLock;
    std::deque<std::function<void()>> m_pending;
    bool m_drainPosted = false;
    QTimer m_drainTimer;

    std::thread m_refresher;
    std::atomic<bool> m_stop{false};
    std::mutex m_waitLock;
    std::condition_variable m_wake;
    int m_refreshPeriodMs = 30000;

    static std::atomic<CModelManager *> s_instance;
};
