// The data facade's answers to the stores (see IStoreHost.h).

#include "IStoreHost.h"

#include "CClientCenter.h"
#include "CDataCenter.h"
#include "CRecordSettingCache.h"

namespace {

class FacadeStoreHost final : public IStoreHost
{
public:
    // Asked from any thread, a shut-down's included: read through a hold, so that the facade is
    // neither deleted under the call nor made anew by it. Without a facade no one is logged in.
    QString userFolder() const override
    {
        const CDataCenter::Held facade;
        return facade ? facade->userFolder() : QString();
    }
    uint32_t accountType() const override
    {
        const CDataCenter::Held facade;
        return facade ? facade->accountType() : 0;
    }
    int32_t clientType() const override
    {
        const CDataCenter::Held facade;
        return facade ? facade->clientType() : 0;
    }

    QStringList recordDisks() const override { return CRecordSettingCache::instance().recordDisks(); }
    QStringList settingDisks() const override
    {
        CRecordSettingCache &cache = CRecordSettingCache::instance();
        QStringList disks = cache.mainSettings().disks;
        disks += cache.planSettings().disks;
        return disks;
    }
    void fillPlans(const std::vector<Zabrel_ThessorInfo> &plans) override
    {
        CRecordSettingCache::instance().fillPlans(plans);
    }

    void notifyClient(int32_t eventClass, int32_t code, int32_t value1, int32_t value2, int32_t value3, intptr_t data,
                      int32_t value4, int32_t value5) override
    {
        CClientCenter::instance()->notifyClient(eventClass, code, value1, value2, value3, data, value4, value5);
    }
};

} // namespace

IStoreHost &storeHost()
{
    static FacadeStoreHost host;
    return host;
}
