/*
 * Shows one decoder's outputs as labelled windows and turns a dropped camera channel into a
 * changed record for that decoder. showDecoder() picks the decoder, sizes the grid and starts a
 * read; labelWindows() runs once the record is in m_config. A drop goes from eventFilter() through
 * dropOnWindow() to setWndChannel(), which reads the record again, changes one block and sends it
 * back. Reads and writes of the record go through callAsync() and are answered later, so their
 * answers first check that the box still exists and that m_generation has not moved on.
 */
#include "CDecoderDisplayBox.h"

#include <QCheckBox>
#include <QDropEvent>
#include <QGridLayout>
#include <QMimeData>
#include <QPointer>

#include "DecoderChannelRecord.h"
#include "ItemModelDrag.h"
#include "core/CGlobalLogic.h"
#include "devices/DeviceTreeRoles.h"
#include "live/CMonitorToolBar.h"
#include "live/CVideoWidget.h"
#include "live/CVideoWnd.h"
#include "live/QSubWidget.h"
#include "widgets/CDialogTitle.h"
#include "widgets/COwnedWindow.h"
#include "widgets/CSkin.h"
#include "widgets/FancyMessageBox.h"
#include "zabrel_records.h"

namespace R = DecoderChannelRecord;

CDecoderDisplayBox::CDecoderDisplayBox(QWidget *parent)
    : QFrame(parent)
    , m_config(size_t(R::kRecordSize), 0)
{
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    // The decoder page's window owns it: it stays in front of it.
    COwnedWindow::attach(this);
    // Closing destroys the box while a call may still be running, which is why the asynchronous
    // answers hold it in a QPointer.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("CDecoderDisplayBox"));
    // The type selector keeps the border on the box itself; a bare rule would be inherited by the
    // child widgets.
    setStyleSheet(QStringLiteral("CDecoderDisplayBox{border:1px solid black;}"));

    m_title = new CDialogTitle(this);
    m_title->setSkinPath(CSkin::skinPath());
    m_title->setFixedHeight(20);
    m_title->setColor(CSkin::color(TitleTextColor));
    m_title->setTitle(QString());
    m_grid = new CVideoWnd(this);
    m_splitBar = new CMonitorToolBar(this);
    m_sync = new QCheckBox(QStringLiteral("SyncWndMode"), this);
    m_sync->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    const QString bar = QStringLiteral("background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 "
                                       "rgba(107,107,107,255), stop:1 rgba(60,60,60,255));");
    m_splitBar->setStyleSheet(bar);
    m_sync->setStyleSheet(bar
                          + QStringLiteral("border-top:1px solid rgb(128,128,128);"
                                           "border-bottom:1px solid rgb(128,128,128);"));
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(1, 1, 1, 0);
    grid->setSpacing(0);
    grid->addWidget(m_title, 0, 0, 1, 2);
    grid->addWidget(m_grid, 1, 0, 1, 2);
    grid->addWidget(m_splitBar, 2, 0);
    grid->addWidget(m_sync, 2, 1);
    // The split bar and the check box start hidden, and a new check box is unticked, so
    // changePageNo() begins by changing the grid alone.
    m_splitBar->hide();
    m_sync->hide();

    m_grid->setCellEventFilter(this);
    m_grid->initWindows(3, 64, 6);
    m_grid->SetShowWndNum(36);
    m_grid->SetActiveWnd(0);

    connect(m_splitBar, &CMonitorToolBar::changePageNum, this, &CDecoderDisplayBox::changePageNo);
    connect(m_grid, &CVideoWnd::sig_OnRightMouseClick, this, &CDecoderDisplayBox::onRightMenu);
    connect(m_sync, &QCheckBox::clicked, this, &CDecoderDisplayBox::onSyncWndMode);
}

CDecoderDisplayBox::~CDecoderDisplayBox() = default;

