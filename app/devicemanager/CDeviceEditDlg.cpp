#include "CDeviceEditDlg.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QToolButton>

#include "ZabrelClientError.h"
#include "core/CGlobalLogic.h"
#include "core/CMainIni.h"
#include "core/GroupNameText.h"
#include "devices/CModelManager.h"
#include "devices/DeviceInputRules.h"
#include "widgets/FancyMessageBox.h"
#include "zabrel_vendor.h"

using namespace DeviceInputRules;

CDeviceEditDlg::CDeviceEditDlg(QWidget *parent)
    : CBoxDialog(parent)
{
    setObjectName(QStringLiteral("BoxDialog_CDeviceEditDlg"));
    resize(450, 510);
    setMaximumSize(450, 510);
    setContentsMargins(6, 38, 6, 6);
    auto *outer = new QGridLayout(this);
    outer->setSpacing(10);
    outer->setContentsMargins(30, 40, 30, 20);
    auto *grid = new QGridLayout;
    grid->setSpacing(15);
    outer->addLayout(grid, 0, 0);

    QLabel *nameLabel = nullptr, *groupLabel = nullptr, *loginLabel = nullptr, *userLabel = nullptr,
           *passwordLabel = nullptr;
    m_name = addRow(grid, 0, &nameLabel, tr("Device Name:"));
    m_name->setMaxLength(63);
    groupLabel = new QLabel(tr("Group:"), this);
    m_group = new QComboBox(this);
    grid->addWidget(groupLabel, 1, 0);
    grid->addWidget(m_group, 1, 1);
    loginLabel = new QLabel(tr("Login Type:"), this);
    m_loginType = new QComboBox(this);
    grid->addWidget(loginLabel, 2, 0);
    grid->addWidget(m_loginType, 2, 1);
    // The address fields take any length: a longer address is refused with its message on
    // saving (checkDeviceInput) rather than cut to one that reaches another device.
    m_address = addRow(grid, 3, &m_addressLabel, tr("IP/Domain:"));
    m_port = addRow(grid, 4, &m_portLabel, tr("Port:"));
    m_port->setMaxLength(5);
    m_cloudId = addRow(grid, 5, &m_cloudLabel, tr("Cloud ID(Serial NO):"));
    m_cloudId->setMaxLength(16);
    m_cloudId->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9a-fA-F]+$")),
                                                            m_cloudId));
    m_uid = addRow(grid, 6, &m_uidLabel, tr("UID"));
    m_ipv6 = addRow(grid, 7, &m_ipv6Label, tr("IPV6 Address"));
    m_user = addRow(grid, 8, &userLabel, tr("UserName:"));
    m_user->setMaxLength(31);
    m_password = addRow(grid, 9, &passwordLabel, tr("Password:"));
    m_password->setMaxLength(31);
    m_password->setEchoMode(QLineEdit::Password);
    m_vendorLabel = new QLabel(tr("Vendor:"), this);
    m_vendor = new QComboBox(this);
    grid->addWidget(m_vendorLabel, 10, 0);
    grid->addWidget(m_vendor, 10, 1);
    m_deviceTypeLabel = new QLabel(tr("Device Type"), this);
    m_deviceType = new QComboBox(this);
    grid->addWidget(m_deviceTypeLabel, 11, 0);
    grid->addWidget(m_deviceType, 11, 1);
    m_channelCount = addRow(grid, 12, &m_channelLabel, tr("Channel Num"));
    for (QWidget *w : {static_cast<QWidget *>(m_group), static_cast<QWidget *>(m_loginType),
                       static_cast<QWidget *>(m_vendor), static_cast<QWidget *>(m_deviceType)}) {
        w->setFixedHeight(25);
        w->setMaximumWidth(250);
    }

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    m_saveAndContinue = new QPushButton(tr("Save And Continue"), this);
    m_ok = new QToolButton(this);
    m_ok->setText(tr("OK"));
    m_cancel = new QToolButton(this);
    m_cancel->setText(tr("Cancel"));
    // Named before the size hint is asked: that polishes the button, and a name given after
    // would not bring its skin rule.
    for (QWidget *b :
         {static_cast<QWidget *>(m_saveAndContinue), static_cast<QWidget *>(m_ok), static_cast<QWidget *>(m_cancel)})
        b->setObjectName(QStringLiteral("CommonToolButton"));
    m_saveAndContinue->setMinimumSize(qMax(130, m_saveAndContinue->sizeHint().width()), 33);
    m_ok->setMinimumSize(80, 33);
    m_cancel->setMinimumSize(80, 33);
    buttons->addStretch();
    buttons->addWidget(m_saveAndContinue);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    outer->addItem(new QSpacerItem(20, 13, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 0);
    outer->addLayout(buttons, 2, 0);

    m_loginType->addItem(tr("IP/Domain"), 0);
    m_loginType->addItem(CModelManager::cloudNameTitle(), 2);
    m_loginType->addItem(tr("IPV6"), 5);

    const int cap = CGlobalLogic::Instance()->getVendorCap();
    if (cap & 1) {
        m_vendor->addItem(CMainIni::getDefaultVendor(), Vendor_Tern);
        m_vendor->addItem(tr("Marlo"), Vendor_Marlo);
    }
    if (cap & 4)
        m_vendor->addItem(tr("HK"), Vendor_Hik);
    if (cap & 8)
        m_vendor->addItem(tr("DH"), Vendor_Dahua);
    if (cap & 2)
        m_vendor->addItem(tr("Onvif"), Vendor_Onvif);
    if (cap & 32)
        m_vendor->addItem(tr("JC"), Vendor_VispelStream);
    if (cap & 64)
        m_vendor->addItem(tr("iCatch"), Vendor_VispelFile);
    if (m_vendor->count() < 2) {
        m_vendorLabel->hide();
        m_vendor->hide();
    }
    m_deviceType->addItem(tr("IPC"), 2);
    m_deviceType->addItem(tr("DVR"), 0);
    m_deviceType->addItem(tr("NVR"), 1);

    setTabOrder(m_name, m_group);
    setTabOrder(m_group, m_loginType);
    setTabOrder(m_loginType, m_address);
    setTabOrder(m_address, m_port);
    setTabOrder(m_port, m_cloudId);
    setTabOrder(m_cloudId, m_user);
    setTabOrder(m_user, m_password);
    setTabOrder(m_password, m_vendor);
    setTabOrder(m_vendor, m_saveAndContinue);
    setTabOrder(m_saveAndContinue, m_ok);
    setTabOrder(m_ok, m_cancel);
    showRow(m_uidLabel, m_uid, false);
    showRow(m_ipv6Label, m_ipv6, false);
    showRow(m_cloudLabel, m_cloudId, false);
    m_cloudLabel->setText(CModelManager::cloudNameTitle());

    connect(m_ok, &QToolButton::clicked, this, &CDeviceEditDlg::onAccept);
    connect(m_saveAndContinue, &QPushButton::clicked, this, &CDeviceEditDlg::onSaveDeviceInfo);
    connect(m_cancel, &QToolButton::clicked, this, &CDeviceEditDlg::onCancel);
    connect(m_loginType, &QComboBox::currentIndexChanged, this, &CDeviceEditDlg::onSelectedLoginType);
    for (QLineEdit *e : {m_address, m_cloudId, m_uid, m_ipv6})
        connect(e, &QLineEdit::textEdited, this, &CDeviceEditDlg::onAddrChanged);
    connect(m_name, &QLineEdit::textChanged, this, &CDeviceEditDlg::onDeviceNameChanged);
    connect(m_vendor, &QComboBox::currentIndexChanged, this, &CDeviceEditDlg::onVendorChanged);
    connect(m_deviceType, &QComboBox::currentIndexChanged, this, &CDeviceEditDlg::onDeviceTypeChanged);
    m_vendor->setCurrentIndex(0);
    onVendorChanged(0);
    m_deviceType->setCurrentIndex(0);
    m_channelCount->setValidator(new QIntValidator(1, 1, m_channelCount));
    initData();
}

