/*
 * Builds the form for one remote channel entry and runs it through pairs of requests and replies.
 * setRemoteChannel stores the entry and asks for the capabilities, and the reply in
 * onUpdateDeviceCofnig fills the lists and fields. A search goes into m_list or m_legacy,
 * depending on m_listSearch, and its reply turns that buffer into table rows. A clicked row is
 * copied into the fields, and its row number is what links the table to the search records. OK
 * writes the fields into m_entry, which the caller then reads through remoteChannel.
 */
#include "CRemoteChannelDlg.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <cstring>

#include "CRemoteNetSetDlg.h"
#include "RemoteChannelRules.h"
#include "core/CMainIni.h"
#include "devices/DeviceInputRules.h"
#include "pagekit/ConfigListTable.h"
#include "pagekit/FormParts.h"
#include "widgets/CMyIpAddrEdit.h"
#include "widgets/FancyMessageBox.h"
#include "zabrel_configcommands.h"

using namespace RemoteChannels;

namespace {
// Five widths for the five columns of m_model, in header order; a column added in buildForm needs
// its width here too.
const QList<int> kColumnWidths = {50, 100, 100, 100, 100};

// Names a widget, pins it to 120 by 25 and returns the same pointer with its own type, so the
// lambdas in buildForm can create and store a widget in one expression.
template <class W> W *fixed(W *w, const char *name)
{
    w->setObjectName(QLatin1String(name));
    w->setFixedSize(120, 25);
    return w;
}

QString entryText(const char *field, size_t size)
{
    return DeviceInputRules::fieldText(field, size);
}
} // namespace

CRemoteChannelDlg::CRemoteChannelDlg(QWidget *parent, int)
    : CBoxDialog(parent)
    , m_list(std::make_unique<SDK_NetDevList>())
    , m_legacy(std::make_unique<char[]>(size_t(kLegacySearchBytes)))
{
    std::memset(m_list.get(), 0, sizeof(SDK_NetDevList));
    std::memset(m_legacy.get(), 0, size_t(kLegacySearchBytes));
    resize(586, 687);
    setWindowTitle(tr("Remote Channel Config"));
    // Has to come before the connections below, which use the widgets created there.
    buildForm();
    // Parented to this dialog, so Qt deletes it along with the other children. One instance serves
    // each address change, which is why onbtnSetNetConfig refills its fields before running it.
    m_netSet = new CRemoteNetSetDlg(this);
    m_netSet->hide();

    // The table is disabled from the search request until its reply, so a click cannot pick a row
    // while the results are being replaced.
    connect(this, &CRemoteChannelDlg::searchStateChanged, m_table, &QTableView::setDisabled);
    connect(m_table, &QTableView::clicked, this, &CRemoteChannelDlg::onClickedRow);
    connect(m_cancel, &QToolButton::clicked, this, &CRemoteChannelDlg::onbtnCancel);
    connect(m_ok, &QToolButton::clicked, this, &CRemoteChannelDlg::onbtnOK);
    connect(m_netConfig, &QToolButton::clicked, this, &CRemoteChannelDlg::onbtnSetNetConfig);
    connect(m_search, &QToolButton::clicked, this, &CRemoteChannelDlg::onbtnSearch);
    connect(m_protocol, qOverload<int>(&QComboBox::currentIndexChanged), this, &CRemoteChannelDlg::onProtocolChanged);
    finishForm(QStringLiteral("CRemoteChannelDlg"));
}

CRemoteChannelDlg::~CRemoteChannelDlg() = default;

