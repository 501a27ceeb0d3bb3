/*
 * Shows a panel beside one live window that drives a plate camera's light, recognition mode, gate
 * and LED screen, and lists the plates reported to it. The panel binds itself to the device and
 * channel playing in its window, and each request goes out for that pair. Requests sent through
 * ask() are remembered by ticket, and onAnswer() matches the reply, drops it if the binding has
 * changed since, and then fills the lists or shows a toast. Values read from the camera are put
 * into the lists with signals blocked, because the same lists send a write when the user changes
 * them. Setting the area takes two steps: a snapshot is requested first, and the dialog opens when
 * the picture arrives.
 */
#include "CLPRRealPlayConfigWidget.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>
#include <algorithm>
#include <cstring>

#include "config/recognition/CLPRPlateAreaSetDialog.h"
#include "config/recognition/CLprConfigDialog.h"
#include "config/recognition/CLprFunctionClient.h"
#include "config/recognition/LprRecordRules.h"
#include "core/CGlobalLogic.h"
#include "devices/DeviceInputRules.h"
#include "widgets/CComboWidthKeeper.h"
#include "widgets/FancyMessageBox.h"

namespace {
CGlobalLogic *logic()
{
    return CGlobalLogic::Instance();
}

// Item i carries firstData + i as its data, so the light levels, filled from 1, hold 7 at index 6.
// Adding the first item already makes it current, which later code has to allow for when it wants
// a change signal for index 0.
QComboBox *list(QWidget *parent, const char *name, const QStringList &items, int firstData)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    for (int i = 0; i < items.size(); ++i)
        box->addItem(items[i], firstData + i);
    return box;
}

QToolButton *button(QWidget *parent, const char *name, const QString &text, int minWidth)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setText(text);
    b->setMinimumSize(minWidth, 22);
    return b;
}

// The device's name, or the translated "Unkown" for a device the library does not know.
QString deviceName(long device)
{
    Zabrel_DeviceInfo info;
    // The structure is initialised before the library fills it in. Only a result above 0 counts as
    // found, unlike the window lookup in bindToWindow(), where 0 is a success too.
    Zabrel_DeviceInfo::init(&info);
    if (logic()->getDeviceInfo(device, &info) > 0)
        return DeviceInputRules::fieldText(info.Name);
    return CLPRRealPlayConfigWidget::tr("Unkown");
}
} // namespace

// The layout's own minimum, raised to at least 330 by 400. If translated texts need 360 pixels,
// the width becomes 360 and the height stays at 400 or more.
QSize CLPRRealPlayConfigWidget::minimumSizeHint() const
{
    return QWidget::minimumSizeHint().expandedTo(QSize(330, 400));
}

// The horizontal policy is Fixed, so the width given here is the width the panel gets. Taking it
// from minimumSizeHint() lets long texts widen the panel instead of being cut off.
QSize CLPRRealPlayConfigWidget::sizeHint() const
{
    return QSize(minimumSizeHint().width(), qMax(530, QWidget::sizeHint().height()));
}

