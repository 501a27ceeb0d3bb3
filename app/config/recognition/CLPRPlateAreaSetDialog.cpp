#include "CLPRPlateAreaSetDialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <cstring>

#include "config/recognition/CLabelPlateArea.h"
#include "config/recognition/CLprFunctionClient.h"
#include "config/recognition/LprRecordRules.h"
#include "config/recognition/PlatePrefixTable.h"
#include "widgets/CCheckCombox.h"
#include "widgets/FancyMessageBox.h"

namespace {
const char kContext[] = "CLPRPlateAreaSetDialog";
const char *const kPlateTypes[] = {QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Plate Unknown"),
                                   QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Plate Blue"),
                                   QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Plate Black"),
                                   QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Plate Yellow"),
                                   QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Plate Yellow2"),
                                   QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Plate Police"),
                                   QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Plate Army Police"),
                                   QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Plate Individuality"),
                                   QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Plate Army"),
                                   QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Plate Army2")};
const char *const kBrands[] = {QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Unknown"),
                               QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Toyota"),
                               QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Volkswagen"),
                               QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Honda"),
                               QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Peugeot"),
                               QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Hyundai"),
                               QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Buick"),
                               QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Audi"),
                               QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Kia"),
                               QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Jeep"),
                               QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Tord"),
                               QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Benz"),
                               QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "BMW"),
                               QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Mazda"),
                               QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Suzuki"),
                               QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Citroen"),
                               QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Nissan"),
                               QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Mitsubishi"),
                               QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Lexus"),
                               QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Chevrolet"),
                               QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Volvo"),
                               QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Fiat"),
                               QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "BYD"),
                               QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Chery")};
const char *const kSizes[] = {QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Car"),
                              QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Minibus")};
const char *const kColours[] = {
    QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Bule"), QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Yellow"),
    QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "White"), QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Black"),
    QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Other")};

template <size_t N> CCheckCombox *checkList(QWidget *parent, const char *name, const char *const (&items)[N])
{
    auto *list = new CCheckCombox(parent);
    list->setObjectName(QLatin1String(name));
    for (size_t i = 0; i < N; ++i)
        list->addCheckItem(QCoreApplication::translate(kContext, items[i]), false, int(i), 0);
    return list;
}

int comboItemData(const QComboBox *list)
{
    return list->currentIndex() < 0 ? 0 : list->currentData().toInt();
}

void selectComboItemByData(QComboBox *list, int value)
{
    const int index = list->findData(value);
    if (index >= 0)
        list->setCurrentIndex(index);
}
} // namespace

