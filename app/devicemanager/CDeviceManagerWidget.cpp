#include "CDeviceManagerWidget.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStandardItemModel>
#include <QTimer>
#include <QToolButton>

#include "ZabrelClientError.h"
#include "core/CGlobalLogic.h"
#include "core/CMainIni.h"
#include "devicemanager/CAddGroupDlg.h"
#include "devicemanager/CAddedDeviceWatch.h"
#include "devicemanager/CColumnNeeds.h"
#include "devicemanager/CDeviceEditDlg.h"
#include "devicemanager/CItemCBGroupDelegate.h"
#include "devicemanager/CItemDeviceNameDelegate.h"
#include "devicemanager/CItemModifyIPDelegate.h"
#include "devicemanager/CModifyDeviceIP.h"
#include "devicemanager/CRowWidgetWindow.h"
#include "devicemanager/CShowDimenCode.h"
#include "devicemanager/DeviceManagerRules.h"
#include "devices/CModelManager.h"
#include "devices/CSearchDeviceThread.h"
#include "devices/DeviceInputRules.h"
#include "devices/DeviceTreeRoles.h"
#include "pagekit/ColumnFit.h"
#include "widgets/CItemOperationWidget.h"
#include "widgets/CLoadingTableView.h"
#include "widgets/CMessageBox.h"
#include "widgets/CSkin.h"
#include "widgets/FancyMessageBox.h"
#include "widgets/FreezeTableWidget.h"
#include "zabrel_vendor.h"

using namespace DeviceInputRules;

CDeviceManagerWidget::DialogRunner CDeviceManagerWidget::s_runner = nullptr;

namespace {

void centreOnDesktop(QWidget *w)
{
    if (QScreen *s = QGuiApplication::primaryScreen()) {
        const QRect r = s->availableGeometry();
        w->move(r.x() + (r.width() - w->width()) / 2, r.y() + (r.height() - w->height()) / 2);
    }
}

// The row buttons' icons, loaded once: a thousand rows share them.
QIcon skinIcon(const char *name)
{
    static QHash<QString, QIcon> icons;
    const QString key = QLatin1String(name);
    auto it = icons.find(key);
    if (it == icons.end())
        it = icons.insert(key, QIcon(CSkin::picture(key)));
    return *it;
}

bool cloudUser()
{
    Zabrel_UserInfo user{};
    CGlobalLogic::Instance()->getLoginedUser(&user);
    return user.AccountType == 1;
}

} // namespace

void CDeviceManagerWidget::setDialogRunner(DialogRunner runner)
{
    s_runner = runner;
}

int CDeviceManagerWidget::runDialog(QDialog *dialog)
{
    return s_runner ? s_runner(dialog) : dialog->exec();
}

