#include "CLanSearch.h"

#include <algorithm>
#include <cstring>
#include <map>

#include <QDebug>

#include "CClientCenter.h"
#include "CDataCenter.h"
#include "CLanSearchCache.h"
#include "CLogicMdl.h"
#include "CLoginDeviceMdl.h"
#include "HostInterface.h"
#include "ISocketInterFace.h"
#include "IpChangeRequest.h"
#include "KovalinLog.h"
#include "TextCodec.h"
#include "zabrel_vendor.h"

namespace {

constexpr int kMacTextLength = 17; // "00:00:00:00:00:00"
constexpr uint32_t kKindMaker = 0;
constexpr uint32_t kKindOnvif = 3;

template <std::size_t N> QByteArray fieldText(const char (&field)[N])
{
    return QByteArray(field, int(strnlen(field, N)));
}

QByteArray mergeKey(const Zabrel_LanDeviceInfo &r)
{
    const QByteArray mac = fieldText(r.MAC);
    return mac.size() == kMacTextLength ? mac : fieldText(r.SerialNo);
}

// Runs one connection's search into `out` from `from`, room results at most; the number found.
int32_t searchInto(int32_t vendor, std::vector<Zabrel_LanDeviceInfo> &out, int32_t from, int32_t room,
                   int32_t timeoutMs, int32_t mode, bool v2)
{
    ISocketInterFace *connection = ISocketInterFace::getConnection(0, vendor);
    if (!connection || room <= 0 || from < 0 || from + room > int32_t(out.size()))
        return 0;
    int32_t found = room;
    const bool ok = v2 ? connection->SearchDevice_V2(&out[std::size_t(from)], room, &found, timeoutMs, mode)
                       : connection->SearchDevice(&out[std::size_t(from)], room, &found, timeoutMs);
    if (!ok)
        return 0;
    return std::clamp(found, 0, room); // a connection never hands back more than the room
}

} // namespace

Zabrel_LanDeviceInfo CLanSearch::defaultRecord()
{
    Zabrel_LanDeviceInfo r;
    std::memset(&r, 0, sizeof r);
    r.TcpPort = 34567;
    return r;
}

QByteArray CLanSearch::keyOf(const Zabrel_LanDeviceInfo &r)
{
    const QByteArray serial = fieldText(r.SerialNo);
    const QByteArray mac = fieldText(r.MAC);
    switch (r.AnswerKind) {
    case 0:
        return serial + '_' + mac;
    case 1:
    case 5:
        return serial + '_' + serial;
    case 3:
        return mac + '_' + mac;
    default:
        return QByteArray();
    }
}

std::vector<Zabrel_LanDeviceInfo> CLanSearch::mergeAndOrder(const std::vector<Zabrel_LanDeviceInfo> &results)
{
    std::map<QByteArray, Zabrel_LanDeviceInfo> merged;
    for (const Zabrel_LanDeviceInfo &r : results) {
        const QByteArray key = mergeKey(r);
        if (key.isEmpty())
            continue;
        auto it = merged.find(key);
        if (it != merged.end() && r.AnswerKind == kKindOnvif && it->second.AnswerKind == kKindMaker)
            continue;
        merged[key] = r;
    }
    std::vector<std::pair<QByteArray, Zabrel_LanDeviceInfo>> ordered(merged.begin(), merged.end());
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto &a, const auto &b) {
        const QByteArray addressA = fieldText(a.second.IP);
        const QByteArray addressB = fieldText(b.second.IP);
        if (addressA != addressB)
            return addressA < addressB;
        return a.first > b.first;
    });
    std::vector<Zabrel_LanDeviceInfo> out;
    out.reserve(ordered.size());
    for (auto &p : ordered)
        out.push_back(p.second);
    return out;
}

