#include "CDigitalChannelConfig.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>

#include "CRemoteChannelDlg.h"
#include "core/LunvikLog.h"
#include "devices/DeviceInputRules.h"
#include "pagekit/ConfigListTable.h"
#include "pagekit/ConfigPageButtons.h"
#include "pagekit/FormParts.h"

using namespace DigitalChannels;

namespace {

QLabel *label(QWidget *parent, const char *name, const QString &text)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

// A form part of a fixed width.
template <class W> W *part(QWidget *parent, const char *name, int width)
{
    auto *w = new W(parent);
    w->setObjectName(QLatin1String(name));
    w->setFixedWidth(width);
    return w;
}
} // namespace

CDigitalChannelConfig::CDigitalChannelConfig(QWidget *parent)
    : CConfigPageBase(parent)
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CDigitalChannelConfig"));
    setWindowTitle(tr("CDigitalChannelConfig"));
    resize(921, 643);
    void *record = nullptr;
    initConfigBuffer(DeviceConfig_DigitalChannels, &record, int(sizeof(DIGIT_CHANNEL_CONFIG_INFO)));
    m_record = static_cast<DIGIT_CHANNEL_CONFIG_INFO *>(record);
    m_dialog = new CRemoteChannelDlg(this, 0);
    m_dialog->hide();
    m_model = new QStandardItemModel(0, 5, this);
    buildForm();

    m_sync->setChecked(false);
    m_time->addItems({tr("AuxOff"), tr("UTC Date"), tr("Local Time"), tr("Zone Time")});
    m_time->hide();

    connect(m_channelList, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CDigitalChannelConfig::onChangedChannel);
    connect(m_mode, qOverload<int>(&QComboBox::currentIndexChanged), this, &CDigitalChannelConfig::onChangedMode);
    connect(m_add, &QToolButton::clicked, this, &CDigitalChannelConfig::onBtnAdd);
    connect(m_delete, &QToolButton::clicked, this, &CDigitalChannelConfig::onBtnDelete);
    connect(m_enable, &QCheckBox::stateChanged, this, &CDigitalChannelConfig::onSetBtnEnable);
    connect(m_table, &QTableView::doubleClicked, this, &CDigitalChannelConfig::onDoubleClickedRow);
    connect(m_table, &QTableView::clicked, this, &CDigitalChannelConfig::onClickedRow);
    connect(m_tourTime, &QLineEdit::textChanged, this, &CDigitalChannelConfig::onTourTimeChanged);
    connect(m_tourTime, &QLineEdit::editingFinished, this, &CDigitalChannelConfig::onTourTimeEditingFinished);
    connect(this, &CDigitalChannelConfig::updateDigRemoteChannelConfig, m_dialog,
            &CRemoteChannelDlg::onUpdateDeviceCofnig);
    connect(this, &CDigitalChannelConfig::updateDigRemoteChannelSearchDevice, m_dialog,
            &CRemoteChannelDlg::onUpdateSearchDevice);
    connect(this, &CDigitalChannelConfig::updateDigitalChannelModifyDeviceIP, m_dialog,
            &CRemoteChannelDlg::onUpdateModifyDeviceIP);
    connect(m_dialog, &CRemoteChannelDlg::getConfig, this, &CDigitalChannelConfig::getRemoteConfig);
    connect(m_dialog, &CRemoteChannelDlg::saveConfig, this, &CDigitalChannelConfig::saveRemoteConfig);
}