CDeviceManagerWidget::CDeviceManagerWidget(QWidget *parent, CSearchDeviceThread *searchThread)
    : CDropWidget(parent)
    , m_search(searchThread)
{
    setObjectName(QStringLiteral("MainWidget_CDeviceManagerWidget"));
    setAcceptDrops(true);
    setWindowTitle(tr("Device Manage"));
    resize(1016, 663);
    if (!m_search) {
        m_search = new CSearchDeviceThread(this);
        m_ownsSearch = true;
    }
    CModelManager *models = CModelManager::Instance();
    CGlobalLogic *logic = CGlobalLogic::Instance();

    auto *grid = new QGridLayout(this);
    grid->setSpacing(10);
    grid->setContentsMargins(10, 10, 10, 10);
    auto *found = new QLabel(tr("The following devices have been found:"), this);
    found->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Preferred);
    grid->addWidget(found, 0, 0);
    m_searchTable = new CLoadingTableView(this);
    grid->addWidget(m_searchTable, 1, 0);
    m_showAdded = new QCheckBox(tr("Show the devices had been added"), this);
    m_showAdded->hide();
    grid->addWidget(m_showAdded, 2, 0);
    auto button = [this](const QString &text) {
        auto *b = new QPushButton(text, this);
        // At least 100 wide, wider where the text needs it.
        b->setMinimumWidth(100);
        b->setFixedHeight(30);
        b->setObjectName(QStringLiteral("CommonToolButton"));
        return b;
    };
    auto *row1 = new QHBoxLayout;
    m_ipv4Search = button(tr("IPV4 Search"));
    m_ipv6Search = button(tr("IPV6 Search"));
    m_add = button(tr("Add"));
    m_refresh = button(tr("Refresh Signal"));
    m_refresh->hide();
    for (QPushButton *b : {m_ipv4Search, m_ipv6Search, m_add, m_refresh})
        row1->addWidget(b);
    row1->addStretch();
    grid->addLayout(row1, 3, 0);
    grid->addWidget(new QLabel(tr("The following devices have been added:"), this), 4, 0);
    m_addedTable = new CLoadingTableView(this);
    grid->addWidget(m_addedTable, 5, 0);
    m_autoModIP = new QCheckBox(tr("In order to login device,modify ip automatically"), this);
    grid->addWidget(m_autoModIP, 6, 0);
    auto *row2 = new QHBoxLayout;
    m_addManual = button(tr("Manual Add"));
    m_addGroup = button(tr("Add Group"));
    m_remove = button(tr("Remove"));
    for (QPushButton *b : {m_addManual, m_addGroup, m_remove})
        row2->addWidget(b);
    row2->addStretch();
    grid->addLayout(row2, 7, 0);

    auto group = [this] { return new QButtonGroup(this); };
    m_editGroup = group();
    m_modifyGroup = group();
    m_codeGroup = group();
    m_refreshGroup = group();
    m_diskGroup = group();
    m_recordGroup = group();
    m_editDlg = new CDeviceEditDlg(this);
    centreOnDesktop(m_editDlg);
    m_addedWatch = new CAddedDeviceWatch(this);
    connect(m_editDlg, &CDeviceEditDlg::deviceAdded, m_addedWatch, &CAddedDeviceWatch::watch);
    m_codeDlg = new CShowDimenCode(this);
    centreOnDesktop(m_codeDlg);
    connect(logic, &CGlobalLogic::searchDeviceEnded, this, &CDeviceManagerWidget::onSearchDeviceEnded);

    m_vendorColumn = (logic->getVendorCap() & ~1) != 0;
    m_lanGroupColumn = m_vendorColumn ? 5 : 4;
    setupTable(m_searchTable, LanSearch);
    m_searchTable->setObjectName(QStringLiteral("SearchedDeviceTable"));
    const int searchWidths[] = {25, 95, 130, 124, 80};
    for (int c = 0; c < 5 && c < m_lanGroupColumn; ++c)
        m_searchTable->setColumnWidth(c, searchWidths[c]);
    QCheckBox *allFound = addSelectAll(m_searchTable, QPoint(2, 2), QMargins(3, 5, 5, 5));
    setupTable(m_addedTable, AddedDevices);
    // The last column (the row's buttons) keeps the width its buttons need: the other columns
    // give way where they need more than the table's width (fitAddedColumns).
    m_addedTable->horizontalHeader()->setStretchLastSection(false);
    // A cell narrower than its text elides it on its one line (the tool tip holds it whole).
    m_addedTable->setWordWrap(false);
    // So does a header that gives way, its tool tip holding its whole text.
    m_addedTable->horizontalHeader()->setTextElideMode(Qt::ElideRight);
    m_addedTable->setObjectName(QStringLiteral("AddedDeviceTable"));
    m_addedTable->setMouseTracking(true);
    m_addedTable->setEditTriggers(QAbstractItemView::DoubleClicked);
    const int addedWidths[] = {22, 95, 130, 130, 260};
    for (int c = 0; c < 5; ++c)
        m_addedTable->setColumnWidth(c, addedWidths[c]);
    for (int c = 5; c <= 10; ++c)
        m_addedTable->setColumnWidth(c, 100);
    QCheckBox *allAdded = addSelectAll(m_addedTable, QPoint(0, 0), QMargins(4, 5, 5, 5));

    const bool cloud = cloudUser();
    if (cloud)
        m_addGroup->hide();
    QStandardItemModel *added = models->model(AddedDevices);
    for (int row = 0; row < added->rowCount(); ++row)
        m_firstRows.insert(long(added->item(row, 0)->data(IdRole).toLongLong()));
    m_rowWidgets = new CRowWidgetWindow(
        m_addedTable, {7, 8, 10},
        [this](const QList<int> &rows) {
            const bool cloud = cloudUser();
            for (int row : rows)
                addRowButtons(row, cloud);
        },
        this);
    // A table of a thousand rows measures only the cells a change touched.
    m_addedNeeds = new CColumnNeeds(m_addedTable, 1, 10, this);
    m_addedNeeds->setFloor(7, 20);
    m_addedNeeds->setFloor(8, 20);
    m_addedNeeds->setFloor(10, DeviceManagerRules::operationCellWidth(cloud));
    m_foundNeeds = new CColumnNeeds(m_searchTable, 1, m_lanGroupColumn, this);
    for (QTimer *t : {&m_fitAdded, &m_fitFound}) {
        t->setSingleShot(true);
        t->setInterval(0);
    }
    connect(&m_fitAdded, &QTimer::timeout, this, &CDeviceManagerWidget::fitAddedColumns);
    m_addedTable->viewport()->installEventFilter(this);
    connect(&m_fitFound, &QTimer::timeout, this, &CDeviceManagerWidget::fitFoundColumns);

    connect(m_ipv4Search, &QPushButton::clicked, this, &CDeviceManagerWidget::onSearchDevice);
    connect(m_ipv6Search, &QPushButton::clicked, this, &CDeviceManagerWidget::onIPV6Search);
    connect(m_add, &QPushButton::clicked, this, &CDeviceManagerWidget::onAddSearchedDevice);
    connect(m_addManual, &QPushButton::clicked, this, &CDeviceManagerWidget::onAddManual);
    connect(m_addGroup, &QPushButton::clicked, this, &CDeviceManagerWidget::onAddGroup);
    connect(m_remove, &QPushButton::clicked, this, &CDeviceManagerWidget::onRemoveDevice);
    connect(m_editGroup, &QButtonGroup::idClicked, this, &CDeviceManagerWidget::onDeviceInfo);
    connect(m_modifyGroup, &QButtonGroup::idClicked, this, &CDeviceManagerWidget::onModifyIP);
    connect(m_codeGroup, &QButtonGroup::idClicked, this, &CDeviceManagerWidget::onShowDimenCode);
    connect(m_refreshGroup, &QButtonGroup::idClicked, this, &CDeviceManagerWidget::onRefreshDeviceStatusInfo);
    connect(added, &QAbstractItemModel::rowsInserted, this, &CDeviceManagerWidget::onDeviceRowAdded);
    // The columns follow the texts they show (a new row, a changed state, a name or address),
    // once for all the changes of one turn of the event loop.
    connect(m_addedNeeds, &CColumnNeeds::changed, &m_fitAdded, qOverload<>(&QTimer::start));
    connect(m_foundNeeds, &CColumnNeeds::changed, &m_fitFound, qOverload<>(&QTimer::start));
    connect(allFound, &QCheckBox::stateChanged, this, &CDeviceManagerWidget::onSelectAllSearchDevices);
    connect(allAdded, &QCheckBox::stateChanged, this, &CDeviceManagerWidget::onSelectAllExistDevices);

    m_groupDelegate = new CItemCBGroupDelegate(this);
    m_searchTable->setItemDelegateForColumn(m_lanGroupColumn, m_groupDelegate);
    m_ipDelegate = new CItemModifyIPDelegate(this);
    m_searchTable->setItemDelegateForColumn(3, m_ipDelegate);
    // A double-click opens the editors of the cells the search model marks editable.
    m_searchTable->setEditTriggers(QAbstractItemView::DoubleClicked);
    m_nameDelegate = new CItemDeviceNameDelegate(this);
    m_addedTable->setItemDelegateForColumn(1, m_nameDelegate);

    m_autoModIP->setChecked(CMainIni::readIniKey(userIniPath(), QStringLiteral("System/automodifyip"), false).toBool());
    connect(m_ipDelegate, &CItemModifyIPDelegate::ipSaved, this, &CDeviceManagerWidget::onIPSaved);
    connect(m_nameDelegate, &QAbstractItemDelegate::closeEditor, this, &CDeviceManagerWidget::onCloseEditDeviceName);
    connect(m_autoModIP, &QCheckBox::stateChanged, this, &CDeviceManagerWidget::onEnableAutoModDeviceIP);
    connect(m_showAdded, &QCheckBox::stateChanged, this, &CDeviceManagerWidget::onEnableSearchShowAddedDevices);
    connect(m_search, &CSearchDeviceThread::searchStateChanged, m_ipv4Search, &QWidget::setDisabled);
    connect(m_search, &CSearchDeviceThread::searchStateChanged, m_searchTable, &QWidget::setDisabled);
    connect(m_addedTable, &QAbstractItemView::clicked, this, &CDeviceManagerWidget::onClickedExistingDevicesTable);
    connect(m_searchTable, &QAbstractItemView::clicked, this, &CDeviceManagerWidget::onClickedsearchedDevicesTable);
    connect(models, &CModelManager::removeDevice, this, &CDeviceManagerWidget::onRemoveDeviceGroupBtn);
    connect(CGlobalLogic::Instance(), &CGlobalLogic::removeDeviceFinished, this,
            &CDeviceManagerWidget::onDeviceRemoveFinished);
    connect(models, &CModelManager::updateOemDeviceStatusInfo, this,
            &CDeviceManagerWidget::onUpdateOemDeviceStatusInfo);
}

