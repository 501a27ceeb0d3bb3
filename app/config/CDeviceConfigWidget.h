#pragma once
// Function page 13, device configuration: the device tree on the left and, on the right, a
// stack of the function panel and the configuration pages. It binds the device or channel the
// operator picks and is the one way between the pages and the library for device settings.
//
// Requests go out from buffers of this page, never from the pages' records: a get is read into
// a buffer of its own and copied into the page's record on the GUI thread only when its answer
// matches the latest request for that (device, channel, command); a save sends a copy taken
// before the call returns. Each buffer lives until the library has answered it. The two rate
// tables the library sends after a successful encode read count as part of that read: they go
// to the encode page only when the read's record did.

#include <QHash>
#include <QPointer>
#include <list>
#include <memory>

#include "DeviceConfigFunctionId.h"
#include "pagekit/CConfigFrame.h"

class CConfigPageBase;
class CDeviceConfigPanel;
class CDeviceTreeWidget;
class QStackedLayout;

class CDeviceConfigWidget : public CConfigFrame
{
    Q_OBJECT
public:
    explicit CDeviceConfigWidget(QWidget *parent = nullptr);
    ~CDeviceConfigWidget() override;

    CDeviceConfigPanel *panel() const { return m_panel; }
    CDeviceTreeWidget *tree() const { return m_tree; }
    QWidget *currentPage() const;
    // The page that shows a function, or null.
    CConfigPageBase *page(DeviceConfigFunctionId functionId) const { return m_pages.value(functionId); }
    // A tab container of pages that shows a function (video detection), or null.
    QWidget *container(DeviceConfigFunctionId functionId) const { return m_containers.value(functionId); }
    long device() const { return m_device; }
    int channel() const { return m_channel; }
    // Requests whose answer has not arrived yet (tests).
    int pendingRequests() const;

    void selectDevice(long id);

signals:
    void updateCapturePic(const QString &path);
    void deviceChanged(long device, int channel);
    void updateDeviceExportConfig(long device, int channel, int command, char *record, int result);
    void updateDeviceImportConfigResult(long device, int channel, int command, int result);
    void updateSaveOpertionStorageInfoResult(long device, int channel, int command, int result);
    void bindDeviceChannel(long device, int channel);
    void updateEncodeBitRateValue(int stream, char *rates, int reference);
    void updateQualifiedRate(int stream, char *rates);
    // Answers for the remote channel dialog, relayed through the digital channel page.
    void updateDigRemoteChannelConfig(long device, int channel, int command, char *buffer, int result);
    void updateDigRemoteChannelSearchDevice(long device, int channel, int command, char *buffer, int result, int value);
    void updateDigitalChannelModifyDeviceIP(long device, int channel, int command, int result);
    // Answers of the network pages' own requests (e-mail test, DDNS status and registration,
    // access-point search, push-message clear).
    void updateNetEmailTestResult(long device, int channel, int result);
    void updateDDNSStatus(long device, int channel, int command, char *data, int result);
    void getSeviceWifiDevices(char *data);
    void updateNetPMSClearPhoneInfoNum(int result);
    void updateUserManagerResult(long device, int channel, int command, int result);
    void updateUserManagerInfo(long device, int channel, int command, char *record, int result);

public slots:
    void onGetDeviceConfig(int command, char *record, int length) override;
    void onSaveDeviceConfig(int command, char *record, int length) override;
    // The remote channel dialog's reads and saves: a channel of their own, a flag (the search
    // value) for reads, and answers relayed by the signals above instead of updateConfig.
    void onGetRemoteConfig(int command, int channel, char *buffer, int length, int flag);
    void onSaveRemoteConfig(int command, int channel, char *record, int length);
    // A save for a named device and channel (the device users' operations).
    void onSendDeviceConfig(long device, int channel, int command, char *record, int length);
    void onFunctionSelected(int id);
    void onReturnMainPanel();
    void onBindDeviceChannel(long device, int channel);
    void onStartUpgrade(char *data, int length, int type);
    void onCatchPicture();
    void onCapturePictureByDeviceConfig(long device, int channel, int window, const QString &path);
    void ongetCodeStearmValue(char *record, int recordChannel, int stream, int *buffer);
    void ongetCodeStearmValueByFrameChanged(char *record, int recordChannel, char *block, int stream, int *buffer);
    void onDeviceConfigGetEncodeBitRateValue(long device, int channel, int stream, char *rates, int reference);
    void onUpdateQualifiedRate(long device, int channel, int stream, char *rates);
    void onSearchWifiDevices(char *buffer);
    void onClearPboneInfoNum(int command, char *buffer, int length);

private slots:
    void onDeviceConfigUpdate(long device, int channel, int command, const char *record, int length, int result);
    void onDeviceConfigSaved(long device, int channel, int command, int result);
    void onUpdateDeviceDisconnectStatus(long device, int state);

protected:
    void showEvent(QShowEvent *event) override;

private:
    struct Request
    {
        long device;
        int channel;
        int command;
        char *target; // the page's record (gets only)
        int length;
        std::unique_ptr<char[]> buffer;
        bool stale = false; // a newer request for the same target was sent, or the binding moved
        int flag = -1;
        bool relayed = false; // the remote channel dialog's: answered by the relay signals
    };

    void addPage(DeviceConfigFunctionId function, CConfigPageBase *page);
    // A zeroed buffer for a read into target, the older reads into it made stale.
    char *newGet(int command, char *target, int length);
    void addSystemPages();
    void addAlarmPages();
    void addEncodePages();
    char *encodeQueryCopy(const char *record);
    void addChannelPages();
    void relayAnswer(const Request &request, int length, int result);
    void addNetworkPages();
    void addUserPages();
    void addRecognitionPages();
    void askRestart(long device, int result);
    void refreshCurrentPage();
    // A tab container in front builds its tabs from the capability record: once the new
    // target's record has come it builds them again (or goes back to the panel when the target
    // does not offer the function).
    void onCapabilityAnswered();
    bool showsChannelPage() const;
    // A read into target for the bound device, channel and command is on its way.
    bool alreadyAsked(int command, const char *target) const;

    QStackedLayout *m_stack = nullptr;
    CDeviceTreeWidget *m_tree = nullptr;
    CDeviceConfigPanel *m_panel = nullptr;
    QHash<int, CConfigPageBase *> m_pages;
    QHash<int, QWidget *> m_containers;
    // The container in front built its tabs at a change of target, before its capability came.
    bool m_tabsBeforeCapability = false;
    std::list<Request> m_gets;
    std::list<Request> m_saves;
    // Copies of the encode record that bit-rate queries on their way point at, oldest first.
    std::list<std::pair<long, std::unique_ptr<char[]>>> m_encodeQueries;
    // Rate tables still to come after encode reads of this page, in the order of the reads.
    struct RateTables
    {
        long device;
        int channel;
        int left;
        bool shown; // the read's record went to the page
    };
    std::list<RateTables> m_rateTables;
    long m_device = 0;
    int m_channel = 0;
};