QLineEdit *CDeviceEditDlg::addRow(QGridLayout *grid, int row, QLabel **label, const QString &text)
{
    *label = new QLabel(text, this);
    auto *edit = new QLineEdit(this);
    edit->setFixedHeight(25);
    edit->setMaximumWidth(250);
    edit->setContextMenuPolicy(Qt::NoContextMenu);
    grid->addWidget(*label, row, 0);
    grid->addWidget(edit, row, 1);
    return edit;
}

void CDeviceEditDlg::showRow(QLabel *label, QWidget *field, bool on)
{
    label->setVisible(on);
    field->setVisible(on);
}

void CDeviceEditDlg::setLoginType(int type)
{
    const int index = m_loginType->findData(type);
    if (index >= 0)
        m_loginType->setCurrentIndex(index);
}

void CDeviceEditDlg::setInputsEnabled(bool on)
{
    for (QWidget *w : findChildren<QWidget *>())
        if (w != m_saveAndContinue && w != m_ok && w != m_cancel)
            w->setEnabled(on);
}

void CDeviceEditDlg::initData()
{
    CGlobalLogic *logic = CGlobalLogic::Instance();
    m_group->clear();
    Zabrel_DeviceGroupInfo groups[128] = {};
    int count = 128;
    logic->getGroupList(groups, &count);
    int longest = 0;
    for (int i = 0; i < qBound(0, count, 128); ++i) {
        const QString name = GroupNameText::shown(groups[i].ID, fieldText(groups[i].Name));
        longest = qMax(longest, int(strnlen(groups[i].Name, sizeof groups[i].Name)));
        m_group->addItem(name, int(groups[i].ID));
    }
    m_group->view()->setMinimumWidth(longest <= 25   ? 250
                                     : longest <= 35 ? 350
                                     : longest <= 45 ? 450
                                     : longest <= 55 ? 550
                                                     : 650);

    Zabrel_UserInfo user{};
    logic->getLoginedUser(&user);
    setInputsEnabled(true);
    if (m_deviceId == -1) {
        setWindowTitle(tr("Add Device"));
        m_saveAndContinue->show();
        setLoginType(0);
        m_port->setText(CMainIni::getDefaultPort());
        m_user->setText(CMainIni::getDefaultUser());
        m_password->setText(CMainIni::getDefaultPassword());
        m_lastName.clear();
        for (QLineEdit *e : {m_name, m_address, m_cloudId, m_uid, m_ipv6})
            e->clear();
        m_group->setCurrentIndex(0);
        m_vendor->setEnabled(true);
        if (vendorIsOnvif(m_vendor->currentData().toInt())) {
            m_channelCount->setText(QStringLiteral("1"));
            m_deviceType->setCurrentIndex(0);
        }
    } else {
        m_vendor->setEnabled(false);
        setWindowTitle(tr("Edit Device"));
        m_saveAndContinue->hide();
        Zabrel_DeviceInfo d;
        Zabrel_DeviceInfo::init(&d);
        if (logic->getDeviceInfo(m_deviceId, &d) <= 0)
            FancyMessageBox::showToast(tr("Read Device Info Error!"));
        const int vendorIndex = m_vendor->findData(int(d.Vendor));
        if (vendorIndex >= 0)
            m_vendor->setCurrentIndex(vendorIndex);
        const int type = int32_t(d.LoginType) == -1 ? 0 : int(d.LoginType);
        m_storedLoginType = type;
        auto fillTexts = [&] {
            m_name->setText(fieldText(d.Name));
            m_user->setText(fieldText(d.UserName));
            m_password->setText(fieldText(d.Password));
            m_address->setText(fieldText(d.Address));
            m_cloudId->setText(fieldText(d.CloudID));
            m_port->setText(QString::number(d.Port));
            m_lastName = fieldText(d.Name);
        };
        switch (type) {
        case 0:
            setLoginType(0);
            fillTexts();
            break;
        case 2:
            setLoginType(2);
            fillTexts();
            break;
        case 4:
            fillTexts();
            showRow(m_addressLabel, m_address, false);
            showRow(m_portLabel, m_port, false);
            showRow(m_cloudLabel, m_cloudId, false);
            showRow(m_uidLabel, m_uid, true);
            m_uid->setText(fieldText(d.CloudID));
            showRow(m_ipv6Label, m_ipv6, false);
            break;
        case 5:
            setLoginType(5);
            fillTexts();
            m_address->clear();
            showRow(m_portLabel, m_port, true);
            m_ipv6->setText(fieldText(d.Address));
            break;
        default:
            m_loginType->setCurrentIndex(0);
            break;
        }
        if (vendorIsOnvif(m_vendor->currentData().toInt())) {
            m_channelCount->setText(QString::number(d.AnalogChan + d.DigitalChan));
            const int t = m_deviceType->findData(int(d.DeviceType));
            if (t >= 0)
                m_deviceType->setCurrentIndex(t);
            onVendorChanged(m_vendor->currentIndex());
        }
        m_loginType->setEnabled(vendorIsTern(m_vendor->currentData().toInt()));
        const int g = m_group->findData(int(d.GroupID));
        if (g >= 0)
            m_group->setCurrentIndex(g);
    }
    if (user.AccountType == 1) {
        m_group->setEnabled(false);
        m_loginType->setCurrentIndex(1);
        m_loginType->setEnabled(false);
        if (m_deviceId != -1)
            m_cloudId->setEnabled(false);
    }
}