// Builds the widgets, fills the lists, and connects the handlers only afterwards. The order
// matters: filling a list changes its current index, and with onLightModeChanged() or its
// neighbours already connected that would send writes to the device before a window is bound.
CLPRRealPlayConfigWidget::CLPRRealPlayConfigWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("BoxDialog_CLPRRealPlayConfigWidget"));
    // 330 pixels wide, or as wide as the language's texts need (see minimumSizeHint): the live
    // window beside it gives up the room.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    resize(330, 530);
    auto *outer = new QGridLayout(this);
    outer->setSpacing(6);
    outer->setContentsMargins(0, 0, 0, 0);
    m_title = new QGroupBox(tr("Device Name"), this);
    m_title->setObjectName(QStringLiteral("groupBoxIP"));
    auto *grid = new QGridLayout(m_title);
    grid->setSpacing(6);
    grid->setContentsMargins(11, 11, 11, 11);
    auto *lightLabel = new QLabel(tr("Light Mode"), m_title);
    lightLabel->setObjectName(QStringLiteral("labelLightMode"));
    grid->addWidget(lightLabel, 0, 0);
    m_lightMode = list(m_title, "comboBoxLightMode", {tr("Close"), tr("Open"), tr("Auto Adjust")}, 0);
    grid->addWidget(m_lightMode, 0, 1, 1, 2);
    auto *levelLabel = new QLabel(tr("Level"), m_title);
    levelLabel->setObjectName(QStringLiteral("label_2"));
    grid->addWidget(levelLabel, 0, 3, 1, 2);
    QStringList levels;
    for (int i = 1; i <= 10; ++i)
        levels << QStringLiteral("%1").arg(i);
    // The data value is the level itself, 1 to 10, so applyLight() can look a level up with
    // findData() instead of computing an index.
    m_lightLevel = list(m_title, "comboBoxLightLevel", levels, 1);
    grid->addWidget(m_lightLevel, 0, 5);
    auto *modeLabel = new QLabel(tr("RC Mode"), m_title);
    modeLabel->setObjectName(QStringLiteral("labelRecognizeMode"));
    grid->addWidget(modeLabel, 1, 0);
    m_recognizeMode = list(m_title, "comboBoxRecognizeMode", {tr("Video"), tr("Group Coil"), tr("Auto")}, 0);
    m_recognizeMode->setMinimumWidth(100);
    grid->addWidget(m_recognizeMode, 1, 1, 1, 3);
    // The four actions in two rows of two, each as wide as its text needs.
    auto *actions = new QGridLayout;
    actions->setSpacing(6);
    auto *recognize = button(m_title, "toolButtonRecognize", tr("Recognize"), 65);
    actions->addWidget(recognize, 0, 0);
    auto *openGate = button(m_title, "toolButtonOpenGate", tr("Open Gate"), 70);
    actions->addWidget(openGate, 0, 1);
    auto *setArea = button(m_title, "toolButtonSetArea", tr("Set Area"), 70);
    actions->addWidget(setArea, 1, 0);
    auto *config = button(m_title, "toolButtonLedConfig", tr("LPR Config"), 70);
    actions->addWidget(config, 1, 1);
    for (QToolButton *b : {recognize, openGate, setArea, config})
        b->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    grid->addLayout(actions, 2, 0, 1, 6);

    auto *led = new QGroupBox(tr("Led Show"), m_title);
    led->setObjectName(QStringLiteral("groupBoxLedShow"));
    auto *ledRows = new QVBoxLayout(led);
    auto *line1 = new QHBoxLayout;
    m_showType = list(led, "comboBoxShowType", {tr("Free parking"), tr("Amount")}, 0);
    m_showType->setMinimumWidth(90);
    m_lineNo = list(led, "comboBoxLineNo", {tr("First Line"), tr("Second Line")}, 1);
    m_lineNo->setMinimumWidth(70);
    auto *intervalLabel = new QLabel(tr("Interval"), led);
    intervalLabel->setObjectName(QStringLiteral("labelInterval"));
    m_interval = new QLineEdit(led);
    m_interval->setObjectName(QStringLiteral("lineEditInterval"));
    m_interval->setFixedWidth(40);
    auto *second = new QLabel(tr("s"), led);
    second->setObjectName(QStringLiteral("labelSecond"));
    second->setMaximumWidth(30);
    line1->addWidget(m_showType);
    line1->addWidget(m_lineNo);
    line1->addStretch(1);
    auto *lineInterval = new QHBoxLayout;
    lineInterval->addWidget(intervalLabel);
    lineInterval->addWidget(m_interval);
    lineInterval->addWidget(second);
    lineInterval->addStretch(1);
    auto *line2 = new QHBoxLayout;
    m_dataCaption = new QLabel(tr("Data"), led);
    m_dataCaption->setObjectName(QStringLiteral("labelData"));
    m_data = new QLineEdit(led);
    m_data->setObjectName(QStringLiteral("lineEditData"));
    m_data->setFixedWidth(70);
    m_dataUnit = new QLabel(tr("ge"), led);
    m_dataUnit->setObjectName(QStringLiteral("labelData2"));
    auto *save = button(led, "toolButtonSave", tr("Save"), 70);
    line2->addWidget(m_dataCaption);
    line2->addWidget(m_data);
    line2->addWidget(m_dataUnit);
    line2->addStretch(1);
    line2->addWidget(save);
    ledRows->addLayout(line1);
    ledRows->addLayout(lineInterval);
    ledRows->addLayout(line2);
    grid->addWidget(led, 3, 0, 1, 6);
    // The library reaches none of the panel's functions on the camera: said here once, in
    // words, instead of a failure toast for every read and write.
    m_notReached = new QLabel(tr("This client does not reach the camera's fill light, recognition mode, gate and LED "
                                 "screen: these controls change nothing on the camera. Set Area works."),
                              m_title);
    m_notReached->setObjectName(QStringLiteral("labelNotReached"));
    m_notReached->setWordWrap(true);
    grid->addWidget(m_notReached, 4, 0, 1, 6);
    outer->addWidget(m_title, 0, 0);

    m_plates = new QStandardItemModel(0, 3, this);
    m_plates->setHorizontalHeaderLabels({tr("Device Name"), tr("Time"), tr("Plate")});
    // New rows may hold texts wider than the present columns, so the widths are worked out again
    // after each insertion. The model is connected before the table is created, hence the test of
    // m_table.
    connect(m_plates, &QAbstractItemModel::rowsInserted, this, [this] {
        if (m_table)
            fitPlateColumns();
    });
    auto *table = new QTableView(this);
    table->setObjectName(QStringLiteral("tableViewLPRInfo"));
    table->setModel(m_plates);
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table = table;
    table->setColumnWidth(0, 110);
    table->setColumnWidth(1, 130);
    table->setColumnWidth(2, 90);
    table->horizontalHeader()->setStretchLastSection(true);
    // The viewport is watched rather than the table, because its width is the room the columns
    // really have: it also shrinks when a vertical scroll bar appears.
    table->viewport()->installEventFilter(this);
    table->verticalScrollBar()->setObjectName(QStringLiteral("VerticalScrollBar"));
    table->horizontalScrollBar()->setObjectName(QStringLiteral("HorizontalScrollBar"));
    outer->addWidget(table, 1, 0);

    connect(config, &QToolButton::clicked, this, &CLPRRealPlayConfigWidget::onBtnLedConfig);
    connect(recognize, &QToolButton::clicked, this, &CLPRRealPlayConfigWidget::onBtnRecognize);
    connect(m_lightMode, &QComboBox::currentIndexChanged, this, &CLPRRealPlayConfigWidget::onLightModeChanged);
    connect(m_lightLevel, &QComboBox::currentIndexChanged, this, &CLPRRealPlayConfigWidget::onLightLevelChanged);
    connect(m_recognizeMode, &QComboBox::currentIndexChanged, this, &CLPRRealPlayConfigWidget::onRecognizeModeChanged);
    connect(save, &QToolButton::clicked, this, &CLPRRealPlayConfigWidget::onBtnSaveLedShow);
    connect(m_showType, &QComboBox::currentIndexChanged, this, &CLPRRealPlayConfigWidget::onShowTypeChanged);
    connect(openGate, &QToolButton::clicked, this, &CLPRRealPlayConfigWidget::onBtnOpenGate);
    connect(setArea, &QToolButton::clicked, this, &CLPRRealPlayConfigWidget::onBtnSetArea);
    connect(logic(), &CGlobalLogic::capturePictureByPlateFunction, this,
            &CLPRRealPlayConfigWidget::onCapturePictureByPlateFunction);
    connect(logic(), &CGlobalLogic::showVideoRsp, this, &CLPRRealPlayConfigWidget::onOpenVideoResult);
    connect(logic(), &CGlobalLogic::closeVideoRsp, this, &CLPRRealPlayConfigWidget::onCloseVideoResult);
    // The client is one shared object, so this slot also hears answers to requests made elsewhere.
    // The ticket lookup in onAnswer() sorts those out.
    connect(CLprFunctionClient::instance(), &CLprFunctionClient::answered, this, &CLPRRealPlayConfigWidget::onAnswer);

    // The level can be changed only while the light mode is at index 1, and the mode list starts
    // at index 0.
    m_lightLevel->setEnabled(false);
    // The lists already stand at index 0 after filling, so setting 0 again would emit nothing.
    // Going through -1 first makes the change to 0 a real one, and onShowTypeChanged() then sets
    // the data caption and unit.
    m_showType->setCurrentIndex(-1);
    m_lineNo->setCurrentIndex(-1);
    m_showType->setCurrentIndex(0);
    m_lineNo->setCurrentIndex(0);
    m_interval->setText(QStringLiteral("10"));
    CComboWidthKeeper::keepAllUnder(this);
}