// Reads the record into m_config and then calls then(true), or then(false) with m_config left as
// it was. The callback is skipped when the box is gone or shows another decoder, so callers may
// use their QPointer in it without testing it first.
void CDecoderDisplayBox::readRecord(int channel, std::function<void(bool)> then)
{
    // The worker fills this shared buffer and touches no member: the buffer outlives a closed box,
    // and m_config is replaced only when the answer is handled.
    Buffer buffer = std::make_shared<std::vector<uint8_t>>(size_t(R::kRecordSize), 0);
    const long dec = m_decId;
    const uint64_t generation = m_generation;
    QPointer<CDecoderDisplayBox> self(this);
    CGlobalLogic *logic = CGlobalLogic::Instance();
    logic->callAsync(
        [logic, dec, channel, buffer] {
            return logic->getDeviceConfigV2(dec, channel, DeviceConfig_DigitalChannels, buffer->data(), R::kRecordSize,
                                            -1);
        },
        [self, generation, buffer, then](int result) {
            if (!self || self->m_generation != generation)
                return;
            // The library answers 0 for a record read; below 0 nothing was read.
            if (result >= 0)
                self->m_config = std::move(*buffer);
            then(result >= 0);
        });
}

bool CDecoderDisplayBox::showDecoder(long decId)
{
    // Raised before anything else, so answers still under way for the previous decoder are dropped
    // even if the new one turns out to be unknown.
    ++m_generation;
    m_decId = decId;
    Zabrel_DeviceInfo info;
    Zabrel_DeviceInfo::init(&info);
    if (CGlobalLogic::Instance()->getDeviceInfo(decId, &info) != 1) {
        FancyMessageBox::showToast(tr("The device's id is not existing!Please delete this PreProgram and add the "
                                      "device again!"));
        return false;
    }
    m_analog = int(info.AnalogChan);
    m_channels = int(info.AnalogChan + info.DigitalChan);
    const int count = R::windowCountFor(m_channels);
    // The grid is sized before the read starts, because labelWindows() goes by the m_nCount set
    // here.
    changePageNo(count);
    // Blank the texts now, or the previous decoder's labels would stay up until the read is
    // answered.
    for (int i = 0; i < count; ++i)
        m_grid->setWndMessage(m_grid->getWndByIndex(i), QString());
    QPointer<CDecoderDisplayBox> self(this);
    readRecord(-1, [self](bool ok) {
        if (!ok) {
            // Hidden, not closed: close() would delete the box through WA_DeleteOnClose, and the
            // signal below still needs it.
            FancyMessageBox::showToast(tr("Get digital channel config failed."));
            self->hide();
        } else {
            self->labelWindows();
        }
        emit self->recordExchanged(ok);
    });
    return true;
}

// Needs a record that has been read and m_analog of the same decoder, since windows below m_analog
// are analog outputs.
void CDecoderDisplayBox::labelWindows()
{
    for (int i = 0; i < m_nCount; ++i)
        m_grid->setWndMessage(m_grid->getWndByIndex(i), R::windowLabel(m_config.data(), i, m_analog));
}

QString CDecoderDisplayBox::windowText(int index) const
{
    CVideoWidget *cell = m_grid->cellAt(index);
    return cell ? cell->surface()->messageText() : QString();
}

void CDecoderDisplayBox::changePageNo(int nCount)
{
    m_nCount = nCount;
    if (m_sync->isChecked())
        sendSplit(nCount);
    else
        m_grid->SetShowWndNum(nCount);
}

// Asks the decoder itself to change its split. The grid follows only when the answer is 0 or more,
// so a refused split leaves the windows as they are.
void CDecoderDisplayBox::sendSplit(int count)
{
    QPointer<CDecoderDisplayBox> self(this);
    CGlobalLogic *logic = CGlobalLogic::Instance();
    const long dec = m_decId;
    logic->callAsync([logic, dec, count] { return logic->setDeviceConfigLevel(dec, count, 0); },
                     [self, count](int result) {
                         if (!self)
                             return;
                         if (result < 0)
                             FancyMessageBox::showToast(
                                 tr("The configuration failed! May the device not support this split."));
                         else
                             self->m_grid->SetShowWndNum(count);
                     });
}

void CDecoderDisplayBox::onRightMenu(void *)
{
}

void CDecoderDisplayBox::onVideoClosed(QString, void *hWnd)
{
    m_grid->repaintWnd(hWnd);
}

void CDecoderDisplayBox::onShowModeChanged(void *, int)
{
}

// Ticking the box sends the current count to the decoder at once; unticking sends nothing, and
// later changes stay local.
void CDecoderDisplayBox::onSyncWndMode(bool on)
{
    if (on)
        sendSplit(m_nCount);
}

