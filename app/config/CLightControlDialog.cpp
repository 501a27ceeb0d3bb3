#include "CLightControlDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

#include "LightingPalette.h"
#include "LightingRules.h"
#include "pagekit/FormParts.h"
#include "widgets/CSkin.h"

namespace {
template <class W> W *named(W *w, const char *name)
{
    w->setObjectName(QLatin1String(name));
    return w;
}
} // namespace

CLightControlDialog::CLightControlDialog(int channelIndex, QWidget *parent)
    : CBoxDialog(parent)
    , m_channel(channelIndex)
{
    setObjectName(QStringLiteral("cLightControlDialog"));
    setWindowTitle(tr("Light Control Config"));
    setWindowIcon(QIcon(CSkin::picture(QStringLiteral("/icons/lunvik.png"))));
    resize(629, 429);
    setMaximumWidth(683);
    // The dialog's ground is dark in every skin: its check boxes take the skin's light marks.
    setStyleSheet(QStringLiteral("#cLightControlDialog{border:1px solid rgb(255,255,255);color:rgb(255,255,255);"
                                 "background-color:rgb(50,68,65);}#cLightControlDialog "
                                 "QCheckBox{color:rgb(255,255,255);}#cLightControlDialog "
                                 "QLabel{color:rgb(255,255,255);}#CHANNELNUM{font-size:18px;}"
                                 "#cLightControlDialog QCheckBox::indicator:unchecked{image:url(%1);}"
                                 "#cLightControlDialog QCheckBox::indicator:checked{image:url(%2);}")
                      .arg(CSkin::picture(QStringLiteral("/icons/uncheck_bright.png")),
                           CSkin::picture(QStringLiteral("/icons/check_bright.png"))));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, titleHeight() + 10, 20, 15);
    auto *top = new QHBoxLayout;
    m_system = named(new QDateTimeEdit(this), "dateTimeEdit_system");
    m_system->setCalendarPopup(true);
    m_system->setDisplayFormat(QStringLiteral("yyyy-MM-dd HH:mm"));
    m_unit = named(new QComboBox(this), "comboBox_temp");
    m_unit->addItems({tr("Celsius"), tr("Fahrenheit")});
    top->addWidget(new QLabel(tr("SystemTimeSet："), this));
    top->addWidget(m_system);
    top->addStretch();
    top->addWidget(new QLabel(tr("TempModel："), this));
    top->addWidget(m_unit);
    layout->addLayout(top);

    auto *heading = new QHBoxLayout;
    auto *number = named(new QLabel(QStringLiteral("%1%2").arg(tr("CH")).arg(channelIndex + 1), this), "CHANNELNUM");
    number->setStyleSheet(QLatin1String(LightingPalette::kUnit));
    m_title = named(new QLabel(this), "label_Set");
    heading->addWidget(number);
    heading->addWidget(m_title);
    heading->addStretch();
    layout->addLayout(heading);

    auto *nameRow = new QHBoxLayout;
    m_name = named(new QLineEdit(this), "lineEdit_CName");
    nameRow->addWidget(new QLabel(tr("Control display name："), this));
    nameRow->addWidget(m_name);
    layout->addLayout(nameRow);

    auto *modeRow = new QHBoxLayout;
    m_remote = named(new QCheckBox(tr("RemoteC"), this), "checkBox_remote");
    m_timer = named(new QCheckBox(tr("TimeC"), this), "checkBox_time");
    m_temp = named(new QCheckBox(tr("TempC"), this), "checkBox_temp");
    m_illum = named(new QCheckBox(tr("illC（Multiple choice）"), this), "checkBox_lllumination");
    modeRow->addWidget(new QLabel(tr("Operating mode    ："), this));
    for (QCheckBox *b : {m_remote, m_timer, m_temp, m_illum})
        modeRow->addWidget(b);
    modeRow->addStretch();
    layout->addLayout(modeRow);

    auto *gearRow = new QHBoxLayout;
    gearRow->addWidget(new QLabel(tr("Power gear："), this));
    const char *const gearNames[4] = {"lineEdit_A", "lineEdit_B", "lineEdit_C", "lineEdit_D"};
    for (int g = 0; g < 4; ++g) {
        gearRow->addWidget(new QLabel(QStringLiteral("%1:").arg(QLatin1Char(char('A' + g))), this));
        m_gearEdits[g] = named(new QLineEdit(this), gearNames[g]);
        m_gearEdits[g]->setValidator(new QIntValidator(0, 100, m_gearEdits[g]));
        m_gearEdits[g]->setMaximumWidth(50);
        gearRow->addWidget(m_gearEdits[g]);
        gearRow->addWidget(new QLabel(g < 3 ? tr(" % ；") : tr(" % "), this));
    }
    gearRow->addStretch();
    layout->addLayout(gearRow);

    auto *grid = new QGridLayout;
    m_open = named(new QTimeEdit(QTime(18, 0), this), "timeEdit_Open");
    m_close = named(new QTimeEdit(QTime(6, 0), this), "timeEdit_Close");
    for (QTimeEdit *t : {m_open, m_close})
        t->setDisplayFormat(QStringLiteral("H:mm"));
    m_tempEdit = named(new QLineEdit(QStringLiteral("55"), this), "lineEdit_temp");
    m_tempEdit->setValidator(new QIntValidator(0, 1000, m_tempEdit));
    m_tempUnit = named(new QLabel(QStringLiteral("℃"), this), "label_temp");
    m_illumEdit = named(new QLineEdit(QStringLiteral("1000"), this), "lineEdit_lllumination");
    m_illumEdit->setValidator(new QIntValidator(0, 65535, m_illumEdit));
    m_tempModel = named(new QComboBox(this), "comboBox_tempSet");
    m_illumModel = named(new QComboBox(this), "comboBox_llluminationSet");
    m_tempModel->addItems(Lighting::protectionModels());
    m_illumModel->addItems(Lighting::protectionModels());
    grid->addWidget(new QLabel(tr("Boot time："), this), 0, 0);
    grid->addWidget(m_open, 0, 1, 1, 2);
    grid->addWidget(new QLabel(tr("Protect  temperature："), this), 1, 0);
    grid->addWidget(m_tempEdit, 1, 1);
    grid->addWidget(m_tempUnit, 1, 2);
    grid->addWidget(new QLabel(tr("illSet  ："), this), 2, 0);
    grid->addWidget(m_illumEdit, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("LUX"), this), 2, 2);
    grid->addWidget(new QLabel(tr("ShutDownTIme："), this), 0, 3);
    grid->addWidget(m_close, 0, 4);
    grid->addWidget(new QLabel(tr("Protect  temperature model："), this), 1, 3);
    grid->addWidget(m_tempModel, 1, 4);
    grid->addWidget(new QLabel(tr("illModel："), this), 2, 3);
    grid->addWidget(m_illumModel, 2, 4);
    layout->addLayout(grid);
    layout->addStretch();

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *save = named(new QPushButton(tr("Save"), this), "BtnSet");
    auto *cancel = named(new QPushButton(tr("Cancel"), this), "cancelButton");
    for (QPushButton *b : {save, cancel}) {
        b->setAutoDefault(false);
        b->setMinimumSize(75, 30);
        buttons->addWidget(b);
    }
    m_unit->setMinimumWidth(110);
    // Each value field holds its largest value whole.
    for (const auto &[edit, widest] : {std::pair{m_tempEdit, "1000"}, std::pair{m_illumEdit, "65535"}}) {
        edit->ensurePolished();
        edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QLatin1String(widest)) + 16);
    }
    buttons->addStretch();
    layout->addLayout(buttons);
    // Names for the program's style sheet.
    for (QDateTimeEdit *t : findChildren<QDateTimeEdit *>())
        FormParts::setStyleName(t, QStringLiteral("TIMEEDIT"));
    FormParts::setStyleName(save, QStringLiteral("NormalControlButton"));
    FormParts::setStyleName(cancel, QStringLiteral("NormalControlButton"));

    connect(m_remote, &QCheckBox::clicked, this, &CLightControlDialog::checkBtnRemoteClicked);
    connect(m_timer, &QCheckBox::clicked, this, &CLightControlDialog::checkBtnTimeClicked);
    connect(m_temp, &QCheckBox::clicked, this, &CLightControlDialog::checkBtnTempClicked);
    connect(m_illum, &QCheckBox::clicked, this, &CLightControlDialog::checkBtnLlluminationClicked);
    connect(m_name, &QLineEdit::textChanged, this, &CLightControlDialog::OnControlNameChange);
    connect(m_unit, qOverload<int>(&QComboBox::currentIndexChanged), this, &CLightControlDialog::tempModeChanged);
    connect(m_tempModel, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CLightControlDialog::tempControlModelChange);
    connect(m_illumModel, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CLightControlDialog::lightControlModelChange);
    connect(save, &QPushButton::clicked, this, &CLightControlDialog::setBtnClicked);
    connect(cancel, &QPushButton::clicked, this, &CLightControlDialog::reject);
}