CLPRPlateAreaSetDialog::CLPRPlateAreaSetDialog(QWidget *parent)
    : CBoxDialog(parent)
    , m_table(std::make_unique<PlatePrefixTable>())
    , m_record(LprRecord::kPlateCheckSize, '\0')
{
    resize(940, 500);
    setMinimumSize(750, 500);
    setMaximumSize(940, 550);
    setWindowTitle(tr("Plate Area and Config"));

    auto *top = new QGridLayout(this);
    top->setSpacing(10);
    top->setContentsMargins(0, 50, 0, 10);
    m_picture = new CLabelPlateArea(this);
    m_picture->setFixedSize(640, 360);
    m_picture->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    top->addWidget(m_picture, 0, 0);
    top->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 0);

    auto *settings = new QGridLayout;
    settings->setSpacing(10);
    const auto caption = [this, settings](int row, const char *name, const QString &text) {
        auto *label = new QLabel(text, this);
        label->setObjectName(QLatin1String(name));
        settings->addWidget(label, row, 0);
        return label;
    };
    caption(1, "labelProvince", tr("Province Name"));
    m_province = new QComboBox(this);
    m_province->setObjectName(QStringLiteral("comboBoxProvinceName"));
    settings->addWidget(m_province, 1, 1);
    caption(2, "label_2", tr("City Name"));
    m_city = new QComboBox(this);
    m_city->setObjectName(QStringLiteral("comboBoxCityName"));
    settings->addWidget(m_city, 2, 1);
    caption(3, "labelLicensePlatePrefix", tr("License plate prefix"));
    m_prefix = new QLabel(this);
    m_prefix->setObjectName(QStringLiteral("labellabelLicensePlatePrefixShow"));
    settings->addWidget(m_prefix, 3, 1);
    caption(4, "labelPlateType", tr("Plate Type"));
    m_plateTypes = checkList(this, "comboBoxPlateType", kPlateTypes);
    settings->addWidget(m_plateTypes, 4, 1);
    caption(6, "labelVehicleBrondType", tr("Vehicle Brond Type"));
    m_brands = checkList(this, "comboBoxVehicleBrondType", kBrands);
    m_brands->setFixedWidth(120);
    settings->addWidget(m_brands, 6, 1);
    caption(7, "labelVehicleSizeType", tr("Vehicle Size Type"));
    m_sizes = checkList(this, "comboBoxVehicleSizeType", kSizes);
    m_sizes->setFixedWidth(120);
    settings->addWidget(m_sizes, 7, 1);
    caption(8, "labelVehicleColorType", tr("Vehicle Color Type"));
    m_colours = checkList(this, "comboBoxVehicleColorType", kColours);
    settings->addWidget(m_colours, 8, 1);
    caption(9, "label", tr("Max Width"));
    m_maxWidth = new QLineEdit(QStringLiteral("%1").arg(160), this);
    m_maxWidth->setObjectName(QStringLiteral("lineEditMaxWidth"));
    m_maxWidth->setFixedWidth(120);
    m_maxWidth->setValidator(new QIntValidator(0, 250, m_maxWidth));
    settings->addWidget(m_maxWidth, 9, 1);
    caption(10, "label_3", tr("Min Width"));
    m_minWidth = new QLineEdit(QStringLiteral("%1").arg(100), this);
    m_minWidth->setObjectName(QStringLiteral("lineEditMinWidth"));
    m_minWidth->setValidator(new QIntValidator(0, 250, m_minWidth));
    settings->addWidget(m_minWidth, 10, 1);
    settings->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 11, 0);
    top->addLayout(settings, 0, 1, 2, 1);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(15);
    buttons->addStretch(1);
    const auto button = [this, buttons](const char *name, const QString &text) {
        auto *b = new QToolButton(this);
        b->setObjectName(QLatin1String(name));
        b->setText(text);
        b->setFixedSize(75, 25);
        buttons->addWidget(b);
        return b;
    };
    m_ok = button("toolButtonOK", tr("OK"));
    m_cancel = button("toolButtonCancel", tr("Cancel"));
    buttons->addStretch(1);
    top->addLayout(buttons, 2, 0, 1, 2);

    for (int row = 0; row < PlatePrefixTable::kCityRowCount; ++row)
        m_province->addItem(m_table->provinceText(row), row);
    m_province->setCurrentIndex(-1);
    connect(m_province, &QComboBox::currentIndexChanged, this, &CLPRPlateAreaSetDialog::onCurrentProvinecNameChanged);
    connect(m_city, &QComboBox::currentIndexChanged, this, &CLPRPlateAreaSetDialog::onCurrentCityNameChanged);
    m_province->setCurrentIndex(0);

    connect(m_ok, &QToolButton::clicked, this, &CLPRPlateAreaSetDialog::onOK);
    connect(m_cancel, &QToolButton::clicked, this, &CLPRPlateAreaSetDialog::onCancel);
    connect(m_minWidth, &QLineEdit::textChanged, this, &CLPRPlateAreaSetDialog::onMinPlateCodeWidthChanged);
    connect(m_maxWidth, &QLineEdit::textChanged, this, &CLPRPlateAreaSetDialog::onMaxPlateCodeWidthChanged);
    connect(this, &CLPRPlateAreaSetDialog::setMaxOrMinPlateSize, m_picture, &CLabelPlateArea::onSetMaxOrMinPlateSize);
    connect(CLprFunctionClient::instance(), &CLprFunctionClient::answered, this, &CLPRPlateAreaSetDialog::onAnswer);
    finishForm(QStringLiteral("CLPRPlateAreaSetDialog"));
}

CLPRPlateAreaSetDialog::~CLPRPlateAreaSetDialog() = default;

void CLPRPlateAreaSetDialog::setDeviceChannel(long deviceId, int channel)
{
    m_device = deviceId;
    m_channel = channel;
}

int CLPRPlateAreaSetDialog::setCapturePicture(const PlateRecognitionBlock *block, const QString &picturePath)
{
    if (block)
        m_block = *block;
    m_picturePath = picturePath;
    return 1;
}

uint32_t CLPRPlateAreaSetDialog::checkMaskFromCombo(const CCheckCombox *list)
{
    uint32_t mask = 0;
    for (int i = 0; i < list->count(); ++i) {
        const int bit = list->itemData(i, Qt::UserRole).toString().section(QLatin1Char(':'), 0, 0).toInt();
        if (list->isItemChecked(i) && bit >= 0 && bit < 32)
            mask |= 1u << bit;
    }
    return mask;
}

void CLPRPlateAreaSetDialog::checkComboFromMask(CCheckCombox *list, uint32_t mask)
{
    for (int i = 0; i < list->count(); ++i) {
        const int bit = list->itemData(i, Qt::UserRole).toString().section(QLatin1Char(':'), 0, 0).toInt();
        list->setItemChecked(i, bit >= 0 && bit < 32 && (mask >> bit) & 1u);
    }
}

void CLPRPlateAreaSetDialog::loadOnShow()
{
    m_read = CLprFunctionClient::instance()->get(m_device, m_channel, LPRAreaSetConfig, LprRecord::kPlateCheckSize);
}