CDeviceManagerWidget::~CDeviceManagerWidget()
{
    if (m_search->isRunning())
        m_search->wait(6000);
    if (m_ownsSearch && m_search->isRunning())
        m_search->wait(); // never destroyed while it runs
}

void CDeviceManagerWidget::setupTable(FreezeTableWidget *table, int modelId)
{
    table->setContextMenuPolicy(Qt::NoContextMenu);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->horizontalHeader()->setDefaultSectionSize(10);
    table->horizontalHeader()->setHighlightSections(false);
    table->horizontalHeader()->setStretchLastSection(true);
    table->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(22);
    table->horizontalHeader()->setSortIndicatorShown(true);
    table->horizontalHeader()->setSortIndicator(0, Qt::AscendingOrder);
    connect(table->horizontalHeader(), &QHeaderView::sectionClicked, table,
            [table](int column) { table->sortByColumn(column, table->horizontalHeader()->sortIndicatorOrder()); });
    table->setTableModel(CModelManager::Instance()->model(modelId), true);
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

QCheckBox *CDeviceManagerWidget::addSelectAll(FreezeTableWidget *table, QPoint at, QMargins margins)
{
    auto *holder = new CItemOperationWidget(table);
    holder->setFixedSize(25, 25);
    holder->setContentsMargins(margins);
    auto *box = new QCheckBox(holder);
    box->setToolTip(tr("Select All"));
    box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    box->setFixedSize(20, 20);
    holder->addWidget(box);
    holder->move(at);
    holder->show();
    holder->raise();
    return box;
}

// The buttons of one row in view. Rows that were there when the page was built have 20-pixel
// edit, QR and address buttons, rows added later 22-pixel ones.
void CDeviceManagerWidget::addRowButtons(int row, bool cloud)
{
    QStandardItemModel *m = CModelManager::Instance()->model(AddedDevices);
    QStandardItem *key = m->item(row, 0);
    if (!key)
        return;
    const long id = long(key->data(IdRole).toLongLong());
    const int iconSize = m_firstRows.contains(id) ? 20 : 22;
    auto makeButton = [&](const char *name, const char *iconName, int size, const QString &tip) {
        auto *b = new QToolButton;
        b->setObjectName(QLatin1String(name));
        b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        b->setFixedSize(size, size);
        b->setIconSize(QSize(size, size));
        b->setIcon(skinIcon(iconName));
        b->setToolTip(tip);
        return b;
    };
    auto cellWidget = [&](QToolButton *b) {
        auto *w = new CItemOperationWidget;
        w->addWidget(b);
        return w;
    };
    QToolButton *disk = makeButton("DiskStatusButton", "/icons/disk_online.png", 20, tr("Disk status unkown"));
    disk->setEnabled(false);
    m_diskGroup->addButton(disk, int(id));
    m_addedTable->setIndexWidget(m->index(row, 7), cellWidget(disk));
    QToolButton *record = makeButton("RecordStatusButton", "/icons/record_online.png", 20, tr("Record status unkown"));
    record->setEnabled(false);
    m_recordGroup->addButton(record, int(id));
    m_addedTable->setIndexWidget(m->index(row, 8), cellWidget(record));

    auto *ops = new CItemOperationWidget;
    QToolButton *edit = makeButton("EditDeviceButton", "/icons/edit.png", iconSize, tr("Edit"));
    ops->addWidget(edit);
    Zabrel_DeviceInfo d;
    Zabrel_DeviceInfo::init(&d);
    const bool readable = CGlobalLogic::Instance()->getDeviceInfo(id, &d) > 0;
    // A row that comes into view shows the device's last status at once.
    if (readable)
        showStatus(id, disk, record, d);
    if (readable && vendorIsTern(d.Vendor)) {
        if (int32_t(d.LoginType) == 0 || int32_t(d.LoginType) == -1) {
            QToolButton *code = makeButton("DimenCodeImageButton", "/icons/DimenCodeImage.png", iconSize,
                                           tr("DimenCode"));
            m_codeGroup->addButton(code, int(id));
            ops->addWidget(code);
            QToolButton *modify = makeButton("ModifyIpButton", "/icons/modifyip.png", iconSize, tr("Modify IP"));
            m_modifyGroup->addButton(modify, int(id));
            ops->addWidget(modify);
        }
        QToolButton *refresh = makeButton("RefreshButton", "/icons/refresh.png", 20, tr("Refresh"));
        m_refreshGroup->addButton(refresh, int(id));
        ops->addWidget(refresh);
    }
    if (cloud) {
        QToolButton *c = makeButton("CloudButton", "/icons/cloud.png", 22, tr("Device Has been Added to My Cloud"));
        c->setCheckable(true);
        c->setChecked(true);
        ops->addWidget(c);
    }
    m_editGroup->addButton(edit, int(id));
    m_addedTable->setIndexWidget(m->index(row, 10), ops);
}

// An inserted row in view gets its buttons at once; rows out of view get theirs when they
// scroll into it.
void CDeviceManagerWidget::onDeviceRowAdded(const QModelIndex &, int, int)
{
    m_rowWidgets->update();
}

void CDeviceManagerWidget::resizeEvent(QResizeEvent *)
{
    fitFoundColumns();
    fitAddedColumns();
}

bool CDeviceManagerWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_addedTable->viewport() && event->type() == QEvent::Resize)
        m_fitAdded.start();
    return CDropWidget::eventFilter(watched, event);
}