// Only watches: the event is passed on, so the table still handles its own resize afterwards.
bool CLPRRealPlayConfigWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (m_table && watched == m_table->viewport() && event->type() == QEvent::Resize)
        fitPlateColumns();
    return QWidget::eventFilter(watched, event);
}

// Shares the viewport's width among the three columns in the proportion 110 to 130 to the rest of
// 330. The view is addressed through its base class because sizeHintForColumn() is public there
// but protected in QTableView.
void CLPRRealPlayConfigWidget::fitPlateColumns()
{
    const int width = m_table->viewport()->width();
    if (width <= 0)
        return;
    // Each share no narrower than its header or its longest text; the last section stretches
    // over the rest.
    const auto *view = static_cast<const QAbstractItemView *>(m_table);
    const int shares[2] = {110, 130};
    // With a viewport of 660 pixels the first two columns get 220 and 260, unless a header or a
    // text needs more.
    for (int c = 0; c < 2; ++c)
        m_table->setColumnWidth(c, std::max({width * shares[c] / 330, m_table->horizontalHeader()->sectionSizeHint(c),
                                             view->sizeHintForColumn(c)}));
    // The header stretched the last section over the room the others left before they changed
    // (a filter sees the resize first): it takes the rest now.
    QHeaderView *header = m_table->horizontalHeader();
    header->setStretchLastSection(false);
    // Continuing with 660 pixels, 660 - 220 - 260 leaves 180 for the plate column. When long texts
    // use up the room, the difference may be small or negative; the header and text widths then
    // set the size, and the table scrolls sideways.
    m_table->setColumnWidth(2, std::max({width - m_table->columnWidth(0) - m_table->columnWidth(1),
                                         header->sectionSizeHint(2), view->sizeHintForColumn(2)}));
    header->setStretchLastSection(true);
}

