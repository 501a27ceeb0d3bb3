#pragma once
// The base of every device configuration page: owns the page's one settings record, asks for
// it each time the page is shown (covered by the loading overlay until the answer), saves it on
// request and toasts a failed fetch and every save result with the page's name. The function
// page copies a matching answer into the record before onUpdateConfig runs, so a page reads
// its record only inside onUpdateConfig and writes it only inside onSaveConfig.

#include <QByteArray>

#include "shell/CLoadingWidget.h"

class QComboBox;

class CConfigPageBase : public CLoadingWidget
{
    Q_OBJECT
public:
    explicit CConfigPageBase(QWidget *parent = nullptr);
    ~CConfigPageBase() override;

    // Registers the page's command and allocates its zeroed record; *out gets its address.
    // A null out registers nothing.
    void initConfigBuffer(int command, void **out, int length);

    int command() const { return m_command; }
    char *record() const { return m_record; }
    int length() const { return m_length; }

    // Fills a 128-byte channel list from a checkable list box (item data 1 = checked);
    // true when any channel was chosen.
    bool comboToChannelBytes(char *channels, QComboBox *combo);

signals:
    void getConfig(int command, char *record, int length);
    void saveConfig(int command, char *record, int length);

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

private:
    int m_command = -1;
    char *m_record = nullptr;
    int m_length = 0;
    bool m_ownsRecord = false;
};

// The 32-bit value whose bytes in memory are value in network order.
int toBigEndian32(int value);
