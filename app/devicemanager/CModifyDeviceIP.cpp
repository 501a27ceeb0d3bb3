/*
 * Builds a fixed-size form for one LAN device's address, mask and gateway, and sends changes to
 * the device through CGlobalLogic. setDevice has to come first, because the serial and MAC it
 * stores form the key for later lookups. Fetching a proposed address and applying a change are
 * both asynchronous: a click remembers the device id and disables its button, and the facade's
 * signal brings the result back. Those signals can concern other devices, so each handler compares
 * the id with the one it remembered before it touches the form.
 */
#include "CModifyDeviceIP.h"

#include <cstring>

#include <QDebug>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "ZabrelClientError.h"
#include "core/CGlobalLogic.h"
#include "core/LunvikLog.h"
#include "devices/DeviceInputRules.h"
#include "widgets/CMyIpAddrEdit.h"
#include "widgets/FancyMessageBox.h"

using namespace DeviceInputRules;

CModifyDeviceIP::CModifyDeviceIP(QWidget *parent)
    : CBoxDialog(parent)
{
    setObjectName(QStringLiteral("CModifyDeviceIP"));
    setWindowTitle(tr("Modify device IP"));
    setFixedSize(420, 369);
    Zabrel_LanDeviceInfo::init(&m_lan);
    std::memset(&m_proposal, 0, sizeof m_proposal);

    // In the 420 wide dialog the content runs from x = 25 to 395, which leaves 25 on both sides;
    // it ends at y = 360 of 369.
    auto *content = new QWidget(this);
    content->setObjectName(QStringLiteral("layoutWidget"));
    // The dialog keeps its size; the fields give the labels what their texts need.
    content->setGeometry(25, 60, 370, 300);
    auto *grid = new QGridLayout(content);
    grid->setSpacing(10);
    grid->setContentsMargins(0, 0, 0, 0);
    auto label = [content](const QString &text) {
        auto *l = new QLabel(text, content);
        l->setMinimumSize(90, 25);
        return l;
    };
    m_address = new CMyIpAddrEdit(content);
    m_mask = new CMyIpAddrEdit(content);
    m_gateway = new CMyIpAddrEdit(content);
    grid->addWidget(label(tr("IP Address")), 0, 0);
    grid->addWidget(m_address, 0, 1);
    grid->addWidget(label(tr("NetMask")), 1, 0);
    grid->addWidget(m_mask, 1, 1);
    grid->addWidget(label(tr("DefaultGateWay")), 2, 0);
    grid->addWidget(m_gateway, 2, 1);
    for (QWidget *w :
         {static_cast<QWidget *>(m_address), static_cast<QWidget *>(m_mask), static_cast<QWidget *>(m_gateway)})
        w->setMinimumSize(220, 25);
    m_auto = new QToolButton(content);
    m_auto->setObjectName(QStringLiteral("CommonToolButton"));
    m_auto->setText(tr("Auto GetAddress"));
    m_auto->setMinimumSize(120, 30);
    auto *autoRow = new QHBoxLayout;
    autoRow->addStretch();
    autoRow->addWidget(m_auto);
    autoRow->addStretch();
    grid->addLayout(autoRow, 3, 0, 1, 2);
    m_name = new QLineEdit(content);
    m_name->setMinimumSize(220, 25);
    m_name->setMaxLength(63);
    m_password = new QLineEdit(content);
    m_password->setMinimumSize(220, 25);
    m_password->setMaxLength(63);
    m_password->setEchoMode(QLineEdit::Password);
    m_password->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText);
    grid->addWidget(label(tr("Name")), 4, 0);
    grid->addWidget(m_name, 4, 1);
    grid->addWidget(label(tr("Password")), 5, 0);
    grid->addWidget(m_password, 5, 1);
    m_modify = new QToolButton(content);
    m_modify->setText(tr("Modify"));
    m_cancel = new QToolButton(content);
    m_cancel->setText(tr("Cancel"));
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(6);
    buttons->addStretch();
    for (QToolButton *b : {m_modify, m_cancel}) {
        b->setObjectName(QStringLiteral("CommonToolButton"));
        b->setMinimumSize(90, 30);
        buttons->addWidget(b);
    }
    buttons->addStretch();
    grid->addLayout(buttons, 6, 0, 1, 2);
    // The expanding spacer in the last row takes the spare height, so the rows above stay together
    // at the top.
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 7, 0);

    connect(m_auto, &QToolButton::clicked, this, &CModifyDeviceIP::onbtnAutoGetAddress);
    connect(m_modify, &QToolButton::clicked, this, &CModifyDeviceIP::onbtnModifyIPAddress);
    connect(m_cancel, &QToolButton::clicked, this, &CModifyDeviceIP::onbtnClose);
    CGlobalLogic *logic = CGlobalLogic::Instance();
    connect(logic, &CGlobalLogic::updateGetAutoGetAddressInfo, this, &CModifyDeviceIP::onUpdateGetAutoGetAddressInfo);
    connect(logic, &CGlobalLogic::updateModifyDeviceIPResult, this, &CModifyDeviceIP::onUpdateModifyDeviceIPResult);
}