// Clears the binding before the lookup, so a window without a channel leaves 0 and 0 instead of
// the previous camera. The lookup writes to local variables, and the members take them over only
// on success.
void CLPRRealPlayConfigWidget::bindToWindow()
{
    m_device = 0;
    m_channel = 0;
    long device = 0;
    int channel = 0;
    if (logic()->getWndChannelInfo(m_window, &device, &channel) >= 0) {
        m_device = device;
        m_channel = channel;
    }
    m_title->setTitle(deviceName(m_device));
}

// Binding comes first because ask() addresses its requests to the bound device and channel. The
// two reads pass no record, only the size of the one expected back.
void CLPRRealPlayConfigWidget::setPlayWindow(int window)
{
    m_window = window;
    bindToWindow();
    ask(false, LPRLightControl, nullptr, int(sizeof(LprLightControl)));
    ask(false, LPRRecognizeMode, nullptr, int(sizeof(LprRecognizeMode)));
}

// The result of the opening is not looked at; the window itself is asked what it plays. This
// renews the binding and title only: the light and mode are read in setPlayWindow().
void CLPRRealPlayConfigWidget::onOpenVideoResult(int window, long)
{
    if (window == m_window)
        bindToWindow();
}

void CLPRRealPlayConfigWidget::onCloseVideoResult(int window)
{
    if (window != m_window)
        return;
    // Besides unbinding the controls, this makes answers still on their way for the closed camera
    // fail the comparison in onAnswer(), so they are not shown.
    m_device = 0;
    m_channel = 0;
    m_title->setTitle(tr("Unkown"));
}

// Sends a read or a write and keeps under its ticket what was asked and for which camera. The
// answer carries only the ticket, a result and a record, so this entry is what tells onAnswer()
// how to interpret it.
void CLPRRealPlayConfigWidget::ask(bool set, int function, const void *record, int length)
{
    CLprFunctionClient *client = CLprFunctionClient::instance();
    const quint64 ticket = set ? client->set(m_device, m_channel, function, record, length)
                               : client->get(m_device, m_channel, function, length);
    m_asked.insert(ticket, Asked{function, set, m_device, m_channel});
}

