#pragma once
// The four serial-line lists of the UART and PTZ pages (baud rate, data bits, stop bits,
// parity) as rows of the page's grid, shown from and written into a SerialLineSettings block.
// Captions and item texts translate in the page's own context.

#include "SerialPortRecords.h"

class QComboBox;
class QGridLayout;
class QWidget;

class CSerialLineFields
{
public:
    // Adds the four rows from firstRow on; baudCaption differs between the pages.
    CSerialLineFields(QWidget *page, QGridLayout *grid, int firstRow, const char *context, const char *baudCaption,
                      int listWidth);

    void show(const SerialLineSettings &s);
    void write(SerialLineSettings &s) const;

    QComboBox *baudRate() const { return m_baud; }
    QComboBox *dataBits() const { return m_dataBits; }
    QComboBox *stopBits() const { return m_stopBits; }
    QComboBox *parity() const { return m_parity; }

private:
    QComboBox *m_baud = nullptr;
    QComboBox *m_dataBits = nullptr;
    QComboBox *m_stopBits = nullptr;
    QComboBox *m_parity = nullptr;
};