void CLPRPlateAreaSetDialog::onAnswer(quint64 ticket, int result, const QByteArray &record)
{
    if (ticket == m_read && ticket != 0) {
        m_read = 0;
        if (result < 1 || record.size() != LprRecord::kPlateCheckSize) {
            FancyMessageBox::showToast(tr("Get Area Set Config Failed"));
            return;
        }
        FancyMessageBox::showToast(tr("Get Area Set Config Success"));
        m_record = record;
        m_haveRecord = true;
        std::memcpy(&m_block, m_record.constData() + LprRecord::kRecognitionOffset, sizeof m_block);
        fillForm();
        // The line lies flat across the area.
        m_block.line[0] = m_block.area[0];
        m_block.line[2] = m_block.area[0] + m_block.area[2];
        m_block.line[1] = m_block.line[3];
        m_picture->setPlateArea(&m_block, m_picturePath);
    } else if (ticket == m_write && ticket != 0) {
        m_write = 0;
        if (result < 1) {
            FancyMessageBox::showToast(tr("Set Area Set Config Failed"));
            return;
        }
        FancyMessageBox::showToast(tr("Set Area Set Config Success"));
        accept();
    }
}

void CLPRPlateAreaSetDialog::fillForm()
{
    m_minWidth->setText(QStringLiteral("%1").arg(m_block.minWidth));
    m_maxWidth->setText(QStringLiteral("%1").arg(m_block.maxWidth));
    selectComboItemByData(m_province, m_block.province);
    selectComboItemByData(m_city, m_block.city);
    checkComboFromMask(m_plateTypes, m_block.plateTypes);
    checkComboFromMask(m_brands, m_block.vehicleBrands);
    checkComboFromMask(m_sizes, m_block.vehicleSizes);
    checkComboFromMask(m_colours, m_block.vehicleColours);
}

void CLPRPlateAreaSetDialog::onCurrentProvinecNameChanged(int index)
{
    const int row = index < 0 ? 0 : m_province->itemData(index).toInt();
    m_city->clear();
    const PlateProvinceEntry *entry = m_table->entry(row);
    if (!entry)
        return;
    for (int i = 0; i < entry->cityCount; ++i)
        m_city->addItem(m_table->cityText(row, i), entry->cities[i].letterPosition);
}

void CLPRPlateAreaSetDialog::onCurrentCityNameChanged(int index)
{
    if (m_province->currentIndex() < 0 || index < 0)
        return;
    m_prefix->setText(m_table->prefixText(m_province->currentData().toInt(), m_city->itemData(index).toInt()));
}

bool CLPRPlateAreaSetDialog::collectSettings()
{
    const int maxWidth = LprRecordRules::number(m_maxWidth->text());
    const int minWidth = LprRecordRules::number(m_minWidth->text());
    if (maxWidth < 50 || maxWidth > 250 || minWidth < 50 || minWidth > 250 || minWidth >= maxWidth) {
        FancyMessageBox::showToast(tr("MaxWidth or MinWidth error."));
        return false;
    }
    m_block.maxWidth = maxWidth;
    m_block.minWidth = minWidth;
    m_block.province = comboItemData(m_province);
    m_block.city = comboItemData(m_city);
    m_block.plateTypes = uint8_t(checkMaskFromCombo(m_plateTypes) & 0xffu);
    m_block.vehicleBrands = checkMaskFromCombo(m_brands);
    m_block.vehicleSizes = uint8_t(checkMaskFromCombo(m_sizes));
    m_block.vehicleColours = uint8_t(checkMaskFromCombo(m_colours));
    m_picture->getPlateArea(&m_block);
    return true;
}

void CLPRPlateAreaSetDialog::onOK()
{
    // Without a record read from the camera a write would replace every byte outside the
    // recognition block with zeros.
    if (!m_haveRecord) {
        FancyMessageBox::showToast(tr("Get Area Set Config Failed"));
        return;
    }
    if (!collectSettings())
        return;
    std::memcpy(m_record.data() + LprRecord::kRecognitionOffset, &m_block, sizeof m_block);
    m_write = CLprFunctionClient::instance()->set(m_device, m_channel, LPRAreaSetConfig, m_record.constData(),
                                                  int(m_record.size()));
}

void CLPRPlateAreaSetDialog::onCancel()
{
    reject();
}

void CLPRPlateAreaSetDialog::onMaxPlateCodeWidthChanged(const QString &text)
{
    emit setMaxOrMinPlateSize(LprRecordRules::number(text), LprRecordRules::number(m_minWidth->text()));
}

void CLPRPlateAreaSetDialog::onMinPlateCodeWidthChanged(const QString &text)
{
    emit setMaxOrMinPlateSize(LprRecordRules::number(m_maxWidth->text()), LprRecordRules::number(text));
}