void CDigitalChannelConfig::buildForm()
{
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout_2"));
    grid->setSpacing(10);
    grid->setContentsMargins(30, 40, 20, 20);

    QLabel *channelLabel = label(this, "labelChannel", tr("Channel"));
    channelLabel->setFixedWidth(120);
    grid->addWidget(channelLabel, 0, 0);
    m_channelList = part<QComboBox>(this, "comboBoxChannel", 120);
    grid->addWidget(m_channelList, 0, 1);
    m_enable = new QCheckBox(tr("Enable"), this);
    m_enable->setObjectName(QStringLiteral("checkBoxEnable"));
    m_enable->setMinimumSize(120, 25);
    grid->addWidget(m_enable, 0, 2);
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 4, 1, 2);

    grid->addWidget(label(this, "labelSync", tr("Sync")), 1, 0);
    auto *syncRow = new QHBoxLayout;
    syncRow->setObjectName(QStringLiteral("horizontalLayout"));
    syncRow->setSpacing(6);
    m_sync = part<QCheckBox>(this, "checkBoxSync", 120);
    m_time = part<QComboBox>(this, "comboBoxTime", 120);
    syncRow->addWidget(m_sync);
    syncRow->addWidget(m_time);
    grid->addLayout(syncRow, 1, 1);
    m_decodeLabel = label(this, "labelDecode", tr("Decode"));
    grid->addWidget(m_decodeLabel, 1, 2);
    m_decode = part<QComboBox>(this, "comboBoxDecode", 120);
    grid->addWidget(m_decode, 1, 3);
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 4, 1, 2);

    grid->addWidget(label(this, "labelMode", tr("Mode")), 2, 0);
    m_mode = part<QComboBox>(this, "comboBoxMode", 120);
    m_mode->addItems({tr("SingleLink"), tr("MulLink")});
    grid->addWidget(m_mode, 2, 1);
    m_tourTimeLabel = label(this, "labelTourTime", tr("TourTime"));
    grid->addWidget(m_tourTimeLabel, 2, 2);
    m_tourTime = part<QLineEdit>(this, "lineEditTourTime", 120);
    grid->addWidget(m_tourTime, 2, 3);
    m_secLabel = label(this, "labelSec", tr("Sec"));
    grid->addWidget(m_secLabel, 2, 4);
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 2, 5);

    auto *listHead = new QGridLayout;
    listHead->setObjectName(QStringLiteral("gridLayout_3"));
    listHead->setSpacing(6);
    listHead->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 0);
    QLabel *listLabel = label(this, "labelNetConfigList", tr("NetConfigList"));
    listLabel->setMinimumWidth(150); // wider where the language needs it
    listLabel->setFixedHeight(25);
    listLabel->setAlignment(Qt::AlignCenter);
    listHead->addWidget(listLabel, 0, 1);
    listHead->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 2);
    grid->addLayout(listHead, 3, 0, 1, 5);

    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("tableViewNetConfigList"));
    m_table->setMinimumHeight(320);
    m_table->setMaximumHeight(350);
    m_model->setHorizontalHeaderLabels({tr("No."), tr("Config Name"), tr("Device Type"), tr("IP Address"),
                                        tr("Remote Channel")});
    m_table->setModel(m_model);
    ConfigListTable::setUp(m_table, true, true);
    ConfigListTable::fitColumns(m_table, {70, 100, 100, 100, 100});
    // The list is as wide as its columns, so that every header shows without scrolling.
    int listWidth = 2 * m_table->frameWidth() + m_table->verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < m_model->columnCount(); ++c)
        listWidth += m_table->columnWidth(c);
    m_table->setMinimumWidth(listWidth);
    grid->addWidget(m_table, 4, 0, 1, 5);

    auto *listButtons = new QGridLayout;
    listButtons->setObjectName(QStringLiteral("gridLayout"));
    listButtons->setSpacing(6);
    listButtons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 0);
    m_add = new QToolButton(this);
    m_add->setObjectName(QStringLiteral("toolButtonAdd"));
    m_add->setText(tr("Add"));
    m_delete = new QToolButton(this);
    m_delete->setObjectName(QStringLiteral("toolButtonDelete"));
    m_delete->setText(tr("Delete"));
    for (QToolButton *b : {m_add, m_delete})
        b->setFixedSize(80, 30);
    listButtons->addWidget(m_add, 0, 1);
    listButtons->addWidget(m_delete, 0, 2);
    grid->addLayout(listButtons, 5, 0, 1, 5);
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 6, 1);

    const ConfigPageButtons buttons = ConfigPageButtons::create(this, "CDigitalChannelConfig", "NormalControlButton");
    m_apply = buttons.apply, m_ok = buttons.ok, m_cancel = buttons.cancel;
    QHBoxLayout *row = buttons.row();
    row->setSpacing(10);
    grid->addLayout(row, 7, 0, 1, 6);
    buttons.connectTo(this);
    for (QToolButton *b : {m_add, m_delete})
        FormParts::setStyleName(b, QStringLiteral("NormalControlButton"));
}

void CDigitalChannelConfig::setChildrenEnabled(bool enabled)
{
    enableChildWidgets(enabled, m_cancel);
}

int CDigitalChannelConfig::shownCount() const
{
    return channelCount(*m_record);
}

bool CDigitalChannelConfig::allChosen() const
{
    const int n = shownCount();
    return n != 1 && m_channelList->currentIndex() >= 0 && m_channelList->currentData().toInt() == n;
}

int CDigitalChannelConfig::chosenChannel() const
{
    if (m_channelList->currentIndex() < 0 || allChosen())
        return 0;
    return qBound(0, m_channelList->currentData().toInt(), kMaxChannels - 1);
}