void CRemoteChannelDlg::buildForm()
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(40, 60, 40, 40);
    outer->setSpacing(10);
    auto *grid = new QGridLayout;
    grid->setSpacing(6);
    auto label = [&](const char *name, const QString &text) { return fixed(new QLabel(text, this), name); };
    auto line = [&](const char *name) { return fixed(new QLineEdit(this), name); };
    auto list = [&](const char *name) { return fixed(new QComboBox(this), name); };

    m_name = line("lineEditCfgName");
    grid->addWidget(label("labelCfgName", tr("CfgName")), 0, 0);
    grid->addWidget(m_name, 0, 1);
    m_devType = list("comboBoxDevType");
    grid->addWidget(label("labelDevType", tr("DevType")), 1, 0);
    grid->addWidget(m_devType, 1, 1);
    m_protocolLabel = label("labelProtocol", tr("Protocol"));
    m_protocol = list("comboBoxProtocol");
    grid->addWidget(m_protocolLabel, 1, 2);
    grid->addWidget(m_protocol, 1, 3);
    QLabel *channelLabel = label("labelRemoteChannel", tr("RemoteChannel"));
    // fixed() set both the minimum and maximum width to 120; lowering the minimum lets the layout
    // shrink this label to 80.
    channelLabel->setMinimumWidth(80);
    m_remoteChannel = line("lineEditRemoteChannel");
    grid->addWidget(channelLabel, 2, 0);
    grid->addWidget(m_remoteChannel, 2, 1);
    m_streamLabel = label("labelStream", tr("Stream"));
    m_stream = list("comboBoxStream");
    grid->addWidget(m_streamLabel, 2, 2);
    grid->addWidget(m_stream, 2, 3);

    m_addressLabel = label("labelIPAddress", tr("IPAddress"));
    grid->addWidget(m_addressLabel, 3, 0);
    auto *addressCell = new QGridLayout;
    addressCell->setSpacing(6);
    m_address = new CMyIpAddrEdit(this);
    m_address->setObjectName(QStringLiteral("lineEditIPAddress"));
    m_address->setMinimumHeight(20);
    m_address->setFixedWidth(120);
    m_otherAddress = new QLineEdit(this);
    m_otherAddress->setObjectName(QStringLiteral("lineEditOtherAddress"));
    m_otherAddress->setMinimumHeight(25);
    m_otherAddress->setFixedWidth(120);
    // Two editors share this cell, one for IP addresses and one for free text. showFreeText shows
    // one and hides the other, and the IP editor is the one that starts out visible.
    m_otherAddress->hide();
    addressCell->addWidget(m_address, 0, 0);
    addressCell->addWidget(m_otherAddress, 0, 1);
    grid->addLayout(addressCell, 3, 1);
    m_netConfig = new QToolButton(this);
    m_netConfig->setObjectName(QStringLiteral("toolButtonNetCommonConfig"));
    m_netConfig->setText(tr("NetConfig"));
    // The row has the next column free: the button takes what its text needs of both.
    grid->addWidget(m_netConfig, 3, 2, 1, 2, Qt::AlignLeft);

    m_portLabel = label("labelPortNum", tr("PortNum"));
    m_port = line("lineEditPortNum");
    grid->addWidget(m_portLabel, 4, 0);
    grid->addWidget(m_port, 4, 1);
    m_user = line("lineEditUserName");
    grid->addWidget(label("labelUserName", tr("UserName")), 5, 0);
    grid->addWidget(m_user, 5, 1);
    m_password = line("lineEditPassword");
    m_password->setEchoMode(QLineEdit::Password);
    grid->addWidget(label("labelPassword", tr("Password")), 5, 2);
    grid->addWidget(m_password, 5, 3);
    outer->addLayout(grid);

    auto *rule = new QFrame(this);
    rule->setObjectName(QStringLiteral("line"));
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    outer->addWidget(rule);

    auto *searchRow = new QHBoxLayout;
    searchRow->setSpacing(6);
    m_searchLabel = label("labelProtocol1", tr("Protocol"));
    m_searchProtocol = list("comboBoxProtocol1");
    m_search = new QToolButton(this);
    m_search->setObjectName(QStringLiteral("toolButtonSearch"));
    m_search->setText(tr("Search"));
    searchRow->addWidget(m_searchLabel);
    searchRow->addWidget(m_searchProtocol);
    searchRow->addWidget(m_search);
    searchRow->addStretch();
    outer->addLayout(searchRow);

    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("tableViewDevice"));
    // Column order matters beyond the headers: appendResultRow fills the cells in this order, and
    // onUpdateModifyDeviceIP replaces column 3, the IP address, by its number.
    m_model = new QStandardItemModel(0, 5, this);
    m_model->setHorizontalHeaderLabels({tr("No."), tr("Device Name"), tr("MAC"), tr("IP Address"), tr("PortNum")});
    m_table->setModel(m_model);
    ConfigListTable::setUp(m_table, true, true);
    ConfigListTable::fitColumns(m_table, kColumnWidths);
    outer->addWidget(m_table);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    m_ok = new QToolButton(this);
    m_ok->setObjectName(QStringLiteral("toolButtonOk"));
    m_ok->setText(tr("OK"));
    m_cancel = new QToolButton(this);
    m_cancel->setObjectName(QStringLiteral("toolButtonCancel"));
    m_cancel->setText(tr("Cancel"));
    for (QToolButton *b : {m_ok, m_cancel}) {
        b->setFixedSize(90, 30);
        buttons->addWidget(b);
    }
    buttons->addStretch();
    outer->addLayout(buttons);
    for (QToolButton *b : {m_ok, m_cancel, m_netConfig, m_search})
        FormParts::setStyleName(b, QStringLiteral("NormalControlButton"));
}

