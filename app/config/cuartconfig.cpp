/*
 * Edits the serial port record of a device: its function name and its line settings. The
 * constructor registers the record with the base page and builds the form; an accepted answer
 * fills the widgets from the record, and a save writes the widgets back before the base passes the
 * record on. Apply saves and stays, OK saves and leaves.
 */
#include "cuartconfig.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>

#include "CSerialLineFields.h"
#include "pagekit/ConfigCommandTable.h"
#include "pagekit/ConfigFieldRules.h"
#include "pagekit/ConfigPageButtons.h"
#include "pagekit/CurrentConfigTarget.h"

cuartconfig::cuartconfig(QWidget *parent)
    : CConfigPageBase(parent)
{
    setObjectName(QStringLiteral("cuartconfig"));
    setWindowTitle(QStringLiteral("cuartconfig"));
    void *record = nullptr;
    initConfigBuffer(DeviceConfig_Uart, &record, int(sizeof(UART_CONFIG_INFO)));
    m_record = static_cast<UART_CONFIG_INFO *>(record);
    resize(638, 465);

    auto *grid = new QGridLayout(this);
    grid->setSpacing(6);
    grid->setContentsMargins(11, 11, 11, 11);
    auto *caption = new QLabel(tr("Function"), this);
    caption->setObjectName(QStringLiteral("labelFunction"));
    grid->addWidget(caption, 0, 0);
    m_function = new QComboBox(this);
    m_function->setObjectName(QStringLiteral("comboBoxFunction"));
    m_function->setFixedWidth(100);
    for (const char *f : SerialLine::kUartFunctions)
        m_function->addItem(tr(f));
    grid->addWidget(m_function, 0, 1);
    m_line = new CSerialLineFields(this, grid, 1, "cuartconfig", QT_TR_NOOP("Baudrate"), 100);
    grid->setColumnStretch(2, 1);
    // Row 5 takes the spare height, which keeps the fields at the top and the buttons in row 6 at
    // the bottom.
    grid->setRowStretch(5, 1);

    const ConfigPageButtons buttons = ConfigPageButtons::create(this, "cuartconfig", "CommonToolButton");
    m_apply = buttons.apply;
    m_ok = buttons.ok;
    m_cancel = buttons.cancel;
    grid->addLayout(buttons.row(), 6, 0, 1, 3);
    buttons.connectTo(this);
}

cuartconfig::~cuartconfig()
{
    // The page owns the fields object through this pointer and frees it itself.
    delete m_line;
}

void cuartconfig::onUpdateConfig(int command, long device, int channel, char *record, int valid)
{
    if (!isCurrentAnswer(command, device, channel))
        return;
    enableChildWidgets(valid != 0, m_cancel);
    m_line->show(m_record->line);
    // findText gives -1 for a name not in the list, which clears the selection and lets
    // onSaveConfig keep the record's text.
    m_function->setCurrentIndex(m_function->findText(ConfigField::text(m_record->function), Qt::MatchExactly));
    CConfigPageBase::onUpdateConfig(command, device, channel, record, valid);
}

void cuartconfig::onSaveConfig()
{
    // A function name the list does not offer stays as the device sent it.
    if (m_function->currentIndex() >= 0)
        ConfigField::setText(m_record->function, m_function->currentText());
    m_line->write(m_record->line);
    CConfigPageBase::onSaveConfig();
}

void cuartconfig::onApply()
{
    onSaveConfig();
}

void cuartconfig::onOK()
{
    onSaveConfig();
    emit returnToMainPanel();
}
