#include "DeviceManagerRules.h"

#include <cstring>

#include <QCoreApplication>

#include "devices/DeviceInputRules.h"

namespace DeviceManagerRules {

namespace {
struct TrContext
{
    Q_DECLARE_TR_FUNCTIONS(CDeviceManagerWidget)
};
uint32_t word(const QByteArray &b, int offset)
{
    uint32_t v = 0;
    std::memcpy(&v, b.constData() + offset, 4);
    return v;
}
} // namespace

void loginTypeOfAddress(const QString &address, int *loginType, int *deviceKind)
{
    const bool v6 = address.indexOf(QLatin1Char(':')) > 0;
    *loginType = v6 ? 5 : -1;
    *deviceKind = v6 ? 0 : 2;
}

QList<int> searchColumnWidths(int tableWidth, bool vendorColumn)
{
    const int n = vendorColumn ? 5 : 4;
    const int w = (tableWidth - 25) / n;
    QList<int> widths{w, w, w};
    if (vendorColumn)
        widths << w;
    widths << w - 20;
    return widths;
}

QList<int> addedColumnWidths(int tableWidth)
{
    const int u = tableWidth - 25;
    QList<int> widths{3 * u / 28, 3 * u / 28, 3 * u / 28, 6 * u / 28};
    for (int c = 5; c <= 9; ++c)
        widths << 2 * u / 28;
    widths << 3 * u / 28 - 20;
    return widths;
}

QList<int> fitColumn(QList<int> widths, int index, int needed, int floor)
{
    if (index < 0 || index >= widths.size() || widths[index] >= needed)
        return widths;
    int missing = needed - widths[index];
    widths[index] = needed;
    while (missing > 0) {
        int widest = -1;
        for (int i = 0; i < widths.size(); ++i)
            if (i != index && widths[i] > floor && (widest < 0 || widths[i] > widths[widest]))
                widest = i;
        if (widest < 0)
            break;
        // One pixel at a time from the widest keeps the others as even as they were.
        --widths[widest];
        --missing;
    }
    return widths;
}

int operationCellWidth(bool cloudUser)
{
    return 3 * 22 + 20 + (cloudUser ? 22 : 0);
}

StatusTips statusTips(const QByteArray &block, int channelCount)
{
    StatusTips tips;
    if (block.size() < 232 || DeviceInputRules::fieldText(block.constData() + 168, 64).isEmpty()) {
        tips.disk = TrContext::tr("Disk status unkown");
        tips.record = TrContext::tr("Record status unkown");
        return tips;
    }
    tips.known = true;
    uint64_t total = 0, free = 0;
    for (int i = 0; i < 8; ++i) {
        const int entry = 8 + i * 12;
        if (block[entry] != 0) {
            total += word(block, entry + 4);
            free += word(block, entry + 8);
        }
    }
    tips.disk = QStringLiteral("%1:%2%5\n%3:%4%5")
                    .arg(TrContext::tr("Total Space"))
                    .arg(total)
                    .arg(TrContext::tr("Remain Space"))
                    .arg(free)
                    .arg(TrContext::tr("MB"));
    for (int j = 0; j < 64 && j < channelCount; ++j) {
        const bool recording = static_cast<signed char>(block[104 + j]) > 0;
        tips.record += QStringLiteral("%1%2:%3%4")
                           .arg(TrContext::tr("Channel"))
                           .arg(j + 1)
                           .arg(recording ? TrContext::tr("Recording") : TrContext::tr("unRecord"))
                           .arg(j + 1 == channelCount ? QString() : QStringLiteral("\n"));
    }
    return tips;
}

} // namespace DeviceManagerRules