void CRemoteChannelDlg::loadOnShow()
{
    ConfigListTable::fitColumns(m_table, kColumnWidths);
}

// Stores which entry is being edited, drops what the previous use left behind and then sends the
// capability request. The fields are not filled here but in onUpdateDeviceCofnig, which reads
// m_entry and m_newIndex, so both have to be set before the signal goes out.
void CRemoteChannelDlg::setRemoteChannel(RemoteChannelEntry *entry, int index, int, long device, int channel)
{
    m_device = device;
    m_channel = channel;
    if (entry) {
        if (entry->protocol == Nat)
            entry->port = CMainIni::getDefaultPort().toInt();
        m_entry = *entry;
        m_newIndex = -1;
    } else {
        // A zeroed entry has an empty address, and that is how onUpdateDeviceCofnig and
        // onbtnSetNetConfig tell a new entry from an existing one.
        std::memset(&m_entry, 0, sizeof m_entry);
        m_address->setText(QString());
        m_newIndex = index;
    }
    m_listSearch = false;
    // Row numbers from an earlier use would point into results that no longer belong to this
    // entry; -1 means no row is selected.
    m_selectedRow = m_previousRow = -1;
    m_legacyResults.clear();
    // Each use starts with the source widgets usable; a locked entry disables them again.
    for (QWidget *w : std::initializer_list<QWidget *>{m_search, m_devType, m_remoteChannel, m_address})
        w->setEnabled(true);
    // The answer is written straight into m_capability through this pointer. It is a member
    // because the buffer has to outlive this call if the answer comes later.
    emit getConfig(DeviceConfig_RemoteChannel, -1, reinterpret_cast<char *>(&m_capability), int(sizeof m_capability),
                   -1);
}

RemoteChannelEntry *CRemoteChannelDlg::remoteChannel(RemoteChannelEntry *out) const
{
    if (out)
        *out = m_entry;
    return out;
}

int CRemoteChannelDlg::protocolData(int index) const
{
    // Returns 0 for an index outside the list and also for the "TCP" item, whose data is text that
    // does not convert to a number.
    return index < 0 || index >= m_protocol->count() ? 0 : m_protocol->itemData(index).toInt();
}

void CRemoteChannelDlg::selectProtocol(int data)
{
    // The type check keeps the "TCP" text item from matching: its toInt() is 0, so a search for 0
    // would otherwise select it. Without a match the current choice stays, and a changed index
    // runs onProtocolChanged through the signal.
    for (int i = 0; i < m_protocol->count(); ++i)
        if (m_protocol->itemData(i).toInt() == data && m_protocol->itemData(i).typeId() == QMetaType::Int)
            m_protocol->setCurrentIndex(i);
}

