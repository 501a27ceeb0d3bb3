/*
 * Passes recording requests on to the library through CGlobalLogic, behind an interface whose
 * implementation can be swapped. instance() prefers the object given to setInstance and otherwise
 * builds the library one on first use.
 */
#include "IAlarmRecorder.h"

#include "CGlobalLogic.h"
#include "zabrel_api_prerecord.h"

namespace {

class CLibraryAlarmRecorder : public IAlarmRecorder
{
public:
    void start(long device, int channel, int type, int64_t begin, int64_t end) override
    {
        CGlobalLogic::Instance()->startAlarmRecord(device, channel, type, begin, end);
    }
    void stop(long device, int channel, int type) override
    {
        CGlobalLogic::Instance()->stopAlarmRecord(device, channel, type);
    }
    void keepPreRecord(int seconds) override { Zabrel_Client_SetPreRecordTime(seconds); }
};

// Only the pointer is kept and it is not deleted here; setting null brings the library recorder
// back.
IAlarmRecorder *g_override = nullptr;

} // namespace

IAlarmRecorder &IAlarmRecorder::instance()
{
    if (g_override != nullptr)
        return *g_override;
    static CLibraryAlarmRecorder recorder;
    return recorder;
}

void IAlarmRecorder::setInstance(IAlarmRecorder *recorder)
{
    g_override = recorder;
}
