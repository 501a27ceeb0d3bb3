#pragma once
// Reads rectangles of the X server's screen on a thread of its own, over its own connection, so
// that the GUI thread keeps painting while the screen is read. Each read reduces every rectangle
// to a hash of its pixels; a rectangle's rate is the number of reads that found it different
// from the read before, per second. Reading at least twice per frame interval, every picture
// that reaches the screen is counted once while the pictures come evenly; two painted closer
// together than the reads count as one (a GUI thread short of CPU paints so).

#include <QRect>
#include <QString>

#include <vector>

class XScreenReader
{
public:
    struct Result
    {
        std::vector<double> rates; // per rectangle, changes per second
        double readsPerSecond = 0;
        QString error;
    };

    // Reads the screen of $DISPLAY for `ms` milliseconds (rectangles in screen coordinates);
    // blocks its caller meanwhile, so the GUI thread runs it on another thread.
    static Result read(const std::vector<QRect> &rects, int ms);
};
