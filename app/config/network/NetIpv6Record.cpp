/*
 * Converts the IPv6 record to the page's texts and back, checking a form completely before the
 * caller's record changes.
 */
#include "NetIpv6Record.h"

#include <QCoreApplication>

#include "core/CGlobalLogic.h"
#include "devices/DeviceInputRules.h"
#include "pagekit/ConfigFieldRules.h"

namespace NetIpv6 {
namespace {
struct TrContext
{
    Q_DECLARE_TR_FUNCTIONS(CNetIpv6Config)
};
constexpr size_t kTextRoom = 64; // 63 bytes and the terminator, in both fields
} // namespace

Form form(const NET_IPV6_CONFIG_INFO &r)
{
    return Form{ConfigField::fieldText(r.address), QString::number(r.prefixLength), ConfigField::fieldText(r.gateway)};
}

QString write(const Form &form, NET_IPV6_CONFIG_INFO &r)
{
    // All edits go into a copy, so a failed check can simply return and r stays whole.
    NET_IPV6_CONFIG_INFO next = r;
    next.prefixLength = form.prefixLength.toInt();
    DeviceInputRules::copyToField(next.address, kTextRoom, form.address);
    DeviceInputRules::copyToField(next.gateway, kTextRoom, form.gateway);
    char address[33] = {};
    char gateway[33] = {};
    // The checks read the copied fields, not the form, so they judge the text as cut to the
    // field's room.
    if (!CGlobalLogic::ipv6ToHex(address, next.address))
        return TrContext::tr("IPv6 invalid");
    if (!CGlobalLogic::ipv6ToHex(gateway, next.gateway))
        return TrContext::tr("Gateway invalid");
    // The two addresses must agree over the whole prefix: a common length of 48 accepts prefix 48
    // and refuses 64.
    if (CGlobalLogic::commonPrefixLength(address, gateway) < next.prefixLength)
        return TrContext::tr("Set prefix error");
    r = next;
    return QString();
}

} // namespace NetIpv6
