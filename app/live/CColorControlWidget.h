#pragma once
// Four sliders for brightness, hue, contrast and saturation of the active window's picture and
// a Reset to the middle value 64. Every change made by the operator is one signal with all four
// values (brightness, contrast, saturation, hue).

#include <QFrame>

class QSlider;

class CColorControlWidget : public QFrame
{
    Q_OBJECT

public:
    explicit CColorControlWidget(QWidget *parent = nullptr);

    void setColors(int brightness, int contrast, int saturation, int hue);
    QSlider *brightnessSlider() const { return m_brightness; }
    QSlider *contrastSlider() const { return m_contrast; }
    QSlider *saturationSlider() const { return m_saturation; }
    QSlider *hueSlider() const { return m_hue; }

signals:
    void defaultColor();
    void colorChanged(int brightness, int contrast, int saturation, int hue);

public slots:
    void onBrightnessChanged(int);
    void onContrastChanged(int);
    void onSaturationChanged(int);
    void onHueChanged(int);
    void onDefault();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void report();

    bool m_emit = true;
    QSlider *m_brightness = nullptr;
    QSlider *m_hue = nullptr;
    QSlider *m_contrast = nullptr;
    QSlider *m_saturation = nullptr;
};