// Fills the form in two passes: first the lists and defaults from the capabilities, then, for an
// existing entry, its stored values over them. The lists must be rebuilt first, since the second
// pass selects items in them by index or data.
void CRemoteChannelDlg::onUpdateDeviceCofnig(long, int, int, char *, int)
{
    const DIGITAL_CHANNAEL_REMOTE_CHANNEL_INFO &cap = m_capability;
    m_devType->clear();
    m_devType->addItems({tr("IPC"), tr("DVR"), tr("HVR")});

    // Clearing and refilling the list would fire currentIndexChanged along the way. The signals
    // stay blocked until the list is complete, and onProtocolChanged is then called once by hand
    // for the first item.
    m_protocol->blockSignals(true);
    m_protocol->clear();
    if (tcpOnly(cap, CMainIni::getTcpOnlySeries().split(QLatin1Char(','), Qt::SkipEmptyParts))) {
        m_protocol->addItem(tr("TCP"), QStringLiteral("TCP"));
        m_protocol->setEnabled(false);
    } else {
        for (const auto &item : entryProtocols(cap))
            m_protocol->addItem(tr(item.first), item.second);
        m_protocol->setEnabled(cap.protocolChoice || cap.mac || cap.nat);
    }
    m_protocol->setCurrentIndex(0);
    m_protocol->blockSignals(false);
    onProtocolChanged(0);

    m_stream->clear();
    m_stream->addItems({tr("MainStream"), tr("ExtStream")});
    m_remoteChannel->setText(QStringLiteral("1"));
    // Just a new entry gets a generated name; setRemoteChannel sets m_newIndex to -1 when an entry
    // is edited.
    if (m_newIndex >= 0)
        m_name->setText(newEntryName(m_newIndex));
    m_user->setText(QStringLiteral("admin"));
    m_port->setText(CMainIni::getDefaultPort());
    // Fixes for this use which kind of search is sent and which result store the clicks and
    // address changes read.
    m_listSearch = cap.listSearch != 0;

    m_searchProtocol->clear();
    for (const auto &item : searchProtocols(cap))
        m_searchProtocol->addItem(tr(item.first), item.second);
    m_searchProtocol->setEnabled(cap.protocolChoice || cap.mac);
    m_searchProtocol->setCurrentIndex(0);

    // Stays disabled until a clicked row's kind enables it; the capabilities decide whether the
    // button is shown at all.
    m_netConfig->setEnabled(false);
    m_netConfig->setVisible(cap.addressChange != 0);
    m_address->setText(QString());
    m_otherAddress->clear();
    m_password->setText(CMainIni::getDefaultPassword());
    m_streamLabel->show();
    m_stream->show();

    // A new entry ends here and keeps the defaults above, with the stream list visible whatever
    // streamHidden says.
    if (m_entry.address[0] == '\0')
        return;
    // An existing entry.
    m_name->setText(entryText(m_entry.configName, sizeof m_entry.configName));
    m_user->setText(entryText(m_entry.userName, sizeof m_entry.userName));
    m_password->setText(entryText(m_entry.password, sizeof m_entry.password));
    m_port->setText(QString::number(m_entry.port));
    // Stored from zero but shown from one: a stored 0 appears as "1".
    m_remoteChannel->setText(QString::number(m_entry.remoteChannel + 1));
    const QString address = entryText(m_entry.address, sizeof m_entry.address);
    m_address->setText(address);
    // Just 0 to 2 have an item in the list; other values, such as the 3 tested below, leave it
    // with no selection.
    m_devType->setCurrentIndex(m_entry.deviceType >= 0 && m_entry.deviceType < 3 ? m_entry.deviceType : -1);
    m_stream->setCurrentIndex(m_entry.stream == 0 || m_entry.stream == 1 ? m_entry.stream : -1);
    selectProtocol(m_entry.protocol);
    // NAT and MAC entries keep their free text in the same address field of the record, so it is
    // copied into the second editor, which is the visible one for these protocols.
    if (m_entry.protocol == Nat || m_entry.protocol == Mac)
        m_otherAddress->setText(address);
    if (m_entry.protocol == Nat)
        setSourceWidgetsVisible(false);
    m_netConfig->setEnabled(false);
    // Type 3 locks the widgets that choose the source, while name, port, user and password stay
    // editable. setRemoteChannel enables most of these again for the next use, and the protocol
    // list and NetConfig button get their state earlier in this method.
    if (m_entry.deviceType == 3)
        for (QWidget *w :
             std::initializer_list<QWidget *>{m_search, m_devType, m_remoteChannel, m_address, m_netConfig, m_protocol})
            w->setEnabled(false);
    m_streamLabel->setVisible(cap.streamHidden == 0);
    m_stream->setVisible(cap.streamHidden == 0);
}