void CLPRRealPlayConfigWidget::onAnswer(quint64 ticket, int result, const QByteArray &record)
{
    const auto it = m_asked.constFind(ticket);
    if (it == m_asked.constEnd())
        return;
    // Copied before the entry is erased, since erasing makes the iterator invalid. Erasing ahead
    // of the checks below means that an answer dropped there leaves no entry behind.
    const Asked asked = *it;
    m_asked.erase(it);
    // An answer for the device or channel the panel played before is not this one's.
    if (asked.device != m_device || asked.channel != m_channel)
        return;
    // A result of 0 counts as a failure, just as a negative one does.
    const bool ok = result >= 1;
    // A function the library answers without the camera: the panel's notice says so.
    if (!ok && !CLprFunctionClient::reachesCamera(asked.function))
        return;
    switch (asked.function) {
    // A successful write of the light or the mode stays silent, because the list already shows the
    // chosen value. The LED and gate cases below report success too, as nothing else on the panel
    // would show it.
    case LPRLightControl:
        if (!asked.set && ok)
            applyLight(record);
        else if (!ok)
            FancyMessageBox::showToast(asked.set ? tr("Set Light Control Config Failed")
                                                 : tr("Get Light Control Config Failed"));
        break;
    case LPRRecognizeMode:
        if (!asked.set && ok)
            applyMode(record);
        else if (!ok)
            FancyMessageBox::showToast(asked.set ? tr("Set Recognize Mode Config Failed")
                                                 : tr("Get Recognize Mode Config Failed"));
        break;
    case LPRLedShowConfig:
        FancyMessageBox::showToast(ok ? tr("Set Led Show Config Success") : tr("Set Led Show Config Failed"));
        break;
    case LPROpenGateConfig:
        FancyMessageBox::showToast(ok ? tr("Open Gate Config Success") : tr("Open Gate Config Failed"));
        break;
    default:
        break;
    }
}

// A read is shown without writing it back: the lists' change handlers send, so they are quiet
// while the answer fills them.
void CLPRRealPlayConfigWidget::applyLight(const QByteArray &record)
{
    // The record is copied byte for byte into the structure, so any other length is refused and
    // the lists keep what they show.
    if (record.size() != int(sizeof(LprLightControl)))
        return;
    LprLightControl light;
    std::memcpy(&light, record.constData(), sizeof light);
    const QSignalBlocker a(m_lightMode), b(m_lightLevel);
    // A mode above 2 has no item, so the list is left without a selection instead of showing a
    // wrong mode. The same happens to a level that findData() does not find, as it returns -1;
    // level 7 is found at index 6.
    m_lightMode->setCurrentIndex(light.mode <= 2 ? light.mode : -1);
    m_lightLevel->setCurrentIndex(m_lightLevel->findData(int(light.level)));
    // Has to be done by hand here: the blocked signal would otherwise have led to
    // onLightModeChanged(), which does it for a change by the user.
    m_lightLevel->setEnabled(m_lightMode->currentIndex() == 1);
}

void CLPRRealPlayConfigWidget::applyMode(const QByteArray &record)
{
    if (record.size() != int(sizeof(LprRecognizeMode)))
        return;
    LprRecognizeMode mode;
    std::memcpy(&mode, record.constData(), sizeof mode);
    const QSignalBlocker block(m_recognizeMode);
    // The field is signed, so both ends are checked. Values outside 0 to 2 clear the selection.
    m_recognizeMode->setCurrentIndex(mode.mode >= 0 && mode.mode <= 2 ? mode.mode : -1);
}

void CLPRRealPlayConfigWidget::onLightModeChanged(int index)
{
    // A cleared selection is no choice of a mode, so nothing is sent for it.
    if (index < 0)
        return;
    m_lightLevel->setEnabled(index == 1);
    // One record holds mode and level together, so a change of either sends both. The level is
    // passed as a list index, not as the 1 to 10 kept in the item's data: level 7 goes in as 6.
    const LprLightControl light = LprRecordRules::light(index, m_lightLevel->currentIndex());
    ask(true, LPRLightControl, &light, int(sizeof light));
}

void CLPRRealPlayConfigWidget::onLightLevelChanged(int index)
{
    if (index < 0)
        return;
    const LprLightControl light = LprRecordRules::light(m_lightMode->currentIndex(), index);
    ask(true, LPRLightControl, &light, int(sizeof light));
}

void CLPRRealPlayConfigWidget::onRecognizeModeChanged(int index)
{
    LprRecognizeMode mode{};
    // The list is filled in the order of the mode values from 0, so the index is the value sent.
    // applyMode() relies on the same order when reading.
    mode.mode = int8_t(index);
    ask(true, LPRRecognizeMode, &mode, int(sizeof mode));
}

