#include "zabrel_api_views.h"

#include "CApiGate.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include <QMutexLocker>

#include "CClientCenter.h"
#include "CDataCenter.h"
#include "CMonitorHandle.h"
#include "CMonitorProcess.h"
#include "CWndInfo.h"
#include "StoreText.h"
#include "ZabrelClientError.h"

namespace {
constexpr int64_t kWindowRangeLimit = 500;
constexpr int32_t kViewWindows = 64;

// 1 and the record that `take` hands out, -1 for a null buffer (nothing taken), `missing` when
// there is none.
template <typename Take> int32_t copyOut(Zabrel_ProjectInfo *out, int32_t missing, Take take)
{
    if (!out)
        return ZabrelClient_InvalidParam;
    const std::optional<Zabrel_ProjectInfo> found = take(CDataCenter::instance());
    if (!found)
        return missing;
    *out = *found;
    return ZabrelClient_Success;
}

// The entries of the windows of the range that play; false when none does.
bool takePlayingWindows(int32_t firstWindow, int32_t windowCount, Zabrel_ViewLayout &view)
{
    bool anyPlaying = false;
    CClientCenter *registry = CClientCenter::instance();
    QMutexLocker lock(&registry->windowLock()); // each window's fields read together
    for (int32_t i = 0; i < std::min(windowCount, kViewWindows); ++i) {
        const CWndInfo *wnd = registry->wndByIndex(firstWindow + i);
        if (!wnd || wnd->PlayState() != WndPlay_Playing)
            continue;
        ProjectWindow &entry = view.Wnd[i];
        entry.Valid = 1;
        entry.DeviceID = static_cast<uint32_t>(wnd->DeviceID());
        entry.Channel = static_cast<uint32_t>(wnd->Channel());
        entry.Stream = static_cast<uint32_t>(wnd->Stream());
        anyPlaying = true;
    }
    return anyPlaying;
}

constexpr int32_t kViewModeNone = 0;
constexpr int32_t kViewModeTour = 1;
} // namespace

extern "C" KOVALIN_API int32_t Zabrel_Client_CreateViewProject(const char *name, int32_t firstWindow,
                                                               int32_t windowCount)
{
    KV_API_ENTER(ZabrelClient_Failure);
    if (!name || firstWindow < 0 || windowCount < 0
        || static_cast<int64_t>(firstWindow) + windowCount >= kWindowRangeLimit)
        return ZabrelClient_InvalidParam;
    Zabrel_ProjectInfo record;
    std::memset(&record, 0, sizeof record);
    storeTextToField(record.View.Name, sizeof record.View.Name, QByteArray(name));
    record.View.WndMode = static_cast<uint32_t>(windowCount);
    CDataCenter *facade = CDataCenter::instance();
    // The name as it will be stored, so that a long name cannot slip past its cut twin.
    if (facade->findViewProject(fieldText(record.View.Name, sizeof record.View.Name)))
        return ZabrelClient_ViewNameExist;
    if (!takePlayingWindows(firstWindow, windowCount, record.View))
        return ZabrelClient_WindowNotPlaying;
    return facade->addViewProject(record);
}

extern "C" KOVALIN_API int32_t Zabrel_Client_GetFirstViewProject(Zabrel_ProjectInfo *view)
{
    KV_API_ENTER(ZabrelClient_Failure);
    return copyOut(view, ZabrelClient_EndOfList, [&](CDataCenter *facade) { return facade->firstViewProject(); });
}

extern "C" KOVALIN_API int32_t Zabrel_Client_GetNextViewProject(Zabrel_ProjectInfo *view)
{
    KV_API_ENTER(ZabrelClient_Failure);
    return copyOut(view, ZabrelClient_EndOfList, [&](CDataCenter *facade) { return facade->nextViewProject(); });
}

