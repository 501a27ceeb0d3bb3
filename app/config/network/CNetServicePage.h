#pragma once
// The common part of the network service pages under the network tabs: the page's object
// name and record, an answer taken only for the bound device and channel, children that
// follow the answer's success, and saves refused until a read has delivered the record (so
// Apply on a page whose read failed never sends a zeroed record).

#include "pagekit/CConfigPageBase.h"

class QGridLayout;
class QLineEdit;

class CNetServicePage : public CConfigPageBase
{
    Q_OBJECT
public:
    // Every direct child widget of the page follows enabled.
    void setChildrenEnabled(bool enabled);
    // The last read of the bound device and channel delivered the record.
    bool hasRecord() const { return m_valid && recordIsCurrent(); }

protected:
    // Sets the object name "DeviceConfigWidget_" + className and registers the zeroed record.
    CNetServicePage(QWidget *parent, const char *className, int command, int size);
    template <class Record> Record *recordAs() const { return reinterpret_cast<Record *>(record()); }

    // True for an answer of the page's command for the bound device and channel, which the
    // page then shows; its children follow valid.
    bool takeAnswer(int command, long device, int channel, int valid);
    // Toasts a failed check's message; always false.
    static bool refuse(const QString &message);
    // The end of a save: sends the record when no check failed (error empty), else toasts
    // the error and sends nothing.
    void sendUnless(const QString &error);
    // A label in column 0 of a form's row and a line edit beside it, span columns wide and at
    // least 150 pixels.
    QLineEdit *addEditor(QGridLayout *grid, int row, const QString &label, const char *name, int span = 1);
    // A port editor's text corrected as it is edited: never empty, 1 to 65535.
    static void correctPort(QLineEdit *editor);

private:
    bool m_valid = false;
};