// Hides or shows the port and the whole search area together. A NAT entry is named by its serial
// number, so onProtocolChanged hides them for it and shows them for other protocols.
void CRemoteChannelDlg::setSourceWidgetsVisible(bool visible)
{
    for (QWidget *w :
         std::initializer_list<QWidget *>{m_portLabel, m_port, m_searchLabel, m_searchProtocol, m_search, m_table})
        w->setVisible(visible);
}

// NAT (a serial number) and MAC entries name their source by free text, not by an address.
void CRemoteChannelDlg::showFreeText(bool shown)
{
    m_otherAddress->setVisible(shown);
    m_address->setVisible(!shown);
}

// Adapts the address row to the chosen protocol. It runs from the list's signal and directly from
// onUpdateDeviceCofnig, so it reads the value by index and copes with an index of -1, which counts
// as 0.
void CRemoteChannelDlg::onProtocolChanged(int index)
{
    const int value = protocolData(index);
    if (value == Nat) {
        showFreeText(true);
        m_addressLabel->setText(tr("SeriesID"));
        setSourceWidgetsVisible(false);
        return;
    }
    showFreeText(value == Mac);
    m_addressLabel->setText(value == Mac ? tr("MACAddress") : tr("IPAddress"));
    setSourceWidgetsVisible(true);
    const SDK_CONFIG_NET_COMMON *record = m_listSearch ? nullptr : legacyAt(m_legacyResults, m_selectedRow);
    // A record of this kind can be used by either protocol, so switching between them swaps in its
    // IP address or its MAC without another click on the row. List search results are left out, as
    // record is null for them.
    if (record && record->protocolKind == 2) {
        if (value == Veldo)
            m_address->setText(dotted(record->address));
        else if (value == Mac)
            m_otherAddress->setText(DeviceInputRules::fieldText(record->mac));
    }
}

void CRemoteChannelDlg::clearResults()
{
    // Removing the rows keeps the column headers, which clear() on the model would drop as well.
    m_model->removeRows(0, m_model->rowCount());
}

void CRemoteChannelDlg::onbtnSearch()
{
    // Sent before the request, so that the table is already disabled if the reply arrives during
    // the getConfig call; the reply slot emits false to enable it again.
    emit searchStateChanged(true);
    clearResults();
    m_selectedRow = m_previousRow = -1;
    if (m_listSearch) {
        // The flag passed here comes back as the reply's value and tells onUpdateSearchDevice
        // which buffer was filled; the other branch sends -1 for the legacy buffer.
        const int value = searchValue(m_searchProtocol->currentData().toInt());
        emit getConfig(DeviceConfig_RemoteSearch, -1, reinterpret_cast<char *>(m_list.get()),
                       int(sizeof(SDK_NetDevList)), value);
    } else {
        std::memset(m_legacy.get(), 0, size_t(kLegacySearchBytes));
        // Sent for the device itself, like the list search, so that its answer reaches the
        // dialog whichever channel the frame is bound to.
        emit getConfig(DeviceConfig_RemoteSearch, -1, m_legacy.get(), kLegacySearchBytes, -1);
    }
}

void CRemoteChannelDlg::appendResultRow(const QString &name, const QString &mac, uint32_t address, int32_t port)
{
    // The number is taken before the row is added, so the first result in an empty table is 1.
    m_model->appendRow({ConfigListTable::cell(QString::number(m_model->rowCount() + 1)), ConfigListTable::cell(name),
                        ConfigListTable::cell(mac), ConfigListTable::cell(dotted(address)),
                        ConfigListTable::cell(QString::number(port))});
}

