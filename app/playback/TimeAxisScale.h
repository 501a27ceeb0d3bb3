#pragma once
// The mapping of the time axis between date-times and pixels, without a widget: the visible
// span (a day down to an hour and a half), the drag offset with its tick correction, and the
// positions of the labels. CTimeAxle paints from it; the channel bars and the time panel use
// it to place record segments and to turn a mouse position into a time. Times are QDateTime
// (64-bit seconds) throughout.

#include <QDateTime>

class TimeAxisScale
{
public:
    static constexpr double kDay = 86400.0;
    static constexpr double kShortest = 5400.0;

    TimeAxisScale();

    // The widget width and the half-width of the text "00:00".
    void resize(int widgetWidth, int labelHalfWidth);

    int timeToX(QDateTime time) const;
    QDateTime xToTime(int x) const;
    // xToTime kept inside [first, last] (a seek never leaves the recordings shown).
    QDateTime clampedTime(int x, const QDateTime &first, const QDateTime &last) const;

    void scrollBy(double dx);
    void setDate(const QDate &date);
    bool zoomOut();
    bool zoomIn();

    double axisWidth() const { return m_axisWidth; }
    double centreX() const { return m_centreX; }
    int tickPixels() const { return m_tickPixels; }
    double secondsPerPixel() const { return m_secondsPerPixel; }
    double visibleSpan() const { return m_visibleSpan; }
    double tickSeconds() const { return m_tickSeconds; }
    int offset() const { return m_offset; }
    int labelHalfWidth() const { return m_labelHalf; }
    QDateTime anchorTime() const { return m_anchor; }
    QDateTime centreTime() const { return m_centre; }
    double tickCorrection(double pixels) const;

private:
    void recompute();

    double m_axisWidth = 0;
    int m_labelHalf = 0;
    int m_offset = 0;
    double m_centreX = 0;
    int m_tickPixels = 0;
    double m_secondsPerPixel = 0;
    QDateTime m_anchor;
    QDateTime m_centre;
    double m_visibleSpan = kDay;
    double m_tickSeconds = kDay / 12;
    double m_correction = 0;
};

// Per mille of done within total; a total of 0 (or below) gives 0, the result stays in 0-1000.
int perMille(qint64 done, qint64 total);
