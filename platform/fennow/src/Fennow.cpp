// The calls of the fish-eye library: each hands on to its view.

#include "Fennow.h"

#include "FennowView.h"

namespace {
// Turns a view's yes or no into the library's codes. The null view is handled by the callers,
// which give 0 before getting here.
int32_t result(bool ok)
{
    return ok ? 1 : -1;
}

// Shared body of the gesture calls. The view methods return nothing, so 1 says only that the
// gesture was passed on, not that the view moved. Args is deduced from both the method and the
// values, so their types must match exactly: a double passed for a float parameter does not
// compile.
template <typename... Args> int32_t gesture(FennowHandle view, void (Fennow::View::*call)(Args...), Args... args)
{
    if (!view)
        return 0;
    (view->*call)(args...);
    return 1;
}
} // namespace

// The caller owns the new view and gives it back with Fennow_Release. A null pointer to store it
// in gives 0.
int32_t Fennow_Create(FennowHandle *view)
{
    if (!view)
        return 0;
    *view = new Fennow::View;
    return 1;
}

// The 1 confirms only that the wish was handed on; Fennow_UsesOpenGL tells which way the view
// really draws.
int32_t Fennow_UseOpenGL(FennowHandle view, int32_t wanted)
{
    if (!view)
        return 0;
    view->setOpenGL(wanted != 0);
    return 1;
}

int32_t Fennow_Prepare(FennowHandle view)
{
    if (!view)
        return 0;
    view->prepare();
    return 1;
}

int32_t Fennow_UsesOpenGL(FennowHandle view)
{
    return view && view->usesOpenGL() ? 1 : 0;
}

int32_t Fennow_Init(FennowHandle view, int32_t width, int32_t height)
{
    return view ? result(view->init(width, height)) : 0;
}

// The handle comes by value, so the caller's copy is not cleared and must not be used again.
int32_t Fennow_Release(FennowHandle view)
{
    delete view;
    return view ? 1 : 0;
}

int32_t Fennow_SetYUV420PTexture(FennowHandle view, const uint8_t *const planes[3], const int32_t strides[3],
                                 int32_t width, int32_t height)
{
    return view ? result(view->setPicture(planes, strides, width, height)) : 0;
}

// There is no -1 here: a null view and a draw that did not happen both give 0.
int32_t Fennow_Drawself(FennowHandle view)
{
    return view && view->draw() ? 1 : 0;
}

QImage Fennow_GetOutput(FennowHandle view)
{
    return view ? view->output() : QImage();
}

int32_t Fennow_GetType(FennowHandle view)
{
    return view ? view->type() : 0;
}
int32_t Fennow_SetType(FennowHandle view, int32_t type)
{
    return view ? result(view->setType(type)) : 0;
}
int32_t Fennow_GetCameraMount(FennowHandle view)
{
    return view ? view->mount() : 0;
}
int32_t Fennow_SetCameraMount(FennowHandle view, int32_t mount)
{
    return view ? result(view->setMount(mount)) : 0;
}
int32_t Fennow_GetShape(FennowHandle view)
{
    return view ? view->shape() : 0;
}
int32_t Fennow_SetShape(FennowHandle view, int32_t shape)
{
    return view ? result(view->setShape(shape)) : 0;
}

int32_t Fennow_SetFecParams(FennowHandle view, int16_t centreX, int16_t centreY, int16_t radius, int16_t fov,
                            int16_t rotation)
{
    // The order of the five values is what setLensValues receives, so it must stay in step with
    // the view.
    const int16_t values[5] = {centreX, centreY, radius, fov, rotation};
    return view ? result(view->setLensValues(values)) : 0;
}

int32_t Fennow_DisplayRect(FennowHandle view, uint16_t left, uint16_t top, uint16_t right, uint16_t bottom,
                           int32_t refWidth, int32_t refHeight)
{
    return view ? result(view->displayRect(left, top, right, bottom, refWidth, refHeight)) : 0;
}

int32_t Fennow_OnTouchDown(FennowHandle view, float x, float y)
{
    return gesture(view, &Fennow::View::touchDown, x, y);
}
int32_t Fennow_OnTouchUp(FennowHandle view, float x, float y)
{
    return gesture(view, &Fennow::View::touchUp, x, y);
}
int32_t Fennow_OnTouchMove(FennowHandle view, float x, float y)
{
    return gesture(view, &Fennow::View::touchMove, x, y);
}
int32_t Fennow_OnTouchFling(FennowHandle view, float velocityX, float velocityY)
{
    return gesture(view, &Fennow::View::fling, velocityX, velocityY);
}
int32_t Fennow_OnTouchPinchScale(FennowHandle view, float scale)
{
    return gesture(view, &Fennow::View::pinchScale, scale);
}
int32_t Fennow_AutoAdjust(FennowHandle view)
{
    return gesture(view, &Fennow::View::autoAdjust);
}

int32_t Fennow_MapPoint(FennowHandle view, float x, float y, float *pictureX, float *pictureY)
{
    // The view works in doubles, so the point lands here first and is narrowed to float on
    // success. On failure the caller's two values stay untouched. The view is tested first, as the
    // last condition calls through it.
    double px = 0, py = 0;
    if (!view || !pictureX || !pictureY || !view->mapPoint(x, y, &px, &py))
        return 0;
    *pictureX = float(px);
    *pictureY = float(py);
    return 1;
}