void CDeviceEditDlg::onSelectedLoginType(int index)
{
    if (index < 0 || index >= m_loginType->count())
        return;
    switch (m_loginType->itemData(index).toInt()) {
    case 0:
        showRow(m_addressLabel, m_address, true);
        showRow(m_portLabel, m_port, true);
        showRow(m_cloudLabel, m_cloudId, false);
        showRow(m_uidLabel, m_uid, false);
        showRow(m_ipv6Label, m_ipv6, false);
        break;
    case 2:
        showRow(m_addressLabel, m_address, false);
        showRow(m_portLabel, m_port, false);
        m_cloudLabel->setText(CModelManager::cloudNameTitle());
        showRow(m_cloudLabel, m_cloudId, true);
        showRow(m_uidLabel, m_uid, false);
        showRow(m_ipv6Label, m_ipv6, false);
        break;
    case 5:
        showRow(m_addressLabel, m_address, false);
        showRow(m_portLabel, m_port, false);
        showRow(m_cloudLabel, m_cloudId, false);
        showRow(m_uidLabel, m_uid, false);
        showRow(m_ipv6Label, m_ipv6, true);
        break;
    default:
        break;
    }
}

void CDeviceEditDlg::onAddrChanged(const QString &text)
{
    const QString name = m_name->text();
    const QByteArray nameBytes = name.toUtf8();
    if (name.trimmed().size() < text.size() && text.toUtf8().startsWith(nameBytes))
        m_name->setText(text);
}

