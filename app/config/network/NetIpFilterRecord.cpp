/*
 * Moves the address lists between their fixed 64-entry arrays and the page's rows, and checks an
 * address before it is added.
 */
#include "NetIpFilterRecord.h"

#include <QCoreApplication>

#include "NetConfigRecord.h"

namespace NetIpFilter {

QList<uint32_t> usedEntries(const uint32_t (&list)[kEntries])
{
    QList<uint32_t> used;
    for (uint32_t word : list)
        if (word != 0)
            used << word;
    return used;
}

void storeRows(uint32_t (&list)[kEntries], const QList<uint32_t> &rows)
{
    // Entries behind the last row are zeroed, so a removed address does not linger: two rows leave
    // entries 2 to 63 empty.
    for (int j = 0; j < kEntries; ++j)
        list[j] = j < rows.size() ? rows.at(j) : 0;
}

QString addRefusal(const QString &text, const NET_IP_FILTER_CONFIG_INFO &lists, const QList<uint32_t> &ownAddresses,
                   uint32_t &word)
{
    // Three bare dots are an address with no octet typed; word is left untouched on this return.
    if (text == QLatin1String("..."))
        return QStringLiteral("Please input IpAdress");
    word = 0;
    NetConfig::parseAddress(text, word);
    // The own addresses are checked before the lists, so this message wins when both apply.
    if (ownAddresses.contains(word))
        return QCoreApplication::translate("CNetIPFiliter", "IP is HostIP!");
    for (int n = 0; n < kEntries; ++n) {
        if (lists.banned[n] == word)
            return QCoreApplication::translate("CNetIPFiliter", "IP is existed in BannedList !");
        if (lists.trusted[n] == word)
            return QCoreApplication::translate("CNetIPFiliter", "IP is existed in TrustList !");
    }
    return QString();
}

} // namespace NetIpFilter
