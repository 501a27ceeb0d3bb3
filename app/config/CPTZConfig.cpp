#include "CPTZConfig.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "CSerialLineFields.h"
#include "pagekit/ConfigCommandTable.h"
#include "pagekit/ConfigFieldRules.h"
#include "pagekit/ConfigPageButtons.h"
#include "pagekit/CurrentConfigTarget.h"

CPTZConfig::CPTZConfig(QWidget *parent)
    : CConfigPageBase(parent)
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CPTZConfig"));
    setWindowTitle(QStringLiteral("CPTZConfig"));
    void *record = nullptr;
    initConfigBuffer(DeviceConfig_Ptz, &record, int(sizeof(PTZ_CONFIG_INFO)));
    m_record = static_cast<PTZ_CONFIG_INFO *>(record);
    resize(739, 398);

    auto *grid = new QGridLayout(this);
    grid->setSpacing(6);
    grid->setVerticalSpacing(15);
    grid->setContentsMargins(40, 40, 40, 40);
    const auto caption = [this, grid](const char *name, const QString &text, int row) {
        auto *l = new QLabel(text, this);
        l->setObjectName(QLatin1String(name));
        grid->addWidget(l, row, 0);
    };
    caption("labelProtocol", tr("Protocol"), 0);
    m_protocol = new QComboBox(this);
    m_protocol->setObjectName(QStringLiteral("comboBoxProtocol"));
    grid->addWidget(m_protocol, 0, 1);
    caption("labelAddress", tr("Address"), 1);
    m_address = new QLineEdit(this);
    m_address->setObjectName(QStringLiteral("lineEditAddress"));
    m_address->setMaxLength(4);
    m_address->setContextMenuPolicy(Qt::NoContextMenu);
    grid->addWidget(m_address, 1, 1);
    m_line = new CSerialLineFields(this, grid, 2, "CPTZConfig", QT_TR_NOOP("Baud Rate"), 0);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(6, 1);

    const ConfigPageButtons buttons = ConfigPageButtons::create(this, "CPTZConfig", "NormalControlButton");
    m_apply = buttons.apply;
    m_ok = buttons.ok;
    m_cancel = buttons.cancel;
    grid->addLayout(buttons.row(), 7, 0, 1, 3);
    buttons.connectTo(this);

    connect(m_address, &QLineEdit::textChanged, this, &CPTZConfig::onAddressChanged);
}

CPTZConfig::~CPTZConfig()
{
    delete m_line;
}

void CPTZConfig::onUpdateConfig(int command, long device, int channel, char *record, int valid)
{
    if (!isCurrentAnswer(command, device, channel))
        return;
    const PtzChannelEntry *entry = SerialLine::ptzEntry(*m_record, channel);
    enableChildWidgets(valid != 0 && entry, m_cancel);
    const QStringList protocols = SerialLine::ptzProtocols(*m_record);
    m_protocol->clear();
    m_protocol->addItems(protocols);
    if (entry) {
        m_protocol->setCurrentIndex(SerialLine::ptzProtocolPosition(protocols, ConfigField::text(entry->protocol)));
        m_address->setText(QString::number(entry->address));
        m_line->show(entry->line);
    } else {
        m_protocol->setCurrentIndex(-1);
        m_address->clear();
    }
    CConfigPageBase::onUpdateConfig(command, device, channel, record, valid);
}

void CPTZConfig::onAddressChanged(const QString &text)
{
    const QString bounded = SerialLine::boundedAddressText(text);
    if (bounded != text)
        m_address->setText(bounded);
}

void CPTZConfig::onSaveConfig()
{
    PtzChannelEntry *entry = SerialLine::ptzEntry(*m_record, CurrentConfigTarget::instance().channel);
    if (!entry)
        return; // nothing of this binding is in the record
    if (m_protocol->currentIndex() >= 0)
        ConfigField::setText(entry->protocol, m_protocol->currentText());
    bool ok = false;
    const int address = m_address->text().toInt(&ok);
    if (ok)
        entry->address = address; // text that is no number keeps the device's address
    m_line->write(entry->line);
    CConfigPageBase::onSaveConfig();
}

void CPTZConfig::onApply()
{
    onSaveConfig();
}

void CPTZConfig::onOK()
{
    onSaveConfig();
    emit returnToMainPanel();
}
