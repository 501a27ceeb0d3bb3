#pragma once
// The rules of the device manager page as functions without widgets: the login type of an
// address, the column widths, and the tool tips of the disk and recording buttons from a
// device's status block.

#include <QByteArray>
#include <QList>
#include <QString>

namespace DeviceManagerRules {

// An address with a colon after its first character is IPv6: login type 5 and device kind 0;
// otherwise login type -1 (by address) and kind 2.
void loginTypeOfAddress(const QString &address, int *loginType, int *deviceKind);

// Widths of the search table's columns 1.. (the group column last) for a table width.
QList<int> searchColumnWidths(int tableWidth, bool vendorColumn);
// Widths of the added-device table's columns 1 to 10.
QList<int> addedColumnWidths(int tableWidth);
// Widens widths[index] to at least `needed`, taking the difference from the widest of the
// other columns (each kept at `floor` or more); what they cannot give, the table's scroll bar
// takes. An index out of range leaves the widths as they are.
QList<int> fitColumn(QList<int> widths, int index, int needed, int floor);

// The width of the widest operation cell a row can have: edit, QR and address buttons of 22
// pixels, the 20-pixel refresh button and, for a user of the cloud account, the 22-pixel cloud
// button, side by side without spacing.
int operationCellWidth(bool cloudUser);

// The status block (232 bytes) of a device: empty version text means "no status".
struct StatusTips
{
    bool known = false;
    QString disk;
    QString record;
};
StatusTips statusTips(const QByteArray &block, int channelCount);

} // namespace DeviceManagerRules
