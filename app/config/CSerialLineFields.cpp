#include "CSerialLineFields.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>

namespace {
const char *const kParities[] = {
    QT_TRANSLATE_NOOP("cuartconfig", "None"),  QT_TRANSLATE_NOOP("cuartconfig", "Odd"),
    QT_TRANSLATE_NOOP("cuartconfig", "Even"),  QT_TRANSLATE_NOOP("cuartconfig", "Mark"),
    QT_TRANSLATE_NOOP("cuartconfig", "Space"),
};
// The PTZ page shows the same fields in its own context.
[[maybe_unused]] const char *const kPtzTexts[] = {
    QT_TRANSLATE_NOOP("CPTZConfig", "None"),      QT_TRANSLATE_NOOP("CPTZConfig", "Odd"),
    QT_TRANSLATE_NOOP("CPTZConfig", "Even"),      QT_TRANSLATE_NOOP("CPTZConfig", "Mark"),
    QT_TRANSLATE_NOOP("CPTZConfig", "Space"),     QT_TRANSLATE_NOOP("CPTZConfig", "Data Bits"),
    QT_TRANSLATE_NOOP("CPTZConfig", "Stop Bits"), QT_TRANSLATE_NOOP("CPTZConfig", "Parity"),
};
} // namespace

CSerialLineFields::CSerialLineFields(QWidget *page, QGridLayout *grid, int firstRow, const char *context,
                                     const char *baudCaption, int listWidth)
{
    const auto tr = [context](const char *text) { return QCoreApplication::translate(context, text); };
    const struct
    {
        const char *caption;
        QComboBox **combo;
        const char *name;
    } rows[] = {
        {baudCaption, &m_baud, "comboBoxBaudRate"},
        {QT_TRANSLATE_NOOP("cuartconfig", "Data Bits"), &m_dataBits, "comboBoxDataBits"},
        {QT_TRANSLATE_NOOP("cuartconfig", "Stop Bits"), &m_stopBits, "comboBoxStopBits"},
        {QT_TRANSLATE_NOOP("cuartconfig", "Parity"), &m_parity, "comboBoxPartity"},
    };
    int row = firstRow;
    for (const auto &r : rows) {
        auto *caption = new QLabel(tr(r.caption), page);
        caption->setObjectName(QStringLiteral("label_") + QLatin1String(r.name));
        grid->addWidget(caption, row, 0);
        auto *combo = new QComboBox(page);
        combo->setObjectName(QLatin1String(r.name));
        if (listWidth > 0)
            combo->setFixedWidth(listWidth);
        grid->addWidget(combo, row, 1);
        *r.combo = combo;
        ++row;
    }
    for (int rate : SerialLine::kBaudRates)
        m_baud->addItem(QString::number(rate));
    m_dataBits->addItems({QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8")});
    m_stopBits->addItems({QStringLiteral("1"), QStringLiteral("2")});
    for (const char *p : kParities)
        m_parity->addItem(tr(p));
}

void CSerialLineFields::show(const SerialLineSettings &s)
{
    const SerialLine::Positions p = SerialLine::positions(s);
    m_baud->setCurrentIndex(p.baudRate);
    m_dataBits->setCurrentIndex(p.dataBits);
    m_stopBits->setCurrentIndex(p.stopBits);
    m_parity->setCurrentIndex(p.parity);
}

void CSerialLineFields::write(SerialLineSettings &s) const
{
    SerialLine::Positions p;
    p.baudRate = m_baud->currentIndex();
    p.dataBits = m_dataBits->currentIndex();
    p.stopBits = m_stopBits->currentIndex();
    p.parity = m_parity->currentIndex();
    SerialLine::write(s, p);
}
