#include "CloudRecords.h"

#include "NetRecordText.h"

using namespace NetRecordText;

namespace TernCloud {

Form read(const NET_TERNCLOUD_CONFIG_INFO &r)
{
    return {r.enable != 0, QString::number(int32_t(r.mtu))};
}

void write(NET_TERNCLOUD_CONFIG_INFO &r, const Form &f)
{
    r.enable = f.enabled ? 1 : 0;
    r.mtu = unsignedNumber(f.mtu);
}

} // namespace TernCloud

namespace Tutk {

Form read(const NET_TUTK_CONFIG_INFO &r)
{
    return {r.enable != 0, text(r.uid)};
}

void write(NET_TUTK_CONFIG_INFO &r, const Form &f)
{
    r.enable = f.enabled ? 1 : 0;
    setTerminated(r.uid, f.uid);
}

} // namespace Tutk