// Each table's share of its width, no column narrower than its header's text or the longest
// text it shows: a column that needs less (an empty one) gives its room to the others.
QList<int> CDeviceManagerWidget::headerFitted(CColumnNeeds *needs, const QList<int> &shares)
{
    QList<int> widths;
    for (int i = 0; i < shares.size(); ++i)
        widths << needs->need(i + 1);
    return ColumnFit::fitToHeaders(shares, widths);
}

void CDeviceManagerWidget::fitFoundColumns()
{
    m_fitFound.stop();
    const QList<int> widths = headerFitted(m_foundNeeds, DeviceManagerRules::searchColumnWidths(m_searchTable->width(),
                                                                                                m_vendorColumn));
    for (int i = 0; i < widths.size(); ++i)
        m_searchTable->setColumnWidth(i + 1, widths[i]);
}

void CDeviceManagerWidget::fitAddedColumns()
{
    m_fitAdded.stop();
    // The Connect column is as wide as its longest state ("Connect Device Failed"), whatever
    // the table's width gives it.
    const int needed = m_addedNeeds->need(kConnectColumn);
    const QList<int> a = DeviceManagerRules::fitColumn(
        headerFitted(m_addedNeeds, DeviceManagerRules::addedColumnWidths(m_addedTable->width())), kConnectColumn - 1,
        needed, 60);
    // Where the texts need more than the table's width, the columns give way (their cells elide,
    // the tool tip holding the whole text) so that the row's buttons stay in view without a
    // sideways scroll; the buttons' column keeps what they need. First the cells give way down to
    // their headers, the Connect state staying whole; then the Connect state down to its header;
    // last the headers themselves, eliding with their whole texts as tool tips.
    const int room = m_addedTable->viewport()->width() - m_addedTable->columnWidth(0);
    QList<int> widths = a;
    for (int stage = 0; stage < 3; ++stage) {
        QList<int> floors;
        for (int c = 1; c <= kOperationColumn; ++c) {
            if (c == kOperationColumn)
                floors << m_addedNeeds->need(c);
            else if (stage == 0 && c == kConnectColumn)
                floors << needed;
            else
                floors << (stage < 2 ? m_addedNeeds->headerNeed(c) : m_addedNeeds->leastNeed(c));
        }
        widths = ColumnFit::giveWay(widths, floors, room);
    }
    // Room the columns leave goes to the last one.
    int used = m_addedTable->columnWidth(0);
    for (int w : std::as_const(widths))
        used += w;
    if (!widths.isEmpty() && m_addedTable->viewport()->width() > used)
        widths.last() += m_addedTable->viewport()->width() - used;
    for (int i = 0; i < widths.size(); ++i)
        m_addedTable->setColumnWidth(i + 1, widths[i]);
}