void CLPRRealPlayConfigWidget::onBtnRecognize()
{
    // The trigger has no answer; the client keeps its byte for the library.
    const LprRecognizeTrigger trigger{1};
    // Goes straight to the client instead of through ask(), which would leave an entry in m_asked
    // that no answer ever removes.
    CLprFunctionClient::instance()->set(m_device, m_channel, LPRRecognizeTrigger, &trigger, int(sizeof trigger));
}

void CLPRRealPlayConfigWidget::onBtnOpenGate()
{
    LprOpenGateConfig gate{};
    gate.open = 1;
    ask(true, LPROpenGateConfig, &gate, int(sizeof gate));
}

// Changes only the texts around the data field; the choice itself goes out with Save. If no
// captions are found for the index, the present ones stay.
void CLPRRealPlayConfigWidget::onShowTypeChanged(int index)
{
    QString caption, unit;
    if (LprRecordRules::ledShowCaptions("CLPRRealPlayConfigWidget", index, caption, unit)) {
        m_dataCaption->setText(caption);
        m_dataUnit->setText(unit);
    }
}

void CLPRRealPlayConfigWidget::onBtnSaveLedShow()
{
    // Both lists are passed by index, although the line list's data starts at 1: the second line
    // goes in as 1. The two edit fields are passed as raw text, so turning them into numbers is
    // left to LprRecordRules.
    const LprLedShowConfig show = LprRecordRules::ledShow(m_showType->currentIndex(), m_lineNo->currentIndex(),
                                                          m_interval->text(), m_data->text());
    ask(true, LPRLedShowConfig, &show, int(sizeof show));
}

void CLPRRealPlayConfigWidget::onBtnSetArea()
{
    // Set before the request, so that a snapshot reported while the call is still running is
    // accepted as well.
    m_awaitingSnapshot = true;
    logic()->captureByChannel(m_device, m_channel, 0, 1);
}

void CLPRRealPlayConfigWidget::onCapturePictureByPlateFunction(long device, int channel, int, const QString &path)
{
    // Every panel hears every plate snapshot; only the one that asked, for its own channel,
    // opens its dialog.
    if (!m_awaitingSnapshot || device != m_device || channel != m_channel)
        return;
    // Cleared before the dialog opens, so one press of the button opens it for one snapshot only.
    // Later pictures of the same channel are ignored until the button is pressed again.
    m_awaitingSnapshot = false;
    if (!m_areaDialog)
        m_areaDialog = new CLPRPlateAreaSetDialog(this);
    // The dialog is kept and reused, so it must be told the camera each time, and before open(),
    // because it reads the camera's record when shown. The null block leaves the dialog's own
    // recognition settings in place; only the picture is replaced.
    m_areaDialog->setDeviceChannel(m_device, m_channel);
    m_areaDialog->setCapturePicture(nullptr, path);
    m_areaDialog->open();
}

void CLPRRealPlayConfigWidget::onBtnLedConfig()
{
    // Created at the first use and kept afterwards, as a child of the panel. The size is set only
    // then, so a size the user gives the dialog lasts until the panel goes. The camera is passed
    // at every opening, since the binding may have changed.
    if (!m_configDialog) {
        m_configDialog = new CLprConfigDialog(this);
        m_configDialog->resize(750, 540);
    }
    m_configDialog->setDeviceChannel(m_device, m_channel);
    m_configDialog->open();
}

// Puts the newest plate on top. Time and plate number are taken from the picture's path, and the
// device name from the record's own device, which need not be the one the panel is bound to.
void CLPRRealPlayConfigWidget::addPlateRecord(long deviceId, int, int, const QString &picturePath, char *,
                                              const QString &)
{
    const LprRecordRules::PlateName plate = LprRecordRules::plateFromPicture(picturePath);
    // Makes room before inserting, so the list does not exceed kMaxPlates. With a limit of 100 and
    // 100 rows, removeRows(99, 1) drops the bottom row, which is the oldest, and the new one
    // brings the count back to 100.
    if (m_plates->rowCount() >= kMaxPlates)
        m_plates->removeRows(kMaxPlates - 1, m_plates->rowCount() - kMaxPlates + 1);
    QList<QStandardItem *> row;
    for (const QString &text : {deviceName(deviceId), plate.time, plate.plate}) {
        auto *item = new QStandardItem(text);
        item->setTextAlignment(Qt::AlignCenter);
        row << item;
    }
    // The model takes ownership of the items, so they are not deleted here. The insertion also
    // triggers fitPlateColumns() through the connection made in the constructor.
    m_plates->insertRow(0, row);
}
