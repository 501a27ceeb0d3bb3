/*
 * Turns a device's version record into the rows of a version page. uuidRows is the entry point:
 * tailEmpty tells a short answer from a full record, and packedVersionText decodes the packed
 * number of a full one. The record is only read, and no state is kept between calls.
 */
#include "SystemVersionRecord.h"

#include <QDate>
#include <algorithm>

namespace SystemVersion {

QString packedVersionText(int32_t packed)
{
    const QString hex = QString::number(quint32(packed), 16);
    int groups[4] = {};
    int end = int(hex.size());
    for (int g = 3; g >= 0 && end > 0; --g) {
        const int start = std::max(0, end - 2);
        bool ok = false;
        const int value = hex.mid(start, end - start).toInt(&ok, 10);
        groups[g] = ok ? value : 0;
        end = start;
    }
    return QStringLiteral("V%1.%2.%3.%4").arg(groups[0]).arg(groups[1]).arg(groups[2]).arg(groups[3]);
}

namespace {
bool tailEmpty(const SYSTEM_VIRSION_INFO &r)
{
    // A single non-zero byte from modelValid to the end of the record makes it count as a full
    // one.
    const char *tail = reinterpret_cast<const char *>(&r.modelValid);
    const char *end = reinterpret_cast<const char *>(&r) + sizeof r;
    return std::all_of(tail, end, [](char c) { return c == 0; });
}
} // namespace

UuidRows uuidRows(const SYSTEM_VIRSION_INFO &r, const QString &deviceName, qint64 channels, const QString &keptUuid)
{
    UuidRows rows;
    const QDate built(r.buildYear, r.buildMonth, r.buildDay);
    const QString date = built.isValid() ? built.toString(QStringLiteral("yyyyMMdd")) : QString();
    const auto joined = [&](const QString &head) {
        return date.isEmpty() ? head : QStringLiteral("%1_%2").arg(head, date);
    };
    if (tailEmpty(r)) {
        const QString version = text(r.version);
        const QString product = text(r.cloudText);
        rows.firmware = joined(version);
        rows.name = deviceName;
        rows.model = product.isEmpty() ? QString() : QStringLiteral("%1B-%2").arg(product).arg(channels);
        rows.version = version;
        rows.uuid = r.cloudIdValid != 0 && !product.isEmpty()
                        ? QString::fromLocal8Bit(r.cloudId, int(qstrnlen(r.cloudId, sizeof r.cloudId)))
                        : keptUuid;
        return rows;
    }
    if (r.modelValid > 0) {
        const QString model = text(r.model);
        rows.firmware = joined(model);
        rows.name = rows.model = QStringLiteral("%1B-%2").arg(model).arg(channels);
        rows.version = packedVersionText(r.packedVersion);
    }
    // keptUuid serves only the short answer; here an unset uuidValid leaves the row empty.
    if (r.uuidValid > 0)
        rows.uuid = text(r.uuid);
    return rows;
}

} // namespace SystemVersion