QString CDeviceManagerWidget::userIniPath() const
{
    return CMainIni::userIniPath();
}

// ---- Search and add ----

void CDeviceManagerWidget::onSearchDevice()
{
    m_search->restart(6000, false);
}

void CDeviceManagerWidget::onIPV6Search()
{
    m_search->restart(6000, true);
}

void CDeviceManagerWidget::onAddSearchedDevice()
{
    QStandardItemModel *m = CModelManager::Instance()->model(LanSearch);
    int checked = 0;
    for (int row = 0; row < m->rowCount();) {
        QStandardItem *first = m->item(row, 0);
        if (!first || first->checkState() != Qt::Checked) {
            ++row;
            continue;
        }
        ++checked;
        const QString address = first->data(AddressRole).toString();
        int loginType = 0, kind = 0;
        DeviceManagerRules::loginTypeOfAddress(address, &loginType, &kind);
        QStandardItem *groupCell = m->item(row, m_lanGroupColumn);
        const int result = CGlobalLogic::Instance()->addDevice(
            groupCell ? groupCell->data(GroupIdRole).toInt() : 0, loginType, address, first->data(PortRole).toInt(),
            first->data(NameRole).toString(), first->data(UserNameRole).toString(),
            first->data(PasswordRole).toString(), m->item(row, 1)->text(), first->data(VendorRole).toInt(), 1, kind);
        if (result > 0) {
            m->removeRow(row);
            continue;
        }
        FancyMessageBox::showToast(CGlobalLogic::errorText(result, CGlobalLogic::ResultSource::AddDevice));
        ++row;
    }
    if (checked == 0)
        FancyMessageBox::showToast(tr("Please select one item in the left!"));
}

