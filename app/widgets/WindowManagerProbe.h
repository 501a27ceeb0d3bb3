#pragma once
// Whether a window manager manages the screen the program shows on: on X11 the root window's
// _NET_SUPPORTING_WM_CHECK names a window of the window manager that names itself the same
// way (a window left behind by one that ended names nothing). False on other platforms
// (offscreen) and without one.

class WindowManagerProbe
{
public:
    static bool running();
};