extern "C" KOVALIN_API int32_t Zabrel_Client_GetViewProject(int32_t id, Zabrel_ProjectInfo *view)
{
    KV_API_ENTER(ZabrelClient_Failure);
    return copyOut(view, ZabrelClient_NotFound,
                   [&](CDataCenter *facade) { return facade->getViewProject(static_cast<uint32_t>(id)); });
}

extern "C" KOVALIN_API int32_t Zabrel_Client_RemoveViewProject(int32_t id)
{
    KV_API_ENTER(ZabrelClient_Failure);
    return CDataCenter::instance()->removeViewProject(static_cast<uint32_t>(id)) & 0xff;
}

extern "C" KOVALIN_API int32_t Zabrel_Client_GetTourProjectsCount()
{
    KV_API_ENTER(ZabrelClient_Failure);
    return CDataCenter::instance()->tourCount();
}

extern "C" KOVALIN_API int32_t Zabrel_Client_GetFirstTourProject(Zabrel_ProjectInfo *tour)
{
    KV_API_ENTER(ZabrelClient_Failure);
    return copyOut(tour, ZabrelClient_EndOfList, [&](CDataCenter *facade) { return facade->firstTour(); });
}

extern "C" KOVALIN_API int32_t Zabrel_Client_GetNextTourProject(Zabrel_ProjectInfo *tour)
{
    KV_API_ENTER(ZabrelClient_Failure);
    return copyOut(tour, ZabrelClient_EndOfList, [&](CDataCenter *facade) { return facade->nextTour(); });
}

extern "C" KOVALIN_API int32_t Zabrel_Client_GetTourProject(int32_t index, Zabrel_ProjectInfo *tour)
{
    KV_API_ENTER(ZabrelClient_Failure);
    return copyOut(tour, ZabrelClient_NotFound,
                   [&](CDataCenter *facade) { return facade->getTour(static_cast<uint32_t>(index)); });
}

extern "C" KOVALIN_API int32_t Zabrel_Client_AppendTourProject(Zabrel_ProjectInfo *tour)
{
    KV_API_ENTER(ZabrelClient_Failure);
    return tour ? CDataCenter::instance()->appendTour(tour) & 0xff : ZabrelClient_NotDone;
}

extern "C" KOVALIN_API int32_t Zabrel_Client_EditTourProject(int32_t index, const Zabrel_ProjectInfo *tour)
{
    KV_API_ENTER(ZabrelClient_Failure);
    return tour ? CDataCenter::instance()->editTour(static_cast<uint32_t>(index), *tour) & 0xff : ZabrelClient_NotDone;
}

extern "C" KOVALIN_API int32_t Zabrel_Client_RemoveTourProject(int32_t index)
{
    KV_API_ENTER(ZabrelClient_Failure);
    return CDataCenter::instance()->removeTour(static_cast<uint32_t>(index)) & 0xff;
}

extern "C" KOVALIN_API int32_t Zabrel_Client_StartTour(int32_t firstWindow)
{
    KV_API_ENTER(ZabrelClient_Failure);
    Zabrel_Client_StopTour();
    CMonitorProcess *tour = CMonitorProcess::instance();
    tour->setFirstWindow(firstWindow);
    tour->startTour();
    CClientCenter::instance()->setViewMode(kViewModeTour);
    return ZabrelClient_Success;
}

extern "C" KOVALIN_API int32_t Zabrel_Client_StopTour()
{
    KV_API_ENTER(ZabrelClient_Failure);
    CMonitorProcess *tour = CMonitorProcess::instance();
    tour->stopTour();
    tour->setFirstWindow(0);
    CMonitorHandle::instance()->StopAllPreview();
    CClientCenter::instance()->setViewMode(kViewModeNone);
    return ZabrelClient_Success;
}

extern "C" KOVALIN_API int32_t Zabrel_Client_IsTouring()
{
    KV_API_ENTER(ZabrelClient_Failure);
    return CClientCenter::instance()->viewMode() == kViewModeTour ? 1 : 0;
}