void CLightControlDialog::setUnitLabel(bool fahrenheit)
{
    m_tempUnit->setText(fahrenheit ? tr("F") : tr("C"));
}

void CLightControlDialog::initLightSet(const Zabrel_EBM_Cfg &cfg)
{
    m_record = cfg;
    const int32_t gears[4] = {cfg.gearA, cfg.gearB, cfg.gearC, cfg.gearD};
    std::copy(gears, gears + 4, m_gears);
    setPower();
    const Lighting::Mode mode = Lighting::decodeMode(cfg.mode);
    m_remote->setChecked(cfg.mode % 2 != 0);
    m_timer->setChecked(cfg.mode % 2 == 0);
    m_illum->setChecked(!mode.abnormal && mode.illumination);
    m_temp->setChecked(!mode.abnormal && mode.temperature);
    m_system->setDateTime(m_controllerTime.isValid() ? m_controllerTime : QDateTime::currentDateTime());
    m_offset = QDateTime::currentDateTime().secsTo(m_system->dateTime());
    m_open->setTime(QTime(cfg.bootHour, cfg.bootMinute));
    m_close->setTime(QTime(cfg.shutdownHour, cfg.shutdownMinute));
    m_illumEdit->setText(QString::number(cfg.illumThreshold));
    // Setting the unit here converts nothing: the field shows the record's value in that unit.
    const bool fahrenheit = cfg.mode >= 16 && cfg.mode != 255;
    m_loading = true;
    m_unit->setCurrentIndex(fahrenheit ? 1 : 0);
    m_loading = false;
    m_tempEdit->setText(QString::number(fahrenheit ? Lighting::toFahrenheit(cfg.tempThreshold) : cfg.tempThreshold));
    setUnitLabel(fahrenheit);
    m_tempModel->setCurrentIndex(std::clamp<int32_t>(cfg.tempModel, 0, 3));
    m_illumModel->setCurrentIndex(std::clamp<int32_t>(cfg.illumModel, 0, 3));
}