// Reads the buffer the search filled, chosen by value: -1 means m_legacy, which is parsed into
// m_legacyResults, and anything else means m_list. The buffer arguments are not used, because the
// data is already in the members.
void CRemoteChannelDlg::onUpdateSearchDevice(long, int, int, char *, int, int value)
{
    emit searchStateChanged(false);
    if (value == -1) {
        m_legacyResults = legacyResults(m_legacy.get());
        // std::map iterates in ascending key order, so the rows appear in the order of the keys.
        for (const auto &[key, r] : m_legacyResults)
            appendResultRow(DeviceInputRules::fieldText(r.name), DeviceInputRules::fieldText(r.mac), r.address,
                            r.tcpPort);
        ConfigListTable::fitColumns(m_table, kColumnWidths);
        return;
    }
    const int n = listRowCount(*m_list);
    // Row j shows entries[j] with none skipped. onClickedRow, replaceNetRecord and
    // onUpdateModifyDeviceIP index the list by row number, so this match must hold.
    for (int j = 0; j < n; ++j) {
        const NetDevListEntry &e = m_list->entries[j];
        appendResultRow(DeviceInputRules::fieldText(e.name), DeviceInputRules::fieldText(e.mac), e.address, e.tcpPort);
    }
    // The columns make room for what the answer holds (a MAC address on one line).
    ConfigListTable::fitColumns(m_table, kColumnWidths);
}

// Copies the clicked result into the fields and remembers the row for NetConfig. The two result
// stores are handled separately, and a row without a record in its store changes no field.
void CRemoteChannelDlg::onClickedRow(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    // Keeps the row before this one, so that replaceNetRecord can spot a repeated choice: clicking
    // row 2 twice makes both numbers 2, while a first click leaves the previous one at -1.
    m_previousRow = m_selectedRow;
    m_selectedRow = index.row();
    if (!m_listSearch) {
        const SDK_CONFIG_NET_COMMON *r = legacyAt(m_legacyResults, m_selectedRow);
        if (!r)
            return;
        m_address->setText(dotted(r->address));
        m_port->setText(QString::number(r->tcpPort));
        const int netConfig = netConfigForLegacyKind(r->protocolKind);
        // A negative result leaves the button as it is, 1 enables it and other values disable it.
        // The list search below follows the same rule.
        if (netConfig >= 0)
            m_netConfig->setEnabled(netConfig == 1);
        return;
    }
    if (m_selectedRow >= listRowCount(*m_list))
        return;
    const NetDevListEntry &e = m_list->entries[m_selectedRow];
    m_address->setText(dotted(e.address));
    m_port->setText(QString::number(e.tcpPort));
    const KindChoice choice = choiceForListKind(e.protocolKind, m_capability.nat != 0);
    // Done before the MAC check below, since that check looks at the protocol this row may just
    // have selected.
    if (choice.protocol >= 0)
        selectProtocol(choice.protocol);
    if (choice.netConfig >= 0)
        m_netConfig->setEnabled(choice.netConfig == 1);
    if (protocolData(m_protocol->currentIndex()) == Mac) {
        m_otherAddress->setText(DeviceInputRules::fieldText(e.mac));
        m_addressLabel->setText(tr("MACAddress"));
    }
}

// Collects the fields into a Form and lets write() put it into m_entry, then drops the search
// results and closes. m_entry has to be written before accept(), because the caller fetches it
// with remoteChannel.
void CRemoteChannelDlg::onbtnOK()
{
    Form f;
    f.name = m_name->text();
    f.remoteChannel = m_remoteChannel->text();
    f.stream = m_stream->currentIndex();
    if (m_protocol->currentIndex() >= 0)
        f.protocol = protocolData(m_protocol->currentIndex());
    // Asks whether the free text editor is hidden within the dialog, not whether it is on screen,
    // so the answer also holds while the dialog itself is not shown. An IP address that fails the
    // check is not copied, and f.address keeps its initial value.
    if (m_otherAddress->isVisibleTo(this))
        f.address = m_otherAddress->text().trimmed();
    else if (CMyIpAddrEdit::isValidAddress(m_address->text()))
        f.address = m_address->text();
    f.port = m_port->text();
    f.userName = m_user->text();
    f.password = m_password->text();
    f.deviceType = m_devType->currentIndex();
    write(m_entry, f);
    m_legacyResults.clear();
    clearResults();
    accept();
}