void CDeviceEditDlg::onDeviceNameChanged(const QString &text)
{
    if (hasForbiddenNameCharacter(text)) {
        FancyMessageBox::showToast(forbiddenNameMessage("CDeviceEditDlg"));
        m_name->setText(m_lastName);
        return;
    }
    m_lastName = text;
}

void CDeviceEditDlg::onVendorChanged(int index)
{
    if (index < 0)
        return;
    const bool onvif = vendorIsOnvif(m_vendor->itemData(index).toInt());
    showRow(m_deviceTypeLabel, m_deviceType, onvif);
    showRow(m_channelLabel, m_channelCount, onvif);
    m_channelCount->setEnabled(m_vendor->isEnabled());
    m_deviceType->setEnabled(m_vendor->isEnabled());
}

void CDeviceEditDlg::onDeviceTypeChanged(int index)
{
    if (index < 0)
        return;
    const int top = m_deviceType->itemData(index).toInt() == 2 ? 1 : 64;
    m_channelCount->setValidator(new QIntValidator(1, top, m_channelCount));
}

bool CDeviceEditDlg::onSaveDeviceInfo()
{
    return save(false);
}

bool CDeviceEditDlg::save(bool closeAfter)
{
    if (m_saving)
        return false;
    DeviceInput in;
    // A device reached by UID keeps that login type: the list does not offer it.
    in.loginType = m_deviceId > 0 && m_storedLoginType == 4 ? 4 : m_loginType->currentData().toInt();
    in.name = m_name->text();
    in.address = m_address->text();
    in.port = m_port->text();
    in.cloudId = m_cloudId->text();
    in.uid = m_uid->text();
    in.ipv6 = m_ipv6->text();
    in.userName = m_user->text();
    in.password = m_password->text();
    DeviceRequest req;
    const QString problem = checkDeviceInput(in, &req);
    if (!problem.isEmpty()) {
        FancyMessageBox::showToast(problem);
        return false;
    }
    const int groupId = m_group->currentData().toInt();
    const int protocol = m_vendor->currentData().toInt();
    int channels = 1, kind = 2;
    if (vendorIsOnvif(protocol)) {
        channels = qMax(1, m_channelCount->text().toInt());
        kind = m_deviceType->currentData().toInt();
    }
    CGlobalLogic *logic = CGlobalLogic::Instance();
    const bool editing = m_deviceId > 0;
    // The answer may come at once or later (the cloud of a cloud account answers over the
    // network): meanwhile the dialog is disabled and the pressed button says that it saves.
    m_saving = true;
    QPointer<CDeviceEditDlg> self(this);
    auto done = [self, editing, closeAfter](int result) {
        if (self)
            self->finishSave(editing, result, closeAfter);
    };
    if (editing) {
        Zabrel_DeviceInfo d;
        Zabrel_DeviceInfo::init(&d);
        logic->getDeviceInfo(m_deviceId, &d);
        copyToField(d.UserName, in.userName);
        copyToField(d.Password, in.password);
        copyToField(d.Name, in.name);
        copyToField(d.Address, req.address);
        if (int32_t(d.LoginType) != -1)
            d.LoginType = uint32_t(in.loginType);
        switch (int32_t(d.LoginType)) {
        case 0:
        case 5:
            copyToField(d.Address, req.address);
            copyToField(d.CloudID, in.cloudId);
            break;
        case 2:
            copyToField(d.CloudID, in.cloudId);
            break;
        case 4:
            copyToField(d.CloudID, in.uid);
            break;
        default:
            break;
        }
        d.Port = uint32_t(req.port);
        d.GroupID = uint32_t(groupId);
        logic->editDeviceLater(m_deviceId, d, done);
    } else {
        logic->addDeviceLater(groupId, in.loginType, req.address, req.port, req.serial, in.userName, in.password,
                              in.name, protocol, channels, kind, done);
    }
    if (!m_saving)
        return m_saved; // answered at once
    showSaving(closeAfter ? static_cast<QAbstractButton *>(m_ok) : m_saveAndContinue);
    return true;
}

