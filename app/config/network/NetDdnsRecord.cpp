/*
 * Reads the DDNS record for display and turns registration results and the status area into
 * translated text. The type list and the server entries are linked by slot number, which types()
 * hands out with each name, while registerEntry() searches the entries by their domain text
 * instead. The functions keep no state and never change a record, so they can be called in any
 * order.
 */
#include "NetDdnsRecord.h"

#include <QCoreApplication>

#include "pagekit/ConfigFieldRules.h"

namespace NetDdns {
namespace {
// Lends the free functions below a tr() bound to one translation context, since they belong to no
// QObject class.
struct TrContext
{
    Q_DECLARE_TR_FUNCTIONS(CNetDDNSConfig)
};
} // namespace

QList<Type> types(const NET_DDNS_CONFIG_INFO &r)
{
    QList<Type> list;
    // The count comes from the record, so it is capped at the five slots; zero or a negative count
    // gives an empty list.
    for (int n = 0; n < qMin(int(r.typeCount), 5); ++n) {
        const QString name = ConfigField::fieldText(r.typeNames[n]);
        // A skipped slot still uses up its number: names "a", "" and "b" give entries 0 and 2, so
        // a list position cannot stand in for entry.
        if (!name.isEmpty())
            list.append(Type{name, n});
    }
    return list;
}

int registerEntry(const NET_DDNS_CONFIG_INFO &r, const QString &typeText)
{
    // All five entries are compared, whatever typeCount says, and case matters. A result of 0 can
    // mean a match in entry 0 or no match.
    for (int n = 0; n < 5; ++n)
        if (ConfigField::fieldText(r.servers[n].domain) == typeText)
            return n;
    return 0;
}

bool validDomain(const QString &domain)
{
    // The length is counted in UTF-8 bytes. A character outside ASCII is refused in the loop, as
    // its bytes lie above both ranges.
    const QByteArray bytes = domain.toUtf8();
    if (bytes.size() < 3 || bytes.size() > 16)
        return false;
    for (char c : bytes)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z')))
            return false;
    return true;
}

QString registerResultText(int result)
{
    const char *failed = QT_TRANSLATE_NOOP(
        "CNetDDNSConfig", "Domain name creation failed, please try again later or contact support (%1)");
    switch (result) {
    case -601:
        return TrContext::tr("Domain name successfully removed(601)");
    case -701:
        return TrContext::tr("No record found(701)");
    case -803:
        return TrContext::tr("Flood Detected 30 second block(803)");
    case -901:
        return TrContext::tr("Please enter a valid domain name (901)");
    case -902:
    case -904:
    case -905:
    case -906:
    case -911:
        // The codes are negative but shown positive: -902 puts 902 in place of %1.
        return TrContext::tr(failed).arg(-result);
    case -903: {
        // Two bytes of another code page in the source: without a translation they read as Latin-1.
        const char *text = QT_TRANSLATE_NOOP(
            "CNetDDNSConfig", "This device is not allowed to work with Talmora DDNS \xA8\x43 Free (903)");
        const QString translated = TrContext::tr(text);
        // Without a translation tr() returns the source read as UTF-8, where the byte A8 cannot
        // start a character and would show as a replacement sign; equality with that reading
        // reveals this case.
        return translated == QString::fromUtf8(text) ? QString::fromLatin1(text) : translated;
    }
    case -907:
        return TrContext::tr("The Domain name is already in use, please choose a different Domain name (907)");
    case -908:
        return TrContext::tr("Domain name successfully updated (908)");
    case -909:
        return TrContext::tr("Domain name replaced successfully (909)");
    case -910:
        return TrContext::tr("Domain name successfully created (910)");
    case -912:
        return TrContext::tr("Server is temporarily down, please try again later or contact support (912)");
    case -3:
        return TrContext::tr("Connecting...");
    default:
        return TrContext::tr("Failed!");
    }
}

QString statusText(const NET_DDNS_STATUS_INFO &status)
{
    // The two-argument arg() fills both places in one pass, so a "%1" inside the device's text is
    // not replaced.
    if (status.connected != 0)
        return QStringLiteral("%1(%2)").arg(TrContext::tr("Connected"), ConfigField::text(status.statusText));
    return TrContext::tr("DisConnected");
}

} // namespace NetDdns
