/*
 * Converts between times and widget pixels for an axis of m_visibleSpan seconds. recompute derives
 * centre, tick width and scale, so it must follow a change of width or span. scrollBy leaves
 * m_anchor alone and moves m_centre, from which timeToX measures; xToTime starts from the anchor
 * and the offset.
 */
#include "playback/TimeAxisScale.h"

#include <cmath>

TimeAxisScale::TimeAxisScale()
    : m_anchor(QDate::currentDate(), QTime(12, 0, 0))
    , m_centre(m_anchor)
{
}

void TimeAxisScale::resize(int widgetWidth, int labelHalfWidth)
{
    m_labelHalf = labelHalfWidth;
    m_axisWidth = qMax(0.0, double(widgetWidth) - 2.0 * labelHalfWidth);
    recompute();
}

void TimeAxisScale::recompute()
{
    m_centreX = std::floor(m_axisWidth / 2 + 0.5);
    m_tickPixels = int(m_axisWidth / 12 + 0.5);
    // A widget without width shows nothing; its scale stays 0 and nothing divides by it.
    m_secondsPerPixel = m_axisWidth > 0 ? m_visibleSpan / m_axisWidth : 0.0;
}

double TimeAxisScale::tickCorrection(double pixels) const
{
    if (pixels == 0 || m_tickPixels == 0)
        return 0;
    // Makes up for the rounded tick width. An axis of 1000 pixels has ticks of 83 pixels at 86.4
    // seconds, 7171.2 instead of 7200, so each whole tick adds 28.8 seconds.
    const double k = std::floor(pixels / m_tickPixels);
    return k * m_tickSeconds - k * m_secondsPerPixel * m_tickPixels;
}

int TimeAxisScale::timeToX(QDateTime time) const
{
    if (!time.isValid())
        time = QDateTime(m_centre.date(), time.time());
    if (m_secondsPerPixel <= 0)
        return int(m_centreX + m_labelHalf - 3);
    return int(double(m_centre.secsTo(time)) / m_secondsPerPixel + m_centreX + m_labelHalf - 3);
}

QDateTime TimeAxisScale::xToTime(int x) const
{
    const double v = x - m_centreX - m_offset - m_labelHalf + 1;
    return m_anchor.addSecs(qint64(v * m_secondsPerPixel + tickCorrection(v)));
}

QDateTime TimeAxisScale::clampedTime(int x, const QDateTime &first, const QDateTime &last) const
{
    const QDateTime t = xToTime(x);
    if (first.isValid() && t < first)
        return first;
    if (last.isValid() && t > last)
        return last;
    return t;
}

void TimeAxisScale::scrollBy(double dx)
{
    m_offset = int(m_offset + dx);
    m_correction = tickCorrection(m_offset);
    // Dragging right makes the centre earlier. Starting from the anchor keeps cut-off seconds from
    // adding up over many moves.
    m_centre = m_anchor.addSecs(qint64(-m_secondsPerPixel * m_offset - m_correction));
}

void TimeAxisScale::setDate(const QDate &date)
{
    m_anchor.setDate(date);
    m_centre.setDate(date);
}

bool TimeAxisScale::zoomOut()
{
    // The exact comparison works because four halvings lead from 86400 to 5400 without rounding.
    if (m_visibleSpan == kDay)
        return false;
    m_visibleSpan *= 2;
    m_tickSeconds *= 2;
    recompute();
    // The offset counts pixels, and each now covers twice the time.
    m_offset /= 2;
    return true;
}

bool TimeAxisScale::zoomIn()
{
    if (m_visibleSpan == kShortest)
        return false;
    m_visibleSpan /= 2;
    m_tickSeconds /= 2;
    recompute();
    m_offset *= 2;
    return true;
}

int perMille(qint64 done, qint64 total)
{
    if (total <= 0 || done <= 0)
        return 0;
    if (done >= total)
        return 1000;
    // The 128-bit product cannot overflow for large counts; 1 of 3 gives 333.
    return int(static_cast<__int128>(done) * 1000 / total);
}