void CDigitalChannelConfig::onUpdateConfig(int command, long device, int channel, char *record, int valid)
{
    if (!isCurrentAnswer(command, device, channel))
        return;
    qCDebug(lcLvConfig) << "update DeigitalChannelConfig";
    setChildrenEnabled(valid != 0);
    m_displayed = -1;
    m_loaded = false;
    m_firstAsSent = std::make_unique<FirstChannel>(firstChannel(*m_record));
    m_syncLock = m_record->syncLock != 0;
    m_timeModeSupported = m_record->timeModeSupported != 0;
    m_replyDevice = device;
    m_replyChannel = channel;
    const int n = shownCount();
    {
        const QSignalBlocker channels(m_channelList);
        const QSignalBlocker modes(m_mode);
        m_channelList->clear();
        for (int i = 0; i < n; ++i)
            m_channelList->addItem(QString::number(m_record->channelBase + i + 1), i);
        if (n != 1)
            m_channelList->addItem(tr("All"), n);
        m_mode->clear();
        m_mode->addItems({tr("SingleLink"), tr("MulLink")});
    }
    m_decode->clear();
    const bool decode = m_record->decodeChoice != 0;
    m_decodeLabel->setVisible(decode);
    m_decode->setVisible(decode);
    if (decode) {
        for (int j = 0; j < 2; ++j)
            m_decode->addItem(tr("RealPriority") + QString::number(j + 1));
        m_decode->addItem(tr("Middle"));
        for (int j = 0; j < 4; ++j)
            m_decode->addItem(tr("FlowPriority") + QString::number(j + 1));
    }
    m_sync->setVisible(m_record->timeListShown == 0);
    m_time->setVisible(m_record->timeListShown != 0);
    m_loaded = true;

    {
        const QSignalBlocker channels(m_channelList);
        m_channelList->setCurrentIndex(-1);
    }
    m_displayed = -1;
    if (channel == -1) {
        m_channelList->setEnabled(valid != 0);
        m_channelList->setCurrentIndex(n); // the "All" entry; a single channel has none
    } else {
        m_channelList->setEnabled(false);
        m_channelList->setCurrentIndex(channel - m_record->channelBase);
    }
    if (valid == 0)
        setChildrenEnabled(false); // showing the channel enabled its widgets again
    CConfigPageBase::onUpdateConfig(command, device, channel, record, valid);
}

void CDigitalChannelConfig::updateTimeWidgets()
{
    m_sync->setVisible(m_time->isHidden());
}

void CDigitalChannelConfig::lockTimeList(bool flag)
{
    m_time->setEnabled(false);
    updateTimeWidgets();
    m_time->setCurrentIndex(kZoneTime);
    if (flag)
        m_timeListLocked = true;
}

void CDigitalChannelConfig::setRow(int row, const RemoteChannelEntry &e)
{
    auto *number = ConfigListTable::cell(QString::number(row + 1));
    number->setCheckable(true);
    const QStandardItem *old = m_model->item(row, 0);
    number->setCheckState(old ? old->checkState() : Qt::Unchecked);
    m_model->setItem(row, 0, number);
    m_model->setItem(row, 1, ConfigListTable::cell(DeviceInputRules::fieldText(e.configName)));
    m_model->setItem(row, 2, ConfigListTable::cell(deviceTypeLabel(e.deviceType)));
    m_model->setItem(row, 3, ConfigListTable::cell(DeviceInputRules::fieldText(e.address)));
    m_model->setItem(row, 4, ConfigListTable::cell(QString::number(e.remoteChannel + 1)));
}

