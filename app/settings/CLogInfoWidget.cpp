#include "CLogInfoWidget.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QTabWidget>
#include <cstring>

#include "CLogInfoClient.h"
#include "CLogInfoDevice.h"
#include "core/CGlobalLogic.h"

CLogInfoWidget::CLogInfoWidget(QWidget *parent)
    : CDropWidget(parent)
{
    setObjectName(QStringLiteral("MainWidget_CLogInfoWidget"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(35, 30, 35, 30);
    m_tabs = new QTabWidget(this);
    m_tabs->setStyleSheet(QStringLiteral("QTabWidget{background:transparent;}"));
    m_tabs->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(m_tabs);
    m_client = new CLogInfoClient(this);
    m_client->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_device = new CLogInfoDevice(this);
    m_device->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_tabs->addTab(m_client, tr("Client"));
    m_tabs->addTab(m_device, tr("Device"));
    m_tabs->setCurrentIndex(0);
    connect(this, &CLogInfoWidget::updateDevicesInfo, m_device, &CLogInfoDevice::onUpdateDevicesInfo);
    connect(m_tabs, &QTabWidget::currentChanged, this, &CLogInfoWidget::ontabShowChanged);
}

void CLogInfoWidget::loadOnlineDevices()
{
    m_devices.clear();
    CGlobalLogic *logic = CGlobalLogic::Instance();
    Zabrel_DeviceInfo info;
    Zabrel_DeviceInfo::init(&info);
    for (int more = logic->getFirstDevice(&info, 1); more != 0; more = logic->getNextDevice(&info, 1)) {
        if (info.LoginStatus > 0)
            m_devices.insert(int32_t(info.ID),
                             QString::fromLocal8Bit(info.Name, qsizetype(strnlen(info.Name, sizeof info.Name))));
    }
    std::memset(info.Password, 0, sizeof info.Password);
}

void CLogInfoWidget::reloadDevices()
{
    loadOnlineDevices();
    emit updateDevicesInfo(0);
    QComboBox *box = m_device->deviceBox();
    box->clear();
    for (auto it = m_devices.cbegin(); it != m_devices.cend(); ++it)
        box->addItem(it.value(), it.key());
    emit updateDevicesInfo(1);
}

void CLogInfoWidget::ontabShowChanged(int)
{
    reloadDevices();
}

void CLogInfoWidget::showEvent(QShowEvent *event)
{
    CDropWidget::showEvent(event);
    reloadDevices();
}