void CDeviceManagerWidget::onAddManual()
{
    m_editDlg->setDeviceId(-1);
    runDialog(m_editDlg);
}

void CDeviceManagerWidget::onDeviceInfo(int id)
{
    clearRowFocus(id);
    m_editDlg->setDeviceId(id);
    runDialog(m_editDlg);
}

void CDeviceManagerWidget::onShowDimenCode(int id)
{
    clearRowFocus(id);
    m_codeDlg->setDeviceId(id);
    runDialog(m_codeDlg);
}

void CDeviceManagerWidget::clearRowFocus(long deviceId)
{
    if (CModelManager::Instance()->findDeviceItem(AddedDevices, deviceId))
        m_addedTable->clearFocus();
}

void CDeviceManagerWidget::onModifyIP(int id)
{
    clearRowFocus(id);
    Zabrel_DeviceInfo d;
    Zabrel_DeviceInfo::init(&d);
    CGlobalLogic::Instance()->getDeviceInfo(id, &d);
    if (!vendorIsTern(d.Vendor)) {
        FancyMessageBox::showToast(tr("This device isn't support Modify IP!"));
        return;
    }
    if (fieldText(d.MAC).isEmpty()) {
        FancyMessageBox::showToast(tr("Manually add device isn't support Modify IP!"));
        return;
    }
    if (!m_modifyDlg) {
        m_modifyDlg = new CModifyDeviceIP(this);
        centreOnDesktop(m_modifyDlg);
    }
    if (m_modifyDlg->setDevice(fieldText(d.CloudID), fieldText(d.MAC)) < 1) {
        m_modifyDlg->hide();
        return;
    }
    runDialog(m_modifyDlg);
}

void CDeviceManagerWidget::onRefreshDeviceStatusInfo(int id)
{
    clearRowFocus(id);
    CGlobalLogic::Instance()->getOemDeviceStatusInfo(id);
}

