#pragma once
// The base of every device configuration page: owns the page's one settings record, asks for
// it each time the page is shown (covered by the loading overlay until the answer), saves it on
// request and toasts a failed fetch and every save result with the page's name. The function
// page copies a matching answer into the record before onUpdateConfig runs, so a page reads
// its record only inside onUpdateConfig and writes it only inside onSaveConfig.
//
// The binding rule of every page: a save goes out only while the record holds the answer of a
// read for the device and channel the frame is bound to, and no newer read is on its way. From
// the moment a page asks for a new target's record until that answer has arrived, Apply and OK
// send nothing (the page is disabled, and containers disable their buttons by
// recordCurrentChanged); an answer for another device or channel never counts.

#include <QByteArray>

#include "widgets/CLoadingWidget.h"
#include "zabrel_configcommands.h"

class CConfigFrame;
class QComboBox;

class CConfigPageBase : public CLoadingWidget
{
    Q_OBJECT
public:
    explicit CConfigPageBase(QWidget *parent = nullptr);
    ~CConfigPageBase() override;

    // Registers the page's command (a DeviceConfigCommand) and allocates its zeroed record; *out
    // gets its address.
    // A null out registers nothing.
    void initConfigBuffer(int command, void **out, int length);

    int command() const { return m_command; }
    char *record() const { return m_record; }
    int length() const { return m_length; }

    // Fills a 128-byte channel list from a checkable list box (item data 1 = checked);
    // true when any channel was chosen.
    bool comboToChannelBytes(char *channels, QComboBox *combo);

    // Connects the page and a configuration frame exactly once: the page's requests to the
    // frame, the frame's answers and results to the page. Showing the page does it for the frame
    // the page lives in (or the program's frame).
    void attachTo(CConfigFrame *frame);
    // The record holds a delivered answer for the bound device and channel and no newer read is
    // on its way: a save may go out.
    bool recordIsCurrent() const;

signals:
    void getConfig(int command, char *record, int length);
    void saveConfig(int command, char *record, int length);
    // recordIsCurrent() may have changed.
    void recordCurrentChanged(bool current);

public slots:
    virtual void onUpdateConfig(int command, long device, int channel, char *record, int valid);
    virtual void onSaveConfig();
    virtual void onNotifyUpdateResult(int command, int result);
    virtual void onNotifySavedResult(int command, int result);

protected:
    void showEvent(QShowEvent *event) override;
    // After an answer: the page's direct children follow its success, all but keep (the page's
    // Cancel), so the operator can always leave.
    void enableChildWidgets(bool enabled, const QWidget *keep);
    // An answer of the page's own command for the bound device and channel.
    bool isCurrentAnswer(int command, long device, int channel) const;

    // Marks a read of the record as on its way (until its answer arrives).
    void expectAnswer();

private slots:
    // Every answer the frame delivers, before or after the page's own handling.
    void noteAnswer(int command, long device, int channel, char *record, int valid);

private:
    int m_command = -1;
    bool m_readPending = false;
    bool m_answered = false; // the last answer taken delivered a record
    long m_answerDevice = 0;
    int m_answerChannel = 0;
    char *m_record = nullptr;
    int m_length = 0;
    bool m_ownsRecord = false;
};

// The 32-bit value whose bytes in memory are value in network order.
int toBigEndian32(int value);
