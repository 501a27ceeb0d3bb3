#include "CSystemVersion.h"

#include <QDateTime>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/CGlobalLogic.h"
#include "pagekit/ConfigCommandTable.h"
#include "pagekit/CurrentConfigTarget.h"
#include "widgets/QrEncoder.h"

namespace {
struct Row
{
    const char *caption;
    const char *name;
};
const Row kRows[] = {
    {QT_TRANSLATE_NOOP("CSystemVersion", "Firmware Version"), "labelFirmwareVersion_2"},
    {QT_TRANSLATE_NOOP("CSystemVersion", "Version"), "labelVersionInfo"},
    {QT_TRANSLATE_NOOP("CSystemVersion", "Device Name"), "labelDeviceName_2"},
    {QT_TRANSLATE_NOOP("CSystemVersion", "Model"), "labelModel_2"},
    {QT_TRANSLATE_NOOP("CSystemVersion", "UUID"), "labelUUID_2"},
    {QT_TRANSLATE_NOOP("CSystemVersion", "Version"), "labelTUTKVersion_2"},
    {QT_TRANSLATE_NOOP("CSystemVersion", "Cloud ID"), "labelCloudID"},
    {QT_TRANSLATE_NOOP("CSystemVersion", "Build Time"), "labelBuilTimeInfo"},
    {QT_TRANSLATE_NOOP("CSystemVersion", "Run Status"), "labelRunStatusInfo"},
    {QT_TRANSLATE_NOOP("CSystemVersion", "Record Channels"), "labelRecordChansInfo"},
    {QT_TRANSLATE_NOOP("CSystemVersion", "Alarm In Channels"), "labelAlarmInChannels"},
    {QT_TRANSLATE_NOOP("CSystemVersion", "Alarm Out Channels"), "labelAlarmOutChannels"},
    {QT_TRANSLATE_NOOP("CSystemVersion", "Nat Status"), "labelNatStatus"},
};
const char *const kUuidRows[] = {"labelFirmwareVersion_2", "labelDeviceName_2", "labelModel_2", "labelUUID_2",
                                 "labelTUTKVersion_2"};
const char *const kCloudRows[] = {"labelCloudID",         "labelBuilTimeInfo",    "labelRunStatusInfo",
                                  "labelRecordChansInfo", "labelAlarmInChannels", "labelAlarmOutChannels"};
constexpr int kQrSide = 115;
} // namespace

CSystemVersion::CSystemVersion(QWidget *parent)
    : CConfigPageBase(parent)
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CSystemVersion"));
    setWindowTitle(QStringLiteral("CSystemVersion"));
    void *record = nullptr;
    initConfigBuffer(DeviceConfig_VersionInfo, &record, int(sizeof(SYSTEM_VIRSION_INFO)));
    m_record = static_cast<SYSTEM_VIRSION_INFO *>(record);

    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    auto *grid = new QGridLayout;
    int row = 0;
    for (const Row &r : kRows) {
        auto *caption = new QLabel(tr(r.caption), this);
        auto *value = new QLabel(this);
        value->setObjectName(QLatin1String(r.name));
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        grid->addWidget(caption, row, 0);
        grid->addWidget(value, row, 1);
        m_captions.insert(QLatin1String(r.name), caption);
        m_values.insert(QLatin1String(r.name), value);
        ++row;
    }
    grid->setColumnStretch(1, 1);
    top->addLayout(grid, 1);
    m_qr = new QLabel(this);
    m_qr->setObjectName(QStringLiteral("labelSnQRCode"));
    m_qr->hide();
    top->addWidget(m_qr, 0, Qt::AlignTop);
    layout->addLayout(top);
    layout->addStretch();
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    m_ok = new QToolButton(this);
    m_ok->setObjectName(QStringLiteral("CommonToolButton"));
    m_ok->setText(tr("OK"));
    buttons->addWidget(m_ok);
    layout->addLayout(buttons);
    connect(m_ok, &QToolButton::clicked, this, &CSystemVersion::returnToMainPanel);
}

CSystemVersion::~CSystemVersion() = default;

void CSystemVersion::setRowShown(const QString &name, bool shown)
{
    m_captions.value(name)->setVisible(shown);
    m_values.value(name)->setVisible(shown);
}