void CDigitalChannelConfig::showChannel(int i)
{
    if (i < 0 || i >= kMaxChannels || !m_loaded)
        return;
    if (!allChosen() && m_channelList->currentIndex() != i) {
        const QSignalBlocker block(m_channelList);
        m_channelList->setCurrentIndex(i);
    }
    const DigitalChannelEntry &e = m_record->channels[i];
    m_enable->setChecked(e.enable != 0);
    m_sync->setChecked(e.timeSync != 0);
    if (m_timeModeSupported)
        m_sync->setChecked(m_record->timeModes[i] > 0);
    {
        const QSignalBlocker block(m_mode);
        m_mode->setCurrentIndex(e.linkMode == 0 || e.linkMode == 1 ? e.linkMode : -1);
    }
    m_displayedMode = e.linkMode;

    m_timeListLocked = false;
    m_model->removeRows(0, m_model->rowCount());
    const int used = usedSlots(e);
    for (int k = 0; k < used; ++k)
        setRow(k, e.remotes[k]);
    m_time->setEnabled(true);
    updateTimeWidgets();

    const bool mulLink = e.linkMode != 0;
    for (QWidget *w : std::initializer_list<QWidget *>{m_tourTimeLabel, m_tourTime, m_secLabel})
        w->setVisible(mulLink);
    if (mulLink) {
        m_tourTime->setText(QString::number(e.tourTime));
        bool locked = false;
        for (int r = 0; r < used; ++r) {
            const bool on = e.remotes[r].enabled != 0;
            m_model->item(r, 0)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
            locked = locked || (on && e.remotes[r].deviceType == kLockedDeviceType);
        }
        if (locked)
            lockTimeList(true);
    } else if (e.currentConfig > 0 && e.currentConfig - 1 < used) {
        m_model->item(e.currentConfig - 1, 0)->setCheckState(Qt::Checked);
        if (e.remotes[e.currentConfig - 1].deviceType == kLockedDeviceType)
            lockTimeList(true);
    }
    const int row = decodeRow(*m_record, m_record->decodeValues[i]);
    if (row >= 0 && row < m_decode->count())
        m_decode->setCurrentIndex(row);
    onSetBtnEnable(m_enable->checkState());
    if (m_timeModeSupported) {
        const int mode = m_record->timeModes[i];
        m_time->setCurrentIndex(mode >= 0 && mode < m_time->count() ? mode : -1);
    }
}

void CDigitalChannelConfig::storeChannel(int i)
{
    if (i < 0 || i >= kMaxChannels || i == shownCount())
        return;
    DigitalChannelEntry &e = m_record->channels[i];
    e.enable = m_enable->isChecked() ? 1 : 0;
    e.timeSync = m_sync->isChecked() ? 1 : 0;
    if (m_timeModeSupported && m_time->currentIndex() >= 0)
        e.timeSync = m_time->currentIndex() > 0 ? 1 : 0;
    if (m_mode->currentIndex() >= 0)
        e.linkMode = m_mode->currentIndex();
    if (m_decode->currentIndex() >= 0 && m_decode->currentIndex() < 7)
        m_record->decodeValues[i] = m_record->decodeOptions[m_decode->currentIndex()];
    if (m_timeModeSupported && m_time->currentIndex() >= 0)
        m_record->timeModes[i] = m_time->currentIndex();
    storeConfigList(m_displayedMode);
}

void CDigitalChannelConfig::storeConfigList(int linkMode)
{
    if (linkMode < 0 || m_displayed < 0)
        return;
    const int t = m_displayed == shownCount() ? 0 : m_displayed;
    if (t >= kMaxChannels)
        return;
    if (m_tourTime->text().toInt() < 10)
        m_tourTime->setText(QStringLiteral("10"));
    if (linkMode == 0)
        return;
    DigitalChannelEntry &e = m_record->channels[t];
    const int rows = qMin(m_model->rowCount(), kSlots);
    for (int r = 0; r < rows; ++r) {
        e.remotes[r].enabled = m_model->item(r, 0)->checkState() == Qt::Checked ? 1 : 0;
        e.tourTime = m_tourTime->text().toInt();
    }
}

void CDigitalChannelConfig::rememberCheck(int channel)
{
    const int current = m_record->channels[channel].currentConfig;
    for (int k = 0; k < 64; ++k)
        m_checkMemory[channel][k] = k == current - 1;
}

void CDigitalChannelConfig::onChangedChannel(int index)
{
    if (index < 0 || !m_loaded)
        return;
    const int n = shownCount();
    const int c = m_channelList->itemData(index).toInt();
    if (c < 0 || c > n)
        return;
    if (n != 1 && c == n) {
        showChannel(0);
        m_displayed = n;
        rememberCheck(0);
    } else if (m_displayed == n && n != 1) {
        showChannel(c);
        m_displayed = c;
        rememberCheck(c);
    } else {
        storeChannel(m_displayed);
        showChannel(c);
        rememberCheck(c);
        m_displayed = c;
    }
}

void CDigitalChannelConfig::onChangedMode(int mode)
{
    for (QWidget *w : std::initializer_list<QWidget *>{m_tourTimeLabel, m_tourTime, m_secLabel})
        w->setVisible(mode != 0);
    const int t = chosenChannel();
    if (m_mode->currentIndex() != m_displayedMode) {
        storeConfigList(m_displayedMode);
        m_displayedMode = m_mode->currentIndex();
    }
    const DigitalChannelEntry &e = m_record->channels[t];
    const int rows = qMin(m_model->rowCount(), kSlots);
    bool locked = false;
    for (int r = 0; r < rows; ++r) {
        const bool on = mode != 0 ? e.remotes[r].enabled != 0 : r == e.currentConfig - 1;
        m_model->item(r, 0)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
        locked = locked || (on && e.remotes[r].deviceType == kLockedDeviceType);
    }
    if (locked)
        lockTimeList(false);
    else
        m_time->setEnabled(true);
    if (mode != 0)
        m_tourTime->setText(QString::number(e.tourTime));
}

