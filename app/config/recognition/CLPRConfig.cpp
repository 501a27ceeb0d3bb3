#include "CLPRConfig.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <cstring>

#include "CDetectAreaEditor.h"
#include "PlatePrefixTable.h"
#include "pagekit/FormParts.h"
#include "widgets/FancyMessageBox.h"

namespace {
constexpr int kPictureWidth = 540;
} // namespace

CLPRConfig::CLPRConfig(QWidget *parent)
    : CBoxDialog(parent)
    , m_table(std::make_unique<PlatePrefixTable>())
{
    std::memset(&m_block, 0, sizeof m_block);
    setWindowTitle(tr("Plate Area and Config"));
    resize(784, 564);
    auto *outer = new QGridLayout(this);
    outer->setObjectName(QStringLiteral("gridLayout_4"));
    outer->setSpacing(10);
    outer->setContentsMargins(20, 40, 20, 20);
    auto *top = new QGridLayout;
    top->setObjectName(QStringLiteral("gridLayout_3"));
    m_editor = new CDetectAreaEditor(this);
    m_editor->setObjectName(QStringLiteral("labelPicture"));
    m_editor->setFixedSize(kPictureWidth, 360);
    top->addWidget(m_editor, 0, 0, Qt::AlignTop);
    top->addWidget(buildSettings(), 0, 1);
    outer->addLayout(top, 0, 0);
    outer->addItem(new QSpacerItem(20, 7, QSizePolicy::Minimum, QSizePolicy::Fixed), 1, 0);

    auto *buttons = new QGridLayout;
    buttons->setObjectName(QStringLiteral("gridLayout"));
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 0);
    auto button = [this](const char *name, const QString &text) {
        auto *b = new QToolButton(this);
        b->setObjectName(QLatin1String(name));
        b->setText(text);
        FormParts::setStyleName(b, QStringLiteral("NormalControlButton"));
        b->setFixedSize(80, 35);
        return b;
    };
    m_ok = button("toolButtonOK", tr("OK"));
    m_cancel = button("toolButtonCancel", tr("Cancel"));
    buttons->addWidget(m_ok, 0, 1);
    buttons->addWidget(m_cancel, 0, 2);
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 3);
    outer->addLayout(buttons, 2, 0);

    for (int row = 0; row < PlatePrefixTable::kCityRowCount; ++row)
        m_province->addItem(m_table->provinceText(row), row);
    m_province->setCurrentIndex(-1);
    connect(m_province, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CLPRConfig::onCurrentProvinecNameChanged);
    connect(m_city, qOverload<int>(&QComboBox::currentIndexChanged), this, &CLPRConfig::onCurrentCityNameChanged);
    connect(m_editor, &CDetectAreaEditor::areaDragged, this, [this](const DetectAreaRect &a) { m_block.area = a; });
    connect(m_ok, &QToolButton::clicked, this, &CLPRConfig::onOK);
    connect(m_cancel, &QToolButton::clicked, this, &CLPRConfig::onCancel);
    fillWidgets();
    finishForm(QStringLiteral("CLPRConfig"));
}

CLPRConfig::~CLPRConfig() = default;

QWidget *CLPRConfig::buildSettings()
{
    auto *column = new QWidget(this);
    auto *grid = new QGridLayout(column);
    grid->setObjectName(QStringLiteral("gridLayout_2"));
    grid->setContentsMargins(0, 0, 0, 0);
    int row = 0;
    auto caption = [&](const char *name, const QString &text) {
        auto *l = new QLabel(text, column);
        l->setObjectName(QLatin1String(name));
        l->setFixedSize(160, 25);
        grid->addWidget(l, row++, 0);
        return l;
    };
    auto field = [&](auto *w, const char *name) {
        w->setObjectName(QLatin1String(name));
        w->setFixedSize(160, 25);
        grid->addWidget(w, row++, 0);
        return w;
    };
    caption("labelProvince", tr("Province Name"));
    m_province = field(new QComboBox(column), "comboBoxProvinceName");
    caption("label_2", tr("City Name"));
    m_city = field(new QComboBox(column), "comboBoxCityName");
    caption("labelLicensePlatePrefix", tr("License plate prefix"));
    m_prefix = caption("labellabelLicensePlatePrefixShow", QString());
    caption("label", tr("Max Width"));
    m_maxWidth = field(new QLineEdit(column), "lineEditMaxWidth");
    caption("label_3", tr("Min Width"));
    m_minWidth = field(new QLineEdit(column), "lineEditMinWidth");
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), row, 0);
    return column;
}

int CLPRConfig::setLprInfo(const LprRecognitionBlock *block, const QString &picture)
{
    if (block) {
        m_block = *block;
        m_editor->setArea(m_block.area);
    }
    m_picture = picture;
    if (isVisible())
        showPicture();
    return 1;
}

int CLPRConfig::getLprInfo(LprRecognitionBlock *out) const
{
    if (out)
        *out = m_block;
    return 1;
}

void CLPRConfig::fillWidgets()
{
    m_maxWidth->setText(QString::number(m_block.maxPlateWidth));
    m_minWidth->setText(QString::number(m_block.minPlateWidth));
    m_province->setCurrentIndex(m_province->findData(m_block.province)); // refills the cities
    m_city->setCurrentIndex(m_city->findData(m_block.cityLetter));
    showPrefix();
    m_editor->setArea(m_block.area);
}

void CLPRConfig::showPicture()
{
    if (m_picture.isEmpty())
        return;
    m_editor->setFixedWidth(kPictureWidth);
    m_editor->showPicture(m_picture);
    adjustSize();
}

void CLPRConfig::loadOnShow()
{
    fillWidgets();
    m_opened = m_block.area;
    showPicture();
}

void CLPRConfig::onCurrentProvinecNameChanged(int index)
{
    m_city->clear();
    const PlateProvinceEntry *entry = index >= 0 ? m_table->entry(m_province->itemData(index).toInt()) : nullptr;
    if (entry) {
        for (int i = 0; i < entry->cityCount; ++i)
            m_city->addItem(m_table->cityText(entry->row, i), entry->cities[i].letterPosition);
        m_city->setCurrentIndex(m_city->count() > 0 ? 0 : -1);
    }
    showPrefix();
}

void CLPRConfig::onCurrentCityNameChanged(int)
{
    showPrefix();
}

// The chosen prefix; where nothing is chosen, the camera's value stands.
void CLPRConfig::showPrefix()
{
    const int row = m_province->currentIndex() >= 0 ? m_province->currentData().toInt() : m_block.province;
    const int letter = m_city->currentIndex() >= 0 ? m_city->currentData().toInt() : m_block.cityLetter;
    m_prefix->setText(m_table->prefixText(row, letter));
}

bool CLPRConfig::onSaveConfig()
{
    if (!LprRecognition::parseWidths(m_maxWidth->text(), m_minWidth->text(), m_block.maxPlateWidth,
                                     m_block.minPlateWidth)) {
        FancyMessageBox::showToast(tr("MaxWidth or MinWidth error."));
        return false;
    }
    if (m_province->currentIndex() >= 0)
        m_block.province = m_province->currentData().toInt();
    if (m_city->currentIndex() >= 0)
        m_block.cityLetter = m_city->currentData().toInt();
    return true;
}

void CLPRConfig::onOK()
{
    if (onSaveConfig())
        accept();
}

void CLPRConfig::onCancel()
{
    m_block.area = m_opened;
    m_editor->setArea(m_opened);
    reject();
}