void CLightControlDialog::setPower()
{
    for (int g = 0; g < 4; ++g)
        m_gearEdits[g]->setText(QString::number(m_gears[g]));
    const QString name = Lighting::channelName(m_record);
    m_name->setText(name.isEmpty() ? m_fallbackName : name);
}

void CLightControlDialog::getPower()
{
    for (int g = 0; g < 4; ++g)
        m_gears[g] = m_gearEdits[g]->text().toInt();
}

void CLightControlDialog::checkBtnRemoteClicked()
{
    m_timer->setChecked(!m_remote->isChecked());
}

void CLightControlDialog::checkBtnTimeClicked()
{
    m_remote->setChecked(!m_timer->isChecked());
}

void CLightControlDialog::checkBtnTempClicked()
{
    if (m_temp->isChecked() && m_illum->isChecked())
        m_illum->setChecked(false);
}

void CLightControlDialog::checkBtnLlluminationClicked()
{
    if (m_temp->isChecked() && m_illum->isChecked())
        m_temp->setChecked(false);
}

void CLightControlDialog::OnControlNameChange()
{
    m_title->setText(m_name->text() + tr("parameter settings"));
}

void CLightControlDialog::tempModeChanged(int index)
{
    if (m_loading || index < 0)
        return;
    const int v = m_tempEdit->text().toInt();
    m_tempEdit->setText(QString::number(index == 1 ? Lighting::toFahrenheit(v) : Lighting::toCelsius(v)));
    setUnitLabel(index == 1);
}

void CLightControlDialog::tempControlModelChange(int index)
{
    if (index >= 0)
        m_record.tempModel = index;
}

void CLightControlDialog::lightControlModelChange(int index)
{
    if (index >= 0)
        m_record.illumModel = index;
}

void CLightControlDialog::setBtnClicked()
{
    getPower();
    int32_t mode = m_timer->isChecked() ? Lighting::Timer : Lighting::Remote;
    if (m_temp->isChecked())
        mode += Lighting::Temperature;
    else if (m_illum->isChecked())
        mode += Lighting::Illumination;
    const int v = m_tempEdit->text().toInt();
    if (m_unit->currentIndex() == 1) {
        mode += Lighting::Fahrenheit;
        m_record.tempThreshold = Lighting::toCelsius(v);
    } else {
        m_record.tempThreshold = v;
    }
    m_record.illumThreshold = m_illumEdit->text().toInt();
    m_record.mode = mode;
    m_record.gearA = m_gears[0], m_record.gearB = m_gears[1], m_record.gearC = m_gears[2], m_record.gearD = m_gears[3];
    Lighting::setChannelName(m_record, m_name->text());
    m_record.shutdownHour = int8_t(m_close->time().hour());
    m_record.shutdownMinute = int8_t(m_close->time().minute());
    m_record.bootHour = int8_t(m_open->time().hour());
    m_record.bootMinute = int8_t(m_open->time().minute());
    m_controllerTime = m_system->dateTime();
    m_offset = QDateTime::currentDateTime().secsTo(m_controllerTime);
    accept();
}