void CLanSearch::search(Zabrel_LanDeviceInfo *buffer, int32_t *count, bool includeAdded, bool store, int32_t timeoutMs,
                        int32_t mode)
{
    if (!buffer || !count)
        return;
    const int32_t max = std::max(0, *count);
    std::vector<Zabrel_LanDeviceInfo> scratch(std::size_t(max), defaultRecord());
    const bool allVendors = mode == 0;
    int32_t total = 0;

    const int32_t makerRoom = mode == 1 ? max : max / 2;
    const int32_t makerFound = searchInto(Vendor_Tern, scratch, 0, makerRoom, allVendors ? timeoutMs / 2 : timeoutMs,
                                          mode, true);
    if (makerFound > 0)
        qCDebug(lcKvSearch) << "SearchDevice_V2 succeed, device count = " << makerFound;
    total += makerFound;
    if (allVendors) {
        const int32_t otherTimeout = timeoutMs / 3 / 2;
        total += searchInto(Vendor_Dahua, scratch, total, std::min(max / 6, max - total), otherTimeout, mode, false);
        const int32_t firstOnvif = total;
        const int32_t onvifFound = searchInto(Vendor_Onvif, scratch, total, std::min(max / 6, max - total),
                                              otherTimeout, mode, false);
        if (onvifFound > 0)
            qCDebug(lcKvSearch) << "Onvif Device count = " << onvifFound;
        // An ONVIF answer from an address another protocol already found is left out.
        for (int32_t i = firstOnvif; i < firstOnvif + onvifFound; ++i) {
            Zabrel_LanDeviceInfo &r = scratch[std::size_t(i)];
            for (int32_t j = 0; j < firstOnvif; ++j) {
                if (strncmp(r.IP, scratch[std::size_t(j)].IP, sizeof r.IP) == 0) {
                    qCDebug(lcKvSearch) << "Exist device:" << fieldText(r.IP) << "i = " << i - firstOnvif;
                    std::memset(r.SerialNo, 0, sizeof r.SerialNo);
                    std::memset(r.MAC, 0, sizeof r.MAC);
                    break;
                }
            }
        }
        total += onvifFound;
    }
    scratch.resize(std::size_t(total));

    int32_t copied = 0;
    for (const Zabrel_LanDeviceInfo &r : mergeAndOrder(scratch)) {
        const QByteArray key = keyOf(r);
        if (store)
            storeResult(key, r);
        if (!includeAdded && CDataCenter::instance()->findDeviceByCloudSerial(key))
            continue;
        if (copied < max)
            buffer[copied++] = r;
    }
    *count = copied;
}

void CLanSearch::storeResult(const QByteArray &key, const Zabrel_LanDeviceInfo &record)
{
    CLogicMdl *router = CClientCenter::instance()->existingLogicMdl();
    if (CLoginDeviceMdl *model = router ? router->loginDeviceMdl() : nullptr)
        model->storeLanDeviceInfo(key, record);
    else
        CLanSearchCache::instance()->store(key, record);
}

int32_t CLanSearch::modifyIpWithoutLogin(const QByteArray &key, const char *address, int32_t port, const char *mask,
                                         const char *gateway, const char *user, const char *password)
{
    IpChangeRequest request;
    std::memset(&request, 0, sizeof request);
    const int found = CLanSearchCache::instance()->get(key, &request.device);
    if (found < 1)
        return found;
    copyToField(request.device.IP, sizeof request.device.IP, QByteArray(address ? address : ""));
    copyToField(request.device.Mask, sizeof request.device.Mask, QByteArray(mask ? mask : ""));
    copyToField(request.device.Gateway, sizeof request.device.Gateway, QByteArray(gateway ? gateway : ""));
    request.device.TcpPort = uint32_t(port);
    copyToField(request.userName, sizeof request.userName, QByteArray(user ? user : ""));
    copyToField(request.password, sizeof request.password, QByteArray(password ? password : ""));
    HostInterface host;
    if (firstHostInterface(&host))
        copyToField(request.hostMac, sizeof request.hostMac, host.hardwareAddress);
    request.last = 1;
    ISocketInterFace *maker = ISocketInterFace::getConnection(0, Vendor_Tern);
    const int32_t result = maker ? maker->ModifyIPWithoutLogin(&request) : 0;
    std::memset(request.password, 0, sizeof request.password);
    if (result > 0)
        storeResult(key, request.device);
    return result;
}
