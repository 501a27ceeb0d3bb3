#include "CNetworkConfig.h"

#include <QCoreApplication>
#include <QShowEvent>
#include <QTabWidget>
#include <QToolButton>

#include "CNet3GConfig.h"
#include "CNetAlarmCenterConfig.h"
#include "CNetDASConfig.h"
#include "CNetDDNSConfig.h"
#include "CNetDomainServerSetConfig.h"
#include "CNetEmailConfig.h"
#include "CNetFTPConfig.h"
#include "CNetIPFiliter.h"
#include "CNetIpv6Config.h"
#include "CNetKeyBoardConfig.h"
#include "CNetLocalSDKPlatformConfig.h"
#include "CNetMobileConfig.h"
#include "CNetNTPConfig.h"
#include "CNetPMSConfig.h"
#include "CNetPPOEConfig.h"
#include "CNetPhoneConfig.h"
#include "CNetPhoneMultiMediaMsgConfig.h"
#include "CNetRTSPConfig.h"
#include "CNetSPVMNConfig.h"
#include "CNetTCPIPConfig.h"
#include "CNetTernCloudConfig.h"
#include "CNetUPNPConfig.h"
#include "CNetVPNConfig.h"
#include "CNetVossekConfig.h"
#include "CNetWifiConfig.h"
#include "CNetYeltConfig.h"
#include "pagekit/CConfigPageBase.h"
#include "pagekit/CurrentConfigTarget.h"

using namespace NetworkTabs;

CNetworkConfig::CNetworkConfig(QWidget *parent)
    : CConfigTabContainer(parent, "DeviceConfigWidget_CNetworkConfig")
{
    connect(cancelButton(), &QToolButton::clicked, this, &CNetworkConfig::onCancel);
}

CConfigPageBase *CNetworkConfig::createPage(Row row)
{
    switch (row) {
    case TcpIp:
        return new CNetTCPIPConfig(this);
    case Ipv6:
        return new CNetIpv6Config(this);
    case Email: {
        auto *page = new CNetEmailConfig(this);
        connect(this, &CNetworkConfig::updateNetEmailTestResult, page, &CNetEmailConfig::onUpdateNetEmailTestResult);
        return page;
    }
    case Ftp:
        return new CNetFTPConfig(this);
    case Ddns: {
        auto *page = new CNetDDNSConfig(this);
        connect(this, &CNetworkConfig::updateDDNSStatus, page, &CNetDDNSConfig::onUpdateConfigByType);
        return page;
    }
    case Pppoe:
        return new CNetPPOEConfig(this);
    case Rtsp:
        return new CNetRTSPConfig(this);
    case IpFilter:
        return new CNetIPFiliter(this);
    case Ntp:
        return new CNetNTPConfig(this);
    case Upnp:
        return new CNetUPNPConfig(this);
    case Wifi: {
        auto *page = new CNetWifiConfig(this);
        connect(page, &CNetWifiConfig::emitSearchWifiDevices, this, &CNetworkConfig::emitSearchWifiDevices);
        connect(this, &CNetworkConfig::getSeviceWifiDevices, page, &CNetWifiConfig::ongetSeviceWifiDevices);
        return page;
    }
    case NetworkTabs::Das:
        return new CNetDASConfig(this);
    case NetworkTabs::Cloud:
        return new CNetTernCloudConfig(this);
    case NetworkTabs::Mobile3G:
        return new CNet3GConfig(this);
    case NetworkTabs::AlarmCenter:
        return new CNetAlarmCenterConfig(this);
    case NetworkTabs::Yelt:
        return new CNetYeltConfig(this);
    case NetworkTabs::Mobile:
        return new CNetMobileConfig(this);
    case NetworkTabs::DomainServer:
        return new CNetDomainServerSetConfig(this);
    case NetworkTabs::Vossek:
        return new CNetVossekConfig(this);
    case NetworkTabs::KeyBoard:
        return new CNetKeyBoardConfig(this);
    case NetworkTabs::LocalSdkPlatform:
        return new CNetLocalSDKPlatformConfig(this);
    case NetworkTabs::Phone:
        return new CNetPhoneConfig(this);
    case NetworkTabs::PhoneMultiMsg:
        return new CNetPhoneMultiMediaMsgConfig(this);
    case NetworkTabs::Spvmn:
        return new CNetSPVMNConfig(this);
    case NetworkTabs::Vpn:
        return new CNetVPNConfig(this);
    case NetworkTabs::Pms: {
        auto *pms = new CNetPMSConfig(this);
        connect(this, &CNetworkConfig::updateNetPMSClearPhoneInfoNum, pms,
                &CNetPMSConfig::onUpdateNetPMSClearPhoneInfoNum);
        connect(pms, &CNetPMSConfig::emitclearPhoneInfoNum, this, &CNetworkConfig::emitclearPhoneInfoNum);
        return pms;
    }
    default:
        return nullptr;
    }
}

void CNetworkConfig::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (event->type() != QEvent::Show)
        return;
    // Removing a tab hides its page, and adding it back shows the one in front, which asks for
    // its record; the pages of other tabs ask when they are chosen.
    tabs()->clear();
    for (Row row : offered(CurrentConfigTarget::instance().capability)) {
        if (!m_pages[row])
            m_pages[row] = createPage(row);
        if (m_pages[row])
            tabs()->addTab(m_pages[row], QCoreApplication::translate("CNetworkConfig", tab(row).title));
    }
    if (tabs()->count() > 0)
        tabs()->setCurrentIndex(0);
}

void CNetworkConfig::onCancel()
{
    // Cancel leaves through returnToMainPanel; what was typed stays until the page is filled.
}
