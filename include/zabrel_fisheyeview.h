#pragma once
// The fish-eye seam between a window and the library's fish-eye renderer (docs/fisheye.md).
//
// While a window shows a fish-eye stream, the renderer tells the window which lens it found and
// what it shows, and the window's controls tell the renderer the mount and shape the user chose
// and the gestures over the picture. The program's video frame is the view; the library's
// renderer is the input. Both sides are typed calls, so the compiler sees the whole seam.

class QObject;

// The renderer's side: what the window's controls send.
class ZabrelFishEyeInput
{
public:
    virtual ~ZabrelFishEyeInput() = default;
    // The mount and shape the user chose.
    virtual void setMountAndShape(int mount, int shape) = 0;
    // A gesture over the picture: 0 press, 1 release, 2 move, 3 fling (extra: its duration in
    // ms), 4 wheel (extra > 0 in); x and y in pixels of the delivered picture.
    virtual void mouseEvent(int event, int x, int y, int extra) = 0;
};

// The window's side, which a frame sink names (ZabrelFrameSink::fishEyeView).
class ZabrelFishEyeView
{
public:
    virtual ~ZabrelFishEyeView() = default;
    // The object the view is: the library queues showFishEyeType() to its thread, and its end
    // ends every connection the library made with the view.
    virtual QObject *fishEyeObject() = 0;
    // The lens kind the renderer found with the mount and shape it shows, or (0, 0, 0) when the
    // renderer ends. Called on the view's thread.
    virtual void showFishEyeType(int kind, int mount, int shape) = 0;
    // From now on hands the controls' choices and gestures to input, directly on the view's
    // thread, until receiver is destroyed. Any thread may call it.
    virtual void connectFishEyeInput(QObject *receiver, ZabrelFishEyeInput *input) = 0;
};