void CDeviceManagerWidget::onUpdateOemDeviceStatusInfo(long id)
{
    QAbstractButton *disk = m_diskGroup->button(int(id));
    QAbstractButton *record = m_recordGroup->button(int(id));
    if (!disk && !record)
        return; // the row is out of view: it shows the status when it comes into view
    Zabrel_DeviceInfo d;
    Zabrel_DeviceInfo::init(&d);
    if (CGlobalLogic::Instance()->getDeviceInfo(id, &d) < 1)
        return;
    showStatus(id, disk, record, d);
}

void CDeviceManagerWidget::showStatus(long id, QAbstractButton *disk, QAbstractButton *record,
                                      const Zabrel_DeviceInfo &d)
{
    const auto tips = DeviceManagerRules::statusTips(CModelManager::Instance()->statusBlock(id),
                                                     int(d.AnalogChan + d.DigitalChan));
    if (disk) {
        disk->setEnabled(tips.known);
        disk->setToolTip(tips.disk);
    }
    if (record) {
        record->setEnabled(tips.known);
        record->setToolTip(tips.record);
    }
}

// ---- Rename, remove, groups ----

void CDeviceManagerWidget::restoreName(long id, const QString &name)
{
    QStandardItemModel *m = CModelManager::Instance()->model(AddedDevices);
    for (int row = 0; row < m->rowCount(); ++row) {
        if (m->item(row, 0)->data(IdRole).toLongLong() != id)
            continue;
        m->item(row, 0)->setData(name, RowNameRole);
        m->item(row, 1)->setData(name, Qt::EditRole);
        m->item(row, 1)->setTextAlignment(Qt::AlignCenter);
    }
}

// Runs whenever the name editor closes. Escape cancels the rename: the cell keeps the stored
// name and nothing is sent.
void CDeviceManagerWidget::onCloseEditDeviceName(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    auto *edit = qobject_cast<QLineEdit *>(editor);
    if (!edit)
        return;
    QStandardItemModel *m = CModelManager::Instance()->model(AddedDevices);
    bool ok = false;
    const int row = edit->placeholderText().toInt(&ok);
    if (!ok || !m->item(row, 0))
        return;
    const long id = long(m->item(row, 0)->data(IdRole).toLongLong());
    Zabrel_DeviceInfo d;
    Zabrel_DeviceInfo::init(&d);
    if (CGlobalLogic::Instance()->getDeviceInfo(id, &d) <= 0)
        return;
    const QString stored = fieldText(d.Name);
    if (hint == QAbstractItemDelegate::RevertModelCache) {
        restoreName(id, stored);
        return;
    }
    const QString name = edit->text();
    if (hasForbiddenNameCharacter(name)) {
        FancyMessageBox::showToast(forbiddenNameMessage("CDeviceManagerWidget"));
        restoreName(id, stored);
        return;
    }
    if (name == stored)
        return;
    if (name.isEmpty() || name.toUtf8().size() > 63) {
        FancyMessageBox::showToast(name.isEmpty() ? tr("Device name is Empty!")
                                                  : tr("Device name Maximum character limit is 64"));
        restoreName(id, stored);
        return;
    }
    copyToField(d.Name, name);
    // For a cloud account the cloud is asked too: the answer comes back later, and a refusal
    // puts the old name back then.
    QPointer<CDeviceManagerWidget> self(this);
    CGlobalLogic::Instance()->editDeviceLater(id, d, [self, id, stored](int result) {
        if (result >= 0 || !self)
            return;
        // The library's own text for the refusal.
        FancyMessageBox::showToast(CGlobalLogic::errorText(result == ZabrelClient_DeviceNameTaken
                                                               ? ZabrelClient_DeviceNameExist
                                                               : result));
        self->restoreName(id, stored);
    });
}