void CRemoteChannelDlg::onbtnCancel()
{
    // m_entry is left untouched, so edits in the fields are lost on Cancel.
    m_legacyResults.clear();
    clearResults();
    reject();
}

// The network record the address change starts from: the camera of the selected row, or the
// last changed one when the same row was chosen again.
void CRemoteChannelDlg::replaceNetRecord()
{
    // Without a selected row, or without a record for it, the Net Set dialog keeps the network
    // record it already has.
    if (m_selectedRow < 0)
        return;
    if (m_selectedRow == m_previousRow) {
        m_netSet->net = m_lastChanged;
    } else if (m_listSearch) {
        if (m_selectedRow < listRowCount(*m_list))
            m_netSet->net = netCommonFromListEntry(m_list->entries[m_selectedRow]);
    } else if (const SDK_CONFIG_NET_COMMON *r = legacyAt(m_legacyResults, m_selectedRow)) {
        m_netSet->net = *r;
    }
}

// Prepares the Net Set dialog, runs it and sends the accepted change. An existing entry starts
// from its own configured address; a new entry, or one whose address field now differs, starts
// from the selected search result.
void CRemoteChannelDlg::onbtnSetNetConfig()
{
    const QString text = m_address->text();
    m_netSet->userName = m_user->text();
    m_netSet->password = m_password->text();
    const QString entryAddress = entryText(m_entry.address, sizeof m_entry.address);
    if (!entryAddress.isEmpty()) {
        m_netSet->configuredAddress = entryAddress;
        m_netSet->configuredMask = m_capability.mask;
        m_netSet->configuredGateway = m_capability.gateway;
        m_netSet->fromSearch = false;
        m_netSet->deviceType = 3;
        // The address field no longer shows the stored address, for instance after a click on a
        // found camera, so the values set just above are replaced by those for a search result.
        if (text != entryAddress) {
            replaceNetRecord();
            m_netSet->deviceType = m_devType->currentIndex();
            m_netSet->fromSearch = true;
        }
    } else {
        replaceNetRecord();
        m_netSet->fromSearch = true;
        m_netSet->deviceType = m_devType->currentIndex();
    }
    m_netSet->recorderAddress = m_capability.address;
    m_netSet->recorderMask = m_capability.mask;
    m_netSet->recorderGateway = m_capability.gateway;
    m_netSet->channel = m_channel;
    // exec() blocks until the operator closes Net Set; anything but acceptance sends nothing.
    if (m_netSet->exec() != QDialog::Accepted)
        return;
    // Kept in a member because the signal passes a pointer to it and onUpdateModifyDeviceIP later
    // takes the new address from it.
    m_ipSet = m_netSet->ipSetCfg();
    emit saveConfig(DeviceConfig_CameraAddress, m_channel, reinterpret_cast<char *>(&m_ipSet), int(sizeof m_ipSet));
}

void CRemoteChannelDlg::onUpdateModifyDeviceIP(long, int, int, int result)
{
    // Results of 1 and above count as success; zero and negative values leave the table and the
    // address field as they were.
    if (result < 1) {
        FancyMessageBox::showToast(tr("Modify Device IP failed!"));
    } else {
        FancyMessageBox::showToast(tr("Modify Device IP Success!"));
        const QString address = dotted(m_ipSet.net.address);
        m_netSet->newAddress = address;
        m_lastChangedAddress = address;
        // The selection can be -1 or lie beyond the present rows, for instance after a new search
        // has cleared the table, so it is checked before the cell is replaced.
        if (m_selectedRow >= 0 && m_selectedRow < m_model->rowCount())
            m_model->setItem(m_selectedRow, 3, ConfigListTable::cell(address));
        m_address->setText(address);
        // The list record has to follow the cell, or the next click on this row would put the old
        // address back into the field.
        if (m_listSearch && m_selectedRow >= 0 && m_selectedRow < listRowCount(*m_list))
            m_list->entries[m_selectedRow].address = m_ipSet.net.address;
    }
    // Runs for both outcomes; replaceNetRecord takes this copy when the same row is clicked again.
    m_lastChanged = m_netSet->net;
}