// Receives the events of the grid's cells. Drag enter and move must be accepted here, or Qt would
// not deliver the drop that follows.
bool CDecoderDisplayBox::eventFilter(QObject *watched, QEvent *event)
{
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget)
        return QFrame::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
        event->accept();
        return true;
    case QEvent::Drop:
        // The drop arrives at a cell's surface, while setWndChannel() works with handles, so the
        // cell owning that surface is looked up first.
        for (CVideoWidget *cell : m_grid->cellMap())
            if (cell->surface() == widget)
                dropOnWindow(cell->handle(), static_cast<QDropEvent *>(event));
        break;
    default:
        break;
    }
    return QFrame::eventFilter(watched, event);
}

void CDecoderDisplayBox::dropOnWindow(void *hWnd, QDropEvent *event)
{
    // A camera row is itself the device, so its own id is used with channel 0. A channel row names
    // its device in DeviceIdRole and its channel number in IdRole. Rows of other kinds are passed
    // over.
    for (const ItemModelDragRecord &item : ItemModelDrag::read(event->mimeData())) {
        if (item.intRole(DeviceKindRole) == kIpCameraType) {
            // IgnoreAction tells the source tree that nothing was moved, so it keeps its row.
            event->setDropAction(Qt::IgnoreAction);
            event->accept();
            setWndChannel(hWnd, item.intRole(IdRole), 0);
        } else if (item.intRole(KindRole) == ChannelItem) {
            event->setDropAction(Qt::IgnoreAction);
            event->accept();
            setWndChannel(hWnd, item.intRole(DeviceIdRole), item.intRole(IdRole));
        }
    }
}

// Makes the given channel the single source of the window's digital output. Two asynchronous steps
// follow each other: a fresh read, then the save of the changed record. With 4 analog and 16
// digital outputs, window 3 is refused as analog, window 4 becomes block 0, window 19 block 15,
// and window 20 is refused as not existing.
void CDecoderDisplayBox::setWndChannel(void *hWnd, long sourceId, int sourceChannel)
{
    const int h = m_grid->getWndIndex(hWnd);
    if (h < 0 || h >= m_channels) {
        FancyMessageBox::showToast(tr("Set channel failed, check channel is exist."));
        return;
    }
    if (h < m_analog) {
        FancyMessageBox::showToast(tr("This channel is an analog channel."));
        return;
    }
    const int block = h - m_analog;
    QPointer<CDecoderDisplayBox> self(this);
    // Reading again first means the change is made on the decoder's present settings, not on those
    // from when the box was opened.
    readRecord(block, [self, hWnd, block, sourceId, sourceChannel](bool ok) {
        if (!ok) {
            FancyMessageBox::showToast(tr("set channel failed"));
            emit self->recordExchanged(false);
            return;
        }
        Zabrel_DeviceInfo source;
        Zabrel_DeviceInfo::init(&source);
        CGlobalLogic *logic = CGlobalLogic::Instance();
        // A known source is not enough: it must also be logged in, shown by a LoginID above 0.
        if (logic->getDeviceInfo(sourceId, &source) != 1 || source.LoginID <= 0) {
            FancyMessageBox::showToast(tr("The device is not Online."));
            return;
        }
        // Only the source's analog channels are taken: with AnalogChan 8, channels 0 to 7 pass and
        // 8 is refused.
        if (sourceChannel >= int(source.AnalogChan)) {
            FancyMessageBox::showToast(tr("Digital channel can not set."));
            return;
        }
        R::setSingleSource(self->m_config.data(), block, R::sourceFor(source, sourceChannel));
        // The save works on its own copy, as another read may replace m_config while the worker is
        // still sending.
        auto copy = std::make_shared<std::vector<uint8_t>>(self->m_config);
        const long dec = self->m_decId;
        const uint64_t generation = self->m_generation;
        const QString label = R::sourceText(QString::fromUtf8(source.Address), sourceChannel);
        logic->callAsync(
            [logic, dec, block, copy] {
                return logic->setDeviceConfigV2(dec, block, DeviceConfig_DigitalChannels, copy->data(), R::kRecordSize);
            },
            [self, hWnd, label, generation](int result) {
                // Another decoder chosen meanwhile owns the windows now.
                if (!self || self->m_generation != generation)
                    return;
                // The new text appears only after the decoder took the record; on failure the
                // window keeps its old label.
                if (result >= 0)
                    self->m_grid->setWndMessage(hWnd, label);
                else
                    FancyMessageBox::showToast(tr("set channel failed"));
                emit self->recordExchanged(result >= 0);
            });
        emit self->recordSending(dec);
    });
}
