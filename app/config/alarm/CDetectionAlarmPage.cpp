/*
 * Runs an alarm settings page on top of one record buffer, which is read and written in place
 * through references made from byte offsets. A page constructor first creates the base, then adds
 * its own rows and calls buildLinkageRows(), which must happen before any answer or save because
 * both use the editor made there. onUpdateConfig() moves the record into the widgets and hides
 * unsupported rows; onSaveConfig() moves the widgets back and restores the record if the editor
 * refuses. The period dialog works on its own copy of the week, which reaches the record only when
 * it signals OK.
 */
#include "CDetectionAlarmPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDebug>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <cstring>
#include <utility>

#include "CAlarmPeriod.h"
#include "core/LunvikLog.h"
#include "pagekit/CurrentConfigTarget.h"
#include "pagekit/FormParts.h"

using namespace AlarmLinkage;

// Builds only the alarm's own switch in grid row 0; the derived page adds the rest. The local
// pointer filled by initConfigBuffer() is not kept, since later code reaches the buffer through
// record(). linkageOffset is the byte position of the linkage block in that buffer.
CDetectionAlarmPage::CDetectionAlarmPage(QWidget *parent, const Form &form, int command, int length, int linkageOffset)
    : CConfigPageBase(parent)
    , m_form(form)
    , m_linkageOffset(linkageOffset)
{
    setObjectName(QStringLiteral("DeviceConfigWidget_") + QLatin1String(form.context));
    setWindowTitle(QLatin1String(form.context));
    void *record = nullptr;
    initConfigBuffer(command, &record, length);

    m_grid = new QGridLayout(this);
    m_grid->setObjectName(QStringLiteral("gridLayout"));
    m_grid->setSpacing(15);
    m_grid->setContentsMargins(40, 40, 20, 20);
    m_enable = new QCheckBox(text("Enable"), this);
    m_enable->setObjectName(QStringLiteral("checkBoxEnable"));
    m_grid->addWidget(m_enable, 0, 0);
}

// Looks the text up in the page's own context, where tr() would use that of this class. The
// CVDBlindDetect named in the QT_TRANSLATE_NOOP marks only matters for text extraction; the other
// pages' contexts get their marks from kLookedUpTexts, so a new shared text needs an entry there
// for each of them.
QString CDetectionAlarmPage::text(const char *source) const
{
    return QCoreApplication::translate(m_form.context, source);
}

QLabel *CDetectionAlarmPage::formLabel(const char *name, const char *source)
{
    auto *l = new QLabel(text(source), this);
    l->setObjectName(QLatin1String(name));
    return l;
}