void CDigitalChannelConfig::onClickedRow(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    m_selectedRow = index.row();
    if (m_mode->currentIndex() != 0)
        return; // MulLink: the check marks are read when the list is written back
    const int t = chosenChannel();
    const int rows = qMin(m_model->rowCount(), kSlots);
    int changed = -1;
    for (int r = 0; r < rows; ++r) {
        if ((m_model->item(r, 0)->checkState() == Qt::Checked) != m_checkMemory[t][r]) {
            changed = r;
            break;
        }
    }
    if (changed < 0)
        return;
    const bool checked = m_model->item(changed, 0)->checkState() == Qt::Checked;
    m_record->channels[t].currentConfig = checked ? changed + 1 : 0;
    for (int r = 0; r < rows; ++r) {
        m_checkMemory[t][r] = checked && r == changed;
        if (r != changed)
            m_model->item(r, 0)->setCheckState(Qt::Unchecked);
    }
}

// Runs the remote channel dialog on an entry (null: a new one at row index) of channel t; true
// when it was accepted with an address, the edited entry in out.
bool CDigitalChannelConfig::editInDialog(RemoteChannelEntry *entry, int index, int t, RemoteChannelEntry &out)
{
    m_dialog->setRemoteChannel(entry, index, 0, m_replyDevice, t);
    if (m_dialog->exec() != QDialog::Accepted)
        return false;
    m_dialog->remoteChannel(&out);
    return out.address[0] != '\0';
}

void CDigitalChannelConfig::onBtnAdd()
{
    const int n = m_model->rowCount();
    if (n >= kSlots)
        return; // every slot of the channel is in use
    const int t = chosenChannel();
    RemoteChannelEntry entry;
    if (!editInDialog(nullptr, n, t, entry))
        return;
    setRow(n, entry);
    m_record->channels[t].remotes[n] = entry;
}

void CDigitalChannelConfig::onDoubleClickedRow(const QModelIndex &index)
{
    if (!index.isValid() || index.row() >= kSlots)
        return;
    const int r = index.row();
    const int t = chosenChannel();
    RemoteChannelEntry &slot = m_record->channels[t].remotes[r];
    RemoteChannelEntry entry;
    if (!editInDialog(&slot, 0, t, entry))
        return;
    setRow(r, entry);
    slot = entry;
}

void CDigitalChannelConfig::onBtnDelete()
{
    const int n = m_model->rowCount();
    const int r = m_selectedRow;
    if (r < 0 || r >= n)
        return;
    const int t = chosenChannel();
    m_model->removeRow(r);
    removeSlot(m_record->channels[t], r, n);
    m_selectedRow = -1;
}

void CDigitalChannelConfig::onSetBtnEnable(int state)
{
    const bool on = state != 0;
    for (QWidget *w : std::initializer_list<QWidget *>{m_sync, m_decode, m_mode, m_table, m_add, m_delete, m_tourTime})
        w->setEnabled(on);
    if (on) {
        if (!m_timeListLocked)
            m_time->setEnabled(true);
        if (m_syncLock)
            m_sync->setEnabled(false);
    } else {
        m_time->setEnabled(false);
    }
}

void CDigitalChannelConfig::onTourTimeChanged(const QString &text)
{
    if (tourTimeWhileTyping(text) > 0)
        m_tourTime->setText(QString::number(tourTimeWhileTyping(text)));
}

void CDigitalChannelConfig::onTourTimeEditingFinished()
{
    const int value = tourTimeWhenLeft(m_tourTime->text());
    if (QString::number(value) != m_tourTime->text())
        m_tourTime->setText(QString::number(value));
}

void CDigitalChannelConfig::onSaveConfig()
{
    const int n = shownCount();
    const int c = m_channelList->currentIndex() < 0 ? 0 : m_channelList->currentData().toInt();
    if (n != 1 && c == n) {
        storeChannel(0);
        if (!m_firstAsSent || firstChanged(*m_record, *m_firstAsSent))
            copyFirstToAll(*m_record);
    } else {
        storeChannel(c);
    }
    CConfigPageBase::onSaveConfig();
}

void CDigitalChannelConfig::onOK()
{
    onApply();
    emit returnToMainPanel();
}

void CDigitalChannelConfig::onApply()
{
    onSaveConfig();
}
