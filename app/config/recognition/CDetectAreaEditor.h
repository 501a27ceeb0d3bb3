#pragma once
// The area editor of the face area and plate recognition dialogs: a label that shows a snapshot
// at its width (the height keeps the picture's proportions) and the area outlined in red over
// it. A left-button drag of at least DetectArea::kDragThreshold pixels replaces the area; the
// area stays in the device's 0-8192 units, so a label of another size shows the same area.
// Everything is painted in paintEvent.

#include <QLabel>

#include "DetectArea.h"

class CDetectAreaEditor : public QLabel
{
    Q_OBJECT
public:
    explicit CDetectAreaEditor(QWidget *parent = nullptr);

    // Reads the picture and shows it at the editor's current width: the editor's size becomes
    // that width and the proportional height. A file that cannot be read leaves the size and
    // shows no picture (the outline is still drawn); false then.
    bool showPicture(const QString &path);
    bool hasPicture() const { return m_hasPicture; }

    void setArea(const DetectAreaRect &area);
    DetectAreaRect area() const { return m_area; }
    // The outline's corners at the editor's size.
    DetectArea::Corners outline() const;
    bool dragging() const { return m_dragging; }

signals:
    // A drag replaced the area.
    void areaDragged(const DetectAreaRect &area);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QPoint kept(const QPoint &p) const; // a point kept on the editor

    DetectAreaRect m_area = {0, 0, 0, 0};
    bool m_hasPicture = false;
    bool m_dragging = false;
    QPoint m_press, m_current;
};