void CSystemVersion::onUpdateConfig(int command, long device, int channel, char *record, int valid)
{
    const CurrentConfigTarget &target = CurrentConfigTarget::instance();
    if (command != this->command() || device != target.device || channel != target.channel)
        return;
    for (QWidget *w : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (w != m_ok)
            w->setEnabled(valid != 0);
    Zabrel_DeviceInfo info;
    Zabrel_DeviceInfo::init(&info);
    const bool read = CGlobalLogic::Instance()->getDeviceInfo(device, &info) > 0;
    const bool uuidLayout = read && info.LoginType == 4;
    for (const char *name : kUuidRows)
        setRowShown(QLatin1String(name), uuidLayout);
    for (const char *name : kCloudRows)
        setRowShown(QLatin1String(name), !uuidLayout);
    m_captions.value(QStringLiteral("labelVersionInfo"))->setText(uuidLayout ? tr("Hardware Version") : tr("Version"));

    const SYSTEM_VIRSION_INFO &r = *m_record;
    using SystemVersion::text;
    m_values.value(QStringLiteral("labelVersionInfo"))->setText(text(r.version));
    static const char *const kNat[] = {QT_TR_NOOP("Disabled"), QT_TR_NOOP("Detecting DNS"), QT_TR_NOOP("Connecting"),
                                       QT_TR_NOOP("Connected")};
    const QString nat = r.natState >= 0 && r.natState < 4 ? tr(kNat[r.natState]) : QString();
    m_values.value(QStringLiteral("labelNatStatus"))->setText(QStringLiteral("%1/%2").arg(text(r.natText), nat));
    const QDate date(r.buildYear, r.buildMonth, r.buildDay);
    if (!uuidLayout) {
        const QDateTime built(date, QTime(r.buildHour, r.buildMinute, r.buildSecond));
        m_values.value(QStringLiteral("labelBuilTimeInfo"))
            ->setText(built.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
        m_values.value(QStringLiteral("labelRunStatusInfo"))
            ->setText(QString::number(SystemVersion::runTimeShown(r.runTime)));
        m_values.value(QStringLiteral("labelRecordChansInfo"))
            ->setText(QString::number(qint64(r.videoChannels) + r.extraVideoChannels));
        m_values.value(QStringLiteral("labelAlarmInChannels"))->setText(QString::number(r.alarmInputs));
        m_values.value(QStringLiteral("labelAlarmOutChannels"))->setText(QString::number(r.alarmOutputs));
        QString cloud;
        if (r.cloudText[0] != 0 && r.cloudIdValid != 0)
            cloud = QString::fromLocal8Bit(r.cloudId, int(qstrnlen(r.cloudId, sizeof r.cloudId)));
        else
            cloud = QString::fromLocal8Bit(target.serialNumber,
                                           int(qstrnlen(target.serialNumber, sizeof target.serialNumber)));
        m_values.value(QStringLiteral("labelCloudID"))->setText(cloud);
        m_qr->hide();
    } else {
        const SystemVersion::UuidRows rows = SystemVersion::uuidRows(
            r, QString::fromUtf8(info.Name, int(qstrnlen(info.Name, sizeof info.Name))),
            qint64(info.AnalogChan) + info.DigitalChan,
            QString::fromLocal8Bit(info.CloudID, int(qstrnlen(info.CloudID, sizeof info.CloudID))));
        m_values.value(QStringLiteral("labelFirmwareVersion_2"))->setText(rows.firmware);
        m_values.value(QStringLiteral("labelDeviceName_2"))->setText(rows.name);
        m_values.value(QStringLiteral("labelModel_2"))->setText(rows.model);
        m_values.value(QStringLiteral("labelTUTKVersion_2"))->setText(rows.version);
        m_values.value(QStringLiteral("labelUUID_2"))->setText(rows.uuid);
        if (rows.uuid.isEmpty())
            m_qr->hide();
        else
            showQr(rows.uuid);
    }
    CConfigPageBase::onUpdateConfig(command, device, channel, record, valid);
}

void CSystemVersion::showQr(const QString &text)
{
    if (!m_encoder)
        m_encoder = std::make_unique<QrEncoder>();
    const QByteArray bytes = text.toLatin1();
    if (!m_encoder->encode(QrEncoder::LevelM, 0, true, -1, bytes.constData(), int(bytes.size()))) {
        m_qr->hide();
        return;
    }
    // Each module 5 x 5 pixels inside a white margin of 5; the last row and column stay white.
    const int n = m_encoder->symbolSize();
    const int side = 5 * n + 11;
    QImage image(side, side, QImage::Format_RGB888);
    image.fill(Qt::white);
    for (int y = 5; y < 5 * n + 5; ++y)
        for (int x = 5; x < 5 * n + 5; ++x)
            if (m_encoder->moduleAt(x / 5 - 1, y / 5 - 1))
                image.setPixelColor(x, y, Qt::black);
    m_qr->setFixedSize(kQrSide, kQrSide);
    m_qr->setPixmap(QPixmap::fromImage(image.scaled(kQrSide, kQrSide, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
    m_qr->show();
}