void CDeviceManagerWidget::onRemoveDevice()
{
    QStandardItemModel *m = CModelManager::Instance()->model(AddedDevices);
    int checked = 0;
    for (int row = 0; row < m->rowCount(); ++row)
        if (m->item(row, 0)->checkState() == Qt::Checked)
            ++checked;
    if (checked == 0) {
        FancyMessageBox::showToast(tr("Please select one item in the right!"));
        return;
    }
    if (CMessageBox::question(QApplication::activeWindow(), tr("Prompt"), tr("Are you sure to remove the devices?"),
                              tr("Yes"), tr("No"))
        != 0)
        return;
    // Each removal runs off the GUI thread (a device that does not answer is waited for); its
    // row goes when the library has removed the device.
    for (int row = 0; row < m->rowCount(); ++row) {
        QStandardItem *first = m->item(row, 0);
        const long id = long(first->data(IdRole).toLongLong());
        if (first->checkState() != Qt::Checked || m_removing.contains(id))
            continue;
        m_removing.insert(id);
        setRowRemoving(id, true);
        CGlobalLogic::Instance()->removeDeviceLater(id);
    }
    m_remove->setEnabled(m_removing.isEmpty());
}

void CDeviceManagerWidget::setRowRemoving(long id, bool removing)
{
    QStandardItemModel *m = CModelManager::Instance()->model(AddedDevices);
    for (int row = 0; row < m->rowCount(); ++row) {
        QStandardItem *first = m->item(row, 0);
        if (long(first->data(IdRole).toLongLong()) != id)
            continue;
        first->setEnabled(!removing);
        first->setToolTip(removing ? tr("Removing the device...") : QString());
    }
}

void CDeviceManagerWidget::onDeviceRemoveFinished(long id, int result)
{
    if (!m_removing.remove(id))
        return; // another page's removal
    if (result < 0) {
        FancyMessageBox::showToast(tr("remove device failed, please try again"));
        setRowRemoving(id, false);
    } else if (QAbstractButton *edit = m_editGroup->button(int(id))) {
        m_editGroup->removeButton(edit);
    }
    m_remove->setEnabled(m_removing.isEmpty());
}

void CDeviceManagerWidget::onAddGroup()
{
    CAddGroupDlg dialog;
    runDialog(&dialog);
}

void CDeviceManagerWidget::onSelectAllSearchDevices(int state)
{
    QStandardItemModel *m = CModelManager::Instance()->model(LanSearch);
    for (int row = 0; row < m->rowCount(); ++row)
        m->item(row, 0)->setCheckState(Qt::CheckState(state));
}

void CDeviceManagerWidget::onSelectAllExistDevices(int state)
{
    QStandardItemModel *m = CModelManager::Instance()->model(AddedDevices);
    for (int row = 0; row < m->rowCount(); ++row)
        m->item(row, 0)->setCheckState(Qt::CheckState(state));
}

void CDeviceManagerWidget::onEnableAutoModDeviceIP(int state)
{
    CGlobalLogic::Instance()->enableAutoModifyIP(state != 0);
    CMainIni::writeIniKeys(userIniPath(), {{QStringLiteral("System/automodifyip"), state != 0}});
}

void CDeviceManagerWidget::onEnableSearchShowAddedDevices(int state)
{
    m_search->setIncludeAdded(state != 0);
}

void CDeviceManagerWidget::onClickedExistingDevicesTable(const QModelIndex &index)
{
    if (index.isValid())
        m_addedTable->setCurrentIndex(index);
}

void CDeviceManagerWidget::onIPSaved(int row, const QString &address, int port, const QString &mask,
                                     const QString &gateway)
{
    QStandardItemModel *found = CModelManager::Instance()->model(LanSearch);
    QStandardItem *first = (found && row >= 0) ? found->item(row, 0) : nullptr;
    if (!first)
        return;
    const QString old = first->data(AddressRole).toString();
    // A name that was still the old address follows the device to its new one.
    if (QStandardItem *name = found->item(row, 1); name && address != old && name->text() == old)
        name->setText(address);
    if (QStandardItem *cell = found->item(row, 3)) {
        cell->setData(address, AddressRole);
        cell->setData(port, PortRole);
        cell->setData(mask, MaskRole);
        cell->setData(gateway, GatewayRole);
        cell->setText(QStringLiteral("%1:%2").arg(address).arg(port));
    }
    first->setData(address, AddressRole);
    first->setData(port, PortRole);
}

void CDeviceManagerWidget::onClickedsearchedDevicesTable(const QModelIndex &index)
{
    if (index.isValid())
        m_searchTable->setCurrentIndex(index);
}

void CDeviceManagerWidget::onRemoveDeviceGroupBtn(long id)
{
    if (QAbstractButton *edit = m_editGroup->button(int(id)))
        m_editGroup->removeButton(edit);
}