// Uses up grid rows from the given one on. Started at 1 with an interval row, it puts the period
// in 1, the interval in 2, the four lists in 3 to 6, PTZ in 7, the two option lines in 8 and 9 and
// the bottom spacer in 10; without the interval all after the period move up by one.
void CDetectionAlarmPage::buildLinkageRows(int row)
{
    auto combo = [this](const char *name, int minWidth) {
        auto *c = new QComboBox(this);
        c->setObjectName(QLatin1String(name));
        c->setMinimumWidth(minWidth);
        return c;
    };
    auto edit = [this](const char *name) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QLatin1String(name));
        e->setFixedWidth(80);
        return e;
    };

    m_grid->addWidget(formLabel(m_form.periodLabel, QT_TRANSLATE_NOOP("CVDBlindDetect", "Period")), row, 0);
    m_periodButton = new QToolButton(this);
    m_periodButton->setObjectName(QLatin1String(m_form.periodButton));
    m_periodButton->setText(text(QT_TRANSLATE_NOOP("CVDBlindDetect", "Setting")));
    m_periodButton->setFixedSize(80, 25);
    m_grid->addWidget(m_periodButton, row, 1);
    ++row;
    if (m_form.interval) {
        m_grid->addWidget(formLabel("label_4", QT_TRANSLATE_NOOP("CVDBlindDetect", "Interval")), row, 0);
        m_w.interval = edit("lineEditInterval");
        m_grid->addWidget(m_w.interval, row, 1);
        m_grid->addWidget(formLabel("label_5", QT_TRANSLATE_NOOP("CVDBlindDetect", "Seconds")), row, 2);
        ++row;
    }

    // The list rows: title, list, its enable box and, for two of them, a delay.
    using E = AlarmLinkageEditor;
    // The widgets pointer names the member list that collects the row, so that onUpdateConfig()
    // can hide the row as a whole. A null delayLabel means the row has no delay fields.
    struct ListRow
    {
        int list;
        const char *title, *titleText, *listName, *boxName;
        const char *delayLabel, *delayField, *secondsLabel;
        QList<QWidget *> *widgets;
    };
    const ListRow rows[] = {
        {E::AlarmOut, "labelAlarmOut", QT_TRANSLATE_NOOP("CVDBlindDetect", "AlarmOut"), "comboBoxAlarmOutChannel",
         "checkBoxEnableAlarmOut", "labelDelayAlarmOut", "lineEditAlarmOutDelay", "labelSecondAlarmOut",
         &m_alarmOutRow},
        {E::Record, "labelRecord", QT_TRANSLATE_NOOP("CVDBlindDetect", "Record"), "comboBoxRecordChannel",
         "checkBoxEnableRecord", "labelDelayRecord", "lineEditRecordDelay", "labelSecondRecord", &m_recordRow},
        {E::Snapshot, "labelSnapshot", QT_TRANSLATE_NOOP("CVDBlindDetect", "Snapshot"), "comboBoxSnapshotChannel",
         "checkBoxEnableSnapshot", nullptr, nullptr, nullptr, &m_snapshotRow},
        {E::Tour, "labelTour", QT_TRANSLATE_NOOP("CVDBlindDetect", "Tour"), "comboBoxTourChannel", "checkBoxEnableTour",
         nullptr, nullptr, nullptr, &m_tourRow},
    };
    for (const ListRow &r : rows) {
        QLabel *title = formLabel(r.title, r.titleText);
        QComboBox *list = combo(r.listName, 130);
        auto *box = new QCheckBox(text("Enable"), this);
        box->setObjectName(QLatin1String(r.boxName));
        box->setLayoutDirection(Qt::RightToLeft); // the box stands right of its text
        m_grid->addWidget(title, row, 0);
        m_grid->addWidget(list, row, 1);
        m_grid->addWidget(box, row, 2);
        *r.widgets = {title, list, box};
        m_w.lists[r.list] = list;
        m_w.listBoxes[r.list] = box;
        // The choice of target below knows two cases only: alarm output, and record for anything
        // else. Another list given a delay would overwrite the record delay's pointer.
        if (r.delayLabel) {
            QLabel *delay = formLabel(r.delayLabel, QT_TRANSLATE_NOOP("CVDBlindDetect", "Delay"));
            delay->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            QLineEdit *field = edit(r.delayField);
            QLabel *seconds = formLabel(r.secondsLabel, QT_TRANSLATE_NOOP("CVDBlindDetect", "Seconds"));
            m_grid->addWidget(delay, row, 3);
            m_grid->addWidget(field, row, 4);
            m_grid->addWidget(seconds, row, 5);
            *r.widgets << delay << field << seconds;
            (r.list == E::AlarmOut ? m_w.alarmOutDelay : m_w.recordDelay) = field;
        }
        if (r.list == E::Record)
            m_grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), row, 6);
        ++row;
    }

    QLabel *ptzTitle = formLabel("labelPTZLink", QT_TRANSLATE_NOOP("CVDBlindDetect", "PTZ Activation"));
    ptzTitle->setMinimumWidth(90);
    m_w.ptzList = combo("comboBoxPTZActivitionChannel", 130);
    m_w.ptzType = combo("comboBoxPTZActionOpr", 80);
    m_w.ptzValue = edit("lineEditPTZActivitionParam");
    m_grid->addWidget(ptzTitle, row, 0);
    m_grid->addWidget(m_w.ptzList, row, 1);
    m_grid->addWidget(m_w.ptzType, row, 2);
    m_grid->addWidget(m_w.ptzValue, row, 3);
    m_grid->addItem(new QSpacerItem(71, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), row, 7);
    m_ptzRow = {ptzTitle, m_w.ptzList, m_w.ptzType, m_w.ptzValue};
    ++row;

    // One labelled option. sw is its index in the switches array handed to the editor; a null
    // widgets pointer marks a pair that is not collected and so stays visible on every device, as
    // for email and the buzzer.
    struct Pair
    {
        int sw;
        const char *labelName, *labelText, *comboName;
        QList<QWidget *> *widgets;
    };
    const Pair message{ShowMessage, "labelShowMessage", QT_TRANSLATE_NOOP("CVDBlindDetect", "Show Message"),
                       "comboBoxShowMessage", &m_messagePair};
    const Pair email{SendEmail, "labelSendEmail", QT_TRANSLATE_NOOP("CVDBlindDetect", "Send Email"),
                     "comboBoxSendEmail", nullptr};
    const Pair log{WriteLog, "labelWriteLog", QT_TRANSLATE_NOOP("CVDBlindDetect", "Write Log"), "comboBoxWriteLog",
                   &m_logPair};
    // The first line reads message, email, log with messageFirst set, and log, message, email
    // without it. The second line has a fixed order.
    Pair lines[2][3] = {
        {m_form.messageFirst ? message : log, m_form.messageFirst ? email : message, m_form.messageFirst ? log : email},
        {{Buzzer, "labelBuzzer", QT_TRANSLATE_NOOP("CVDBlindDetect", "Buzzer"), "comboBoxBuzzer", nullptr},
         {Ftp, "labelFTP", QT_TRANSLATE_NOOP("CVDBlindDetect", "FTP"), "comboBoxFTP", &m_ftpPair},
         {PhoneReport, "labelPMS", QT_TRANSLATE_NOOP("CVDBlindDetect", "Phone Report"), "comboBoxPhoneReport",
          &m_phonePair}},
    };
    const char *layoutNames[2] = {"horizontalLayout", "horizontalLayout_2"};
    // Swaps the contents only: the layout names are taken by position afterwards, so the upper
    // line is horizontalLayout in both arrangements.
    if (m_form.buzzerRowFirst)
        std::swap(lines[0], lines[1]);
    for (int l = 0; l < 2; ++l) {
        auto *line = new QHBoxLayout;
        line->setObjectName(QLatin1String(layoutNames[l]));
        line->setSpacing(15);
        for (const Pair &p : lines[l]) {
            QLabel *label = formLabel(p.labelName, p.labelText);
            label->setMinimumWidth(90);
            if (p.sw == SendEmail || p.sw == WriteLog || p.sw == Ftp || p.sw == PhoneReport)
                label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            QComboBox *c = combo(p.comboName, 80);
            line->addWidget(label);
            line->addWidget(c);
            m_w.switches[p.sw] = c;
            if (p.widgets)
                *p.widgets = {label, c};
        }
        line->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        // Each option line is a layout of its own across seven columns, so its pairs do not have
        // to line up with the list rows above.
        m_grid->addLayout(line, row++, 0, 1, 7);
    }
    // Takes the spare height, which keeps the rows together at the top of the page.
    m_grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), row, 1);

    _alarmPeriod = new CAlarmPeriod(this);
    // Created last, because it is given the widget pointers in m_w and these are complete only
    // now.
    m_editor = new AlarmLinkageEditor(this, m_form.context, m_w);
    connect(m_periodButton, &QToolButton::clicked, this, &CDetectionAlarmPage::onBtnPeriodSetting);
    connect(m_enable, &QCheckBox::stateChanged, this, &CDetectionAlarmPage::onEnableCheckStatusChanged);
    connect(_alarmPeriod, &CAlarmPeriod::getAlarmPeriod, this, &CDetectionAlarmPage::onGetAlarmPeriod);
    FormParts::setStyleName(m_periodButton, QStringLiteral("NormalControlButton"));
}

