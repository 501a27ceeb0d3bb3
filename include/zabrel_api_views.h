#pragma once
// Saved views of the live-view grid and camera tours of the logged-in user.

#include <cstdint>

#include "KovalinExport.h"
#include "zabrel_records.h"

extern "C" {
// Saves the preview windows firstWindow .. firstWindow + windowCount - 1 as a view named `name`
// (cut to 63 bytes): window mode = windowCount, and a valid entry, at the window's place in the
// range, for each window that plays (only the first 64 windows of the range have an entry). The
// new view's id; -1 a null name, a negative first window or count, firstWindow + windowCount of
// 500 or more, or storing failed; -33 a view of that name exists; -23 no window of the range plays.
KOVALIN_API int32_t Zabrel_Client_CreateViewProject(const char *name, int32_t firstWindow, int32_t windowCount);
// Walk over the views in id order: 1 copied (1,100 bytes, view layout); -1 a null buffer; -2 at
// the end.
KOVALIN_API int32_t Zabrel_Client_GetFirstViewProject(Zabrel_ProjectInfo *view);
KOVALIN_API int32_t Zabrel_Client_GetNextViewProject(Zabrel_ProjectInfo *view);
// 1 copied; 0 no such view; -1 a null buffer.
KOVALIN_API int32_t Zabrel_Client_GetViewProject(int32_t id, Zabrel_ProjectInfo *view);
// 1 removed, 0 not. A removed view is announced with event (3, 22) on the caller's thread before
// the call returns; the event's data is the removed record, valid while the callback runs.
KOVALIN_API int32_t Zabrel_Client_RemoveViewProject(int32_t id);

// The number of tours.
KOVALIN_API int32_t Zabrel_Client_GetTourProjectsCount();
// Walk over the tours in index order (one walk position for the library, the tour thread's
// included): 1 copied (tour layout); -1 a null buffer; -2 at the end.
KOVALIN_API int32_t Zabrel_Client_GetFirstTourProject(Zabrel_ProjectInfo *tour);
KOVALIN_API int32_t Zabrel_Client_GetNextTourProject(Zabrel_ProjectInfo *tour);
// 1 copied; 0 no such tour; -1 a null buffer.
KOVALIN_API int32_t Zabrel_Client_GetTourProject(int32_t index, Zabrel_ProjectInfo *tour);
// Stores a new tour and writes its index into the caller's record: 1 stored, 0 not (a null
// record included). Tour names need not be unique.
KOVALIN_API int32_t Zabrel_Client_AppendTourProject(Zabrel_ProjectInfo *tour);
// Replaces name, stay time, window mode and windows of tour `index`: 1 done, 0 not (no such
// tour, a null record, or storing failed).
KOVALIN_API int32_t Zabrel_Client_EditTourProject(int32_t index, const Zabrel_ProjectInfo *tour);
// 1 removed (also when there was no such tour), 0 storing failed.
KOVALIN_API int32_t Zabrel_Client_RemoveTourProject(int32_t index);
// Stops a running tour and every live preview, then walks the tours from the first, each for
// its stay time, in the preview windows from firstWindow on; each switch raises (3, 17) with
// the tour's window count. View mode 1. Returns 1.
KOVALIN_API int32_t Zabrel_Client_StartTour(int32_t firstWindow);
// Stops the tour (waiting for its thread) and every live preview; view mode 0. Returns 1.
KOVALIN_API int32_t Zabrel_Client_StopTour();
// 1 while the view mode is 1 (a tour was started last and not stopped), else 0.
KOVALIN_API int32_t Zabrel_Client_IsTouring();
}