// A change may still be unanswered when the dialog goes, so the password is overwritten before the
// request's memory is released.
CModifyDeviceIP::~CModifyDeviceIP()
{
    if (m_request)
        std::memset(m_request->password, 0, sizeof m_request->password);
}

int CModifyDeviceIP::setDevice(const QString &serial, const QString &mac)
{
    m_serial = serial;
    m_mac = mac;
    m_password->clear(); // a password never carries over to another device
    return loadLanInfo();
}

// Reads into a local record first, so a failed lookup leaves m_lan and the fields as they were. A
// result of 0 or less is reported as 0; otherwise the record also becomes the base of the next
// change request.
int CModifyDeviceIP::loadLanInfo()
{
    Zabrel_LanDeviceInfo record;
    Zabrel_LanDeviceInfo::init(&record);
    const int result = CGlobalLogic::Instance()->getLanDeviceInfo(QStringLiteral("%1_%2").arg(m_serial, m_mac),
                                                                  &record);
    if (result <= 0) {
        FancyMessageBox::showToast(tr("No information is available on the LAN"));
        return 0;
    }
    m_lan = record;
    m_address->setText(fieldText(record.IP));
    m_mask->setText(fieldText(record.Mask));
    m_gateway->setText(fieldText(record.Gateway));
    m_name->setText(QStringLiteral("admin"));
    return result;
}

// Looks the device up by "serial_mac" at each click instead of keeping an id, so a device that has
// gone since the dialog opened is noticed. Returns 0 when there is none, which callers treat as a
// failure.
long CModifyDeviceIP::deviceId() const
{
    Zabrel_DeviceInfo d;
    Zabrel_DeviceInfo::init(&d);
    const QByteArray key = QStringLiteral("%1_%2").arg(m_serial, m_mac).toUtf8();
    if (CGlobalLogic::Instance()->getDeviceByID(key.constData(), &d) <= 0)
        return 0;
    return long(d.ID);
}

void CModifyDeviceIP::onbtnAutoGetAddress()
{
    const long id = deviceId();
    if (id <= 0) {
        FancyMessageBox::showToast(tr("Get ip failed!"));
        return;
    }
    // The id is stored and the button disabled before the call, so an answer that arrives during
    // the call is still recognised and enables the button again. The result lands in the member
    // m_proposal, which outlives this function.
    m_proposalDevice = id;
    m_auto->setEnabled(false);
    CGlobalLogic::Instance()->getAutoGetAddress(id, &m_proposal);
}

