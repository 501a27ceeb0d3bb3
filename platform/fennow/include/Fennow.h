#pragma once
// Fish-eye dewarping: a view turns the round picture of a fish-eye lens into the tiles of a
// shape (ball, panoramas, perspective views and grids of them) for a ceiling, wall or single
// mount, which the operator pans, zooms and turns with gestures. The view draws on the CPU, or
// through OpenGL where it was asked for and can be had; both give the same picture.
// docs/fisheye.md tells the model. Calls return 1 on success, -1 for a value out of range
// (nothing changes) and 0 for a null view.

#include <QImage>
#include <cstdint>

namespace Fennow {
class View;
}
using FennowHandle = Fennow::View *;

int32_t Fennow_Create(FennowHandle *view);
// Asks for OpenGL drawing (before Fennow_Prepare); 1 when asked.
int32_t Fennow_UseOpenGL(FennowHandle view, int32_t wanted);
// Makes the renderer on the calling thread, the drawing thread from then on.
int32_t Fennow_Prepare(FennowHandle view);
// 1 when the view draws through OpenGL, 0 on the CPU.
int32_t Fennow_UsesOpenGL(FennowHandle view);
int32_t Fennow_Init(FennowHandle view, int32_t width, int32_t height);
int32_t Fennow_Release(FennowHandle view);

// The newest picture, YUV 4:2:0 planes with their strides; the view keeps a copy.
int32_t Fennow_SetYUV420PTexture(FennowHandle view, const uint8_t *const planes[3], const int32_t strides[3],
                                 int32_t width, int32_t height);
// Draws it into the output picture; 0 while there is no picture or no output size.
int32_t Fennow_Drawself(FennowHandle view);
// The last drawn picture (QImage::Format_RGB32); a null image before the first.
QImage Fennow_GetOutput(FennowHandle view);

int32_t Fennow_GetType(FennowHandle view);
int32_t Fennow_SetType(FennowHandle view, int32_t type);
int32_t Fennow_GetCameraMount(FennowHandle view);
int32_t Fennow_SetCameraMount(FennowHandle view, int32_t mount);
int32_t Fennow_GetShape(FennowHandle view);
int32_t Fennow_SetShape(FennowHandle view, int32_t shape);
// Lens: centre x, centre y, radius, field of view (degrees), rotation (degrees); all 0: the
// standard lens of the picture.
int32_t Fennow_SetFecParams(FennowHandle view, int16_t centreX, int16_t centreY, int16_t radius, int16_t fov,
                            int16_t rotation);
// Aims the next perspective tile at a rectangle of the picture in units of refWidth x refHeight.
int32_t Fennow_DisplayRect(FennowHandle view, uint16_t left, uint16_t top, uint16_t right, uint16_t bottom,
                           int32_t refWidth, int32_t refHeight);

// Gestures, in output pixels (velocities in pixels a second).
int32_t Fennow_OnTouchDown(FennowHandle view, float x, float y);
int32_t Fennow_OnTouchUp(FennowHandle view, float x, float y);
int32_t Fennow_OnTouchMove(FennowHandle view, float x, float y);
int32_t Fennow_OnTouchFling(FennowHandle view, float velocityX, float velocityY);
int32_t Fennow_OnTouchPinchScale(FennowHandle view, float scale);
int32_t Fennow_AutoAdjust(FennowHandle view);

// The picture point that an output point shows; 0 where it shows nothing.
int32_t Fennow_MapPoint(FennowHandle view, float x, float y, float *pictureX, float *pictureY);
