#pragma once
// The snapshot of the plate area dialog with the recognition area (red), the line (yellow,
// dashed) and the largest and smallest plate (blue boxes standing on the line). The operator
// drags the area's edges and corners and the line; the rules are PlateAreaGeometry's.

#include <QLabel>
#include <QPixmap>

#include "config/recognition/PlateAreaGeometry.h"

class CLabelPlateArea : public QLabel
{
    Q_OBJECT

public:
    explicit CLabelPlateArea(QWidget *parent = nullptr);

    // Keeps a copy of the block and the picture, takes the picture's aspect ratio within its
    // first size, and places area, line and boxes; a null block does nothing.
    void setPlateArea(const PlateRecognitionBlock *block, const QString &picturePath);
    // Writes the current area and line into the block's units; its other fields stay.
    void getPlateArea(PlateRecognitionBlock *block);
    const PlateAreaGeometry &geometry() const { return m_geometry; }
    int hitCode() const { return m_hit; }

public slots:
    void onSetMaxOrMinPlateSize(int maxWidth, int minWidth);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    PlateRecognitionBlock m_block{};
    PlateAreaGeometry m_geometry;
    QPoint m_press;
    bool m_dragging = false;
    PlateAreaGeometry::Hit m_hit = PlateAreaGeometry::None;
    QString m_path;
    QSize m_room; // the size before the first picture
    QPixmap m_picture;
};