// The head lies at the very start of the record. The reference points into the buffer, so writing
// through it changes the record itself; the same holds for linkage() and enableByte().
DetectionRecordHead &CDetectionAlarmPage::head() const
{
    return *reinterpret_cast<DetectionRecordHead *>(record());
}

AlarmLinkageBlock &CDetectionAlarmPage::linkage() const
{
    return *reinterpret_cast<AlarmLinkageBlock *>(record() + m_linkageOffset);
}

// The offset comes from the form; unless a page sets another, it is the first byte after the head.
uint8_t &CDetectionAlarmPage::enableByte() const
{
    return *reinterpret_cast<uint8_t *>(record() + m_form.enableOffset);
}

// Direct children are enough, since Qt disables the descendants of a disabled widget along with
// it.
void CDetectionAlarmPage::setChildWidgetsEnabled(bool enabled)
{
    for (QWidget *w : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        w->setEnabled(enabled);
}

void CDetectionAlarmPage::setRowVisible(const QList<QWidget *> &row, bool visible)
{
    for (QWidget *w : row)
        w->setVisible(visible);
}

// An answer for another command, device or channel is dropped before it touches m_valid or a
// widget. For the bound one the switch comes first, then the page's head fields, the visibility of
// the rows, the linkage values and the period dialog; the base class handles the answer last.
void CDetectionAlarmPage::onUpdateConfig(int command, long device, int channel, char *data, int valid)
{
    if (!isCurrentAnswer(command, device, channel))
        return;
    if (m_form.debugText)
        qCDebug(lcLvConfig) << m_form.debugText;
    m_valid = valid != 0;
    setChildWidgetsEnabled(m_valid);
    const bool enabled = enableByte() != 0;
    // Called directly because setChecked() signals only when the state changes. If a second read
    // brings the same switch value, the widgets would otherwise keep the state that
    // setChildWidgetsEnabled() has just given them.
    onEnableCheckStatusChanged(enabled ? Qt::Checked : Qt::Unchecked);
    m_enable->setChecked(enabled);
    readHead();

    const DetectionRecordHead &h = head();
    const int channels = DetectionAlarm::channelCount(h);
    setRowVisible(m_alarmOutRow, h.alarmOutCount > 0);
    setRowVisible(m_recordRow, h.recordSupported != 0);
    setRowVisible(m_snapshotRow, h.snapshotSupported != 0);
    // A tour needs channels to move between, so a device with a single channel does not get the
    // row.
    setRowVisible(m_tourRow, channels > 1);
    setRowVisible(m_ptzRow, h.ptzSupported != 0);
    m_editor->load(linkage(), channels, h.alarmOutCount, h.ptzSupported != 0);
    setRowVisible(m_logPair, h.logSupported != 0);
    setRowVisible(m_phonePair, h.phoneReportSupported != 0);
    setRowVisible(m_ftpPair, h.ftpSupported != 0);
    // This pair depends on the kind of the current device, not on a support flag in the record as
    // the pairs above do.
    setRowVisible(m_messagePair, CurrentConfigTarget::instance().deviceKind != 2);
    _alarmPeriod->setTimePreiod(&linkage().week, true);
    CConfigPageBase::onUpdateConfig(command, device, channel, data, valid);
}

void CDetectionAlarmPage::onSaveConfig()
{
    if (!m_valid)
        return;
    // A refused save leaves the whole record as the device sent it.
    const QByteArray before(record(), length());
    // The byte array above holds its own copy of the record, so the writes from here on do not
    // change it. A week accepted in the period dialog is already in the record by then and
    // therefore survives a refused save.
    enableByte() = m_enable->isChecked() ? 1 : 0;
    writeHead();
    // False only when the form asks for it and the row is hidden. isHidden() reports an explicit
    // hide, so the answer stays right while the page itself is not on screen, where isVisible()
    // would be false for every row.
    const bool alarmOut = !m_form.keepHiddenAlarmOut || !m_alarmOutRow.first()->isHidden();
    // The editor may refuse after the switch and the head have been written, so the whole record
    // is put back, not just the linkage block.
    if (!m_editor->save(linkage(), alarmOut)) {
        std::memcpy(record(), before.constData(), size_t(length()));
        return;
    }
    CConfigPageBase::onSaveConfig();
}

// The switch itself is left out, or turning the alarm off would disable the only way to turn it on
// again. Dialogs owned by the page are direct children too and follow the switch unless they are
// listed in m_keep.
void CDetectionAlarmPage::onEnableCheckStatusChanged(int state)
{
    for (QWidget *w : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (w != m_enable && !m_keep.contains(w))
            w->setEnabled(state == Qt::Checked);
}

void CDetectionAlarmPage::onBtnPeriodSetting()
{
    // Reloaded at each opening, so the dialog starts from the week in the record and not from
    // edits left over from an earlier opening.
    _alarmPeriod->setTimePreiod(&linkage().week, true);
    // open() returns at once; an accepted week arrives later through getAlarmPeriod().
    _alarmPeriod->open();
}

// Changes the record only. The new week goes out with the next onSaveConfig(), together with the
// other fields.
void CDetectionAlarmPage::onGetAlarmPeriod()
{
    std::memcpy(&linkage().week, &_alarmPeriod->weekPeriod(), sizeof(AlarmWeekPeriod));
}

namespace {
// Every detection page looks the shared texts up in its own context.
[[maybe_unused]] const char *const kLookedUpTexts[] = {
    QT_TRANSLATE_NOOP("CFaceDetectConfig", "AlarmOut"),
    QT_TRANSLATE_NOOP("CFaceDetectConfig", "Buzzer"),
    QT_TRANSLATE_NOOP("CFaceDetectConfig", "Delay"),
    QT_TRANSLATE_NOOP("CFaceDetectConfig", "FTP"),
    QT_TRANSLATE_NOOP("CFaceDetectConfig", "Interval"),
    QT_TRANSLATE_NOOP("CFaceDetectConfig", "PTZ Activation"),
    QT_TRANSLATE_NOOP("CFaceDetectConfig", "Period"),
    QT_TRANSLATE_NOOP("CFaceDetectConfig", "Phone Report"),
    QT_TRANSLATE_NOOP("CFaceDetectConfig", "Record"),
    QT_TRANSLATE_NOOP("CFaceDetectConfig", "Seconds"),
    QT_TRANSLATE_NOOP("CFaceDetectConfig", "Send Email"),
    QT_TRANSLATE_NOOP("CFaceDetectConfig", "Setting"),
    QT_TRANSLATE_NOOP("CFaceDetectConfig", "Show Message"),
    QT_TRANSLATE_NOOP("CFaceDetectConfig", "Snapshot"),
    QT_TRANSLATE_NOOP("CFaceDetectConfig", "Tour"),
    QT_TRANSLATE_NOOP("CFaceDetectConfig", "Write Log"),
    QT_TRANSLATE_NOOP("CFaceDetectConfig", "Enable"),
    QT_TRANSLATE_NOOP("CLPRDetectConfig", "AlarmOut"),
    QT_TRANSLATE_NOOP("CLPRDetectConfig", "Buzzer"),
    QT_TRANSLATE_NOOP("CLPRDetectConfig", "Delay"),
    QT_TRANSLATE_NOOP("CLPRDetectConfig", "FTP"),
    QT_TRANSLATE_NOOP("CLPRDetectConfig", "Interval"),
    QT_TRANSLATE_NOOP("CLPRDetectConfig", "PTZ Activation"),
    QT_TRANSLATE_NOOP("CLPRDetectConfig", "Period"),
    QT_TRANSLATE_NOOP("CLPRDetectConfig", "Phone Report"),
    QT_TRANSLATE_NOOP("CLPRDetectConfig", "Record"),
    QT_TRANSLATE_NOOP("CLPRDetectConfig", "Seconds"),
    QT_TRANSLATE_NOOP("CLPRDetectConfig", "Send Email"),
    QT_TRANSLATE_NOOP("CLPRDetectConfig", "Setting"),
    QT_TRANSLATE_NOOP("CLPRDetectConfig", "Show Message"),
    QT_TRANSLATE_NOOP("CLPRDetectConfig", "Snapshot"),
    QT_TRANSLATE_NOOP("CLPRDetectConfig", "Tour"),
    QT_TRANSLATE_NOOP("CLPRDetectConfig", "Write Log"),
    QT_TRANSLATE_NOOP("CLPRDetectConfig", "Enable"),
    QT_TRANSLATE_NOOP("CVDMotionDetect", "AlarmOut"),
    QT_TRANSLATE_NOOP("CVDMotionDetect", "Buzzer"),
    QT_TRANSLATE_NOOP("CVDMotionDetect", "Delay"),
    QT_TRANSLATE_NOOP("CVDMotionDetect", "FTP"),
    QT_TRANSLATE_NOOP("CVDMotionDetect", "Interval"),
    QT_TRANSLATE_NOOP("CVDMotionDetect", "PTZ Activation"),
    QT_TRANSLATE_NOOP("CVDMotionDetect", "Period"),
    QT_TRANSLATE_NOOP("CVDMotionDetect", "Phone Report"),
    QT_TRANSLATE_NOOP("CVDMotionDetect", "Record"),
    QT_TRANSLATE_NOOP("CVDMotionDetect", "Seconds"),
    QT_TRANSLATE_NOOP("CVDMotionDetect", "Send Email"),
    QT_TRANSLATE_NOOP("CVDMotionDetect", "Setting"),
    QT_TRANSLATE_NOOP("CVDMotionDetect", "Show Message"),
    QT_TRANSLATE_NOOP("CVDMotionDetect", "Snapshot"),
    QT_TRANSLATE_NOOP("CVDMotionDetect", "Tour"),
    QT_TRANSLATE_NOOP("CVDMotionDetect", "Write Log"),
    QT_TRANSLATE_NOOP("CVDMotionDetect", "Enable"),
    QT_TRANSLATE_NOOP("CVDVideoLoss", "AlarmOut"),
    QT_TRANSLATE_NOOP("CVDVideoLoss", "Buzzer"),
    QT_TRANSLATE_NOOP("CVDVideoLoss", "Delay"),
    QT_TRANSLATE_NOOP("CVDVideoLoss", "FTP"),
    QT_TRANSLATE_NOOP("CVDVideoLoss", "Interval"),
    QT_TRANSLATE_NOOP("CVDVideoLoss", "PTZ Activation"),
    QT_TRANSLATE_NOOP("CVDVideoLoss", "Period"),
    QT_TRANSLATE_NOOP("CVDVideoLoss", "Phone Report"),
    QT_TRANSLATE_NOOP("CVDVideoLoss", "Record"),
    QT_TRANSLATE_NOOP("CVDVideoLoss", "Seconds"),
    QT_TRANSLATE_NOOP("CVDVideoLoss", "Send Email"),
    QT_TRANSLATE_NOOP("CVDVideoLoss", "Setting"),
    QT_TRANSLATE_NOOP("CVDVideoLoss", "Show Message"),
    QT_TRANSLATE_NOOP("CVDVideoLoss", "Snapshot"),
    QT_TRANSLATE_NOOP("CVDVideoLoss", "Tour"),
    QT_TRANSLATE_NOOP("CVDVideoLoss", "Write Log"),
    QT_TRANSLATE_NOOP("CVDVideoLoss", "Enable"),
    QT_TRANSLATE_NOOP("CBlurCheckAlarmConfig", "AlarmOut"),
    QT_TRANSLATE_NOOP("CBlurCheckAlarmConfig", "Buzzer"),
    QT_TRANSLATE_NOOP("CBlurCheckAlarmConfig", "Delay"),
    QT_TRANSLATE_NOOP("CBlurCheckAlarmConfig", "FTP"),
    QT_TRANSLATE_NOOP("CBlurCheckAlarmConfig", "Interval"),
    QT_TRANSLATE_NOOP("CBlurCheckAlarmConfig", "PTZ Activation"),
    QT_TRANSLATE_NOOP("CBlurCheckAlarmConfig", "Period"),
    QT_TRANSLATE_NOOP("CBlurCheckAlarmConfig", "Phone Report"),
    QT_TRANSLATE_NOOP("CBlurCheckAlarmConfig", "Record"),
    QT_TRANSLATE_NOOP("CBlurCheckAlarmConfig", "Seconds"),
    QT_TRANSLATE_NOOP("CBlurCheckAlarmConfig", "Send Email"),
    QT_TRANSLATE_NOOP("CBlurCheckAlarmConfig", "Setting"),
    QT_TRANSLATE_NOOP("CBlurCheckAlarmConfig", "Show Message"),
    QT_TRANSLATE_NOOP("CBlurCheckAlarmConfig", "Snapshot"),
    QT_TRANSLATE_NOOP("CBlurCheckAlarmConfig", "Tour"),
    QT_TRANSLATE_NOOP("CBlurCheckAlarmConfig", "Write Log"),
    QT_TRANSLATE_NOOP("CBlurCheckAlarmConfig", "Enable"),
    QT_TRANSLATE_NOOP("CVDBlindDetect", "Enable"),
};
} // namespace
