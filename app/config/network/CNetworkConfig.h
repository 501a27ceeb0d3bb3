#pragma once
// The network function page (ConfigFunction_Network): one tab per network service the bound device
// offers, above one row of Apply, OK and Cancel. The tabs follow the capability record at
// every showing and the TCP/IP tab comes first; each page is created the first time it is
// offered and kept while the container lives, so a read into its record is never answered
// into a page that is gone. Apply and OK save the page in front only.

#include <array>

#include "pagekit/CConfigTabContainer.h"

#include "NetworkTabs.h"

class CConfigPageBase;

class CNetworkConfig : public CConfigTabContainer
{
    Q_OBJECT
public:
    explicit CNetworkConfig(QWidget *parent = nullptr);

    // The page of a row, or null before it was first offered.
    CConfigPageBase *page(NetworkTabs::Row row) const { return m_pages[row]; }

signals:
    // Relays between the frame and single pages.
    void updateNetEmailTestResult(long device, int channel, int result);
    void updateDDNSStatus(long device, int channel, int command, char *data, int result);
    void getSeviceWifiDevices(char *data);
    void updateNetPMSClearPhoneInfoNum(int result);
    void emitSearchWifiDevices(char *buffer);
    void emitclearPhoneInfoNum(int command, char *buffer, int length);

public slots:
    void onCancel();

protected:
    void showEvent(QShowEvent *event) override;

private:
    // Creates a row's page with its relays; null for a service without a page.
    CConfigPageBase *createPage(NetworkTabs::Row row);

    std::array<CConfigPageBase *, NetworkTabs::RowCount> m_pages{};
};