void CModifyDeviceIP::onUpdateGetAutoGetAddressInfo(long device, int result)
{
    if (m_proposalDevice == 0 || device != m_proposalDevice)
        return; // an answer to someone else's request
    // Clearing the id first makes a second answer for the same request fall out at the check
    // above.
    m_proposalDevice = 0;
    m_auto->setEnabled(true);
    // Only result 1 reads m_proposal; with any other result the user's entries stay untouched.
    switch (result) {
    case 1:
        FancyMessageBox::showToast(tr("Get ip success!"));
        m_address->setText(fieldText(m_proposal.IP));
        m_mask->setText(fieldText(m_proposal.Mask));
        m_gateway->setText(fieldText(m_proposal.Gateway));
        break;
    case 0:
        FancyMessageBox::showToast(tr("Please modify ip by hand!"));
        break;
    case ZabrelClient_Failure:
        FancyMessageBox::showToast(tr("Get ip failed!"));
        break;
    default:
        break;
    }
}

void CModifyDeviceIP::onbtnModifyIPAddress()
{
    if (m_request)
        return; // one change at a time; the button is disabled meanwhile
    const QString address = m_address->text(), mask = m_mask->text(), gateway = m_gateway->text();
    qCDebug(lcLvDevices) << "Modify IP:" << address << "Modify submask:" << mask << "Modify gateway:" << gateway;
    const QString problem = checkAddressChange(address, mask, gateway);
    if (!problem.isEmpty()) {
        FancyMessageBox::showToast(problem);
        return;
    }
    // The fields' limit of 63 counts characters while this check counts UTF-8 bytes: 30 characters
    // of three bytes each make 90 and are refused here.
    if (m_password->text().toUtf8().size() > 63 || m_name->text().toUtf8().size() > 63) {
        FancyMessageBox::showToast(tr("User name or password is too long!"));
        return;
    }
    const long id = deviceId();
    if (id <= 0) {
        FancyMessageBox::showToast(tr("Modify device's IP failed!The device isn't existing!"));
        return;
    }
    auto request = std::make_unique<IpChangeRequest>();
    std::memset(request.get(), 0, sizeof *request);
    // Starts from the record loaded for the device, so everything except the three address fields
    // goes back unchanged.
    request->device = m_lan;
    copyToField(request->device.IP, address);
    copyToField(request->device.Mask, mask);
    copyToField(request->device.Gateway, gateway);
    // One byte less than the field is copied, so the zero from the memset above still ends the
    // text. Until a proposal has been fetched, m_proposal is all zeros and the MAC stays empty.
    std::memcpy(request->hostMac, m_proposal.MAC, sizeof request->hostMac - 1);
    copyToField(request->userName, m_name->text());
    copyToField(request->password, m_password->text());
    // The facade gets a raw pointer to the request, so the dialog owns it until the answer
    // arrives. A non-null m_request also marks a change as running, which is why it is set before
    // the call.
    m_request = std::move(request);
    m_requestDevice = id;
    m_modify->setEnabled(false);
    CGlobalLogic::Instance()->modifyDeviceIP(id, m_request.get());
}

void CModifyDeviceIP::onUpdateModifyDeviceIPResult(long device, int result)
{
    if (!m_request || device != m_requestDevice)
        return; // an answer to someone else's request
    // Wipe before reset, since freeing the memory alone would leave the password in it. The wipe
    // and the enabled button apply to every result, so a failed change can be tried again.
    std::memset(m_request->password, 0, sizeof m_request->password);
    m_request.reset();
    m_requestDevice = 0;
    m_modify->setEnabled(true);
    CGlobalLogic *logic = CGlobalLogic::Instance();
    // Only success closes the dialog. Success, 0 and ZabrelClient_Failure each write the log and
    // show a message; any other result does neither.
    if (result >= 1) {
        logic->writeModifyIPLog(device);
        FancyMessageBox::showToast(tr("Modify device's IP success!"));
        accept();
    } else if (result == 0) {
        logic->writeModifyIPLog(device);
        FancyMessageBox::showToast(tr("Modify device's IP failed!The device isn't existing!"));
    } else if (result == ZabrelClient_Failure) {
        logic->writeModifyIPLog(device);
        FancyMessageBox::showToast(tr("Modify device's IP failed!User name or Password error!"));
    }
}