void CDeviceEditDlg::showSaving(QAbstractButton *pressed)
{
    m_savingButton = pressed;
    m_savingCaption = pressed->text();
    pressed->setText(tr("Saving..."));
    setEnabled(false);
}

void CDeviceEditDlg::finishSave(bool editing, int result, bool closeAfter)
{
    m_saving = false;
    if (m_savingButton) {
        m_savingButton->setText(m_savingCaption);
        m_savingButton = nullptr;
        setEnabled(true);
    }
    m_saved = false;
    if (editing) {
        if (result < 0) {
            FancyMessageBox::showToast(result == ZabrelClient_DeviceNameTaken || result == ZabrelClient_DeviceNameExist
                                               || result == ZabrelClient_DeviceIpExist
                                           ? tr("Device is exist!")
                                           : CGlobalLogic::errorText(result));
            return;
        }
    } else {
        if (result == ZabrelClient_DeviceLimit) {
            // The client holds the most devices it can: say so, never "Success".
            FancyMessageBox::showToast(CGlobalLogic::errorText(ZabrelClient_DeviceLimit,
                                                               CGlobalLogic::ResultSource::AddDevice));
            return;
        }
        if (result < 1) {
            FancyMessageBox::showToast(result == ZabrelClient_NotDone || result == ZabrelClient_DeviceNameExist
                                               || result == ZabrelClient_DeviceIpExist
                                           ? tr("Device is exist!")
                                           : CGlobalLogic::errorText(result));
            return;
        }
    }
    m_saved = true;
    if (!editing)
        emit deviceAdded(result);
    initData();
    if (closeAfter)
        accept();
}

void CDeviceEditDlg::onAccept()
{
    save(true);
}

void CDeviceEditDlg::onCancel()
{
    close();
}

void CDeviceEditDlg::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Enter || event->key() == Qt::Key_Return)
        onAccept();
    // Every other key stops here: Escape does not close the dialog.
}

void CDeviceEditDlg::showEvent(QShowEvent *event)
{
    initData();
    CBoxDialog::showEvent(event);
}
