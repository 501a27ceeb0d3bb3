/*
 * Turns a packed version number into text by reading its hexadecimal digits as decimal pairs.
 */
#include "SystemVersionRecord.h"

namespace SystemVersion {

QString packedVersionText(int32_t packed)
{
    const QString hex = QString::number(quint32(packed), 16);
    int groups[4] = {};
    int end = int(hex.size());
    // From the right: 0x01020304 is "1020304", giving 4, 3, 2, 1 and V1.2.3.4.
    for (int g = 3; g >= 0 && end > 0; --g) {
        const int start = std::max(0, end - 2);
        bool ok = false;
        const int value = hex.mid(start, end - start).toInt(&ok, 10);
        groups[g] = ok ? value : 0;
        end = start;
    }
    return QStringLiteral("V%1.%2.%3.%4").arg(groups[0]).arg(groups[1]).arg(groups[2]).arg(groups[3]);
}

} // namespace SystemVersion
