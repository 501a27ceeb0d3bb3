#pragma once
// The free motion grid over a captured picture: a click toggles a cell, a drag toggles the
// rectangle it spans (each cell once per gesture). Selected cells show the picture under a
// white frame; the others are shaded in the skin's MotionDetectAreaBack.

#include <QPixmap>
#include <QString>
#include <QWidget>

#include "MotionGridModel.h"

class CMotionDetectArea : public QWidget
{
    Q_OBJECT
public:
    CMotionDetectArea(QWidget *parent, int width, int height);

    bool setGridSize(short rows, short columns) { return m_grid.setGridSize(rows, columns); }
    void setCell(int row, int column, bool selected) { m_grid.setCell(row, column, selected); }
    bool cell(int row, int column) const { return m_grid.cell(row, column); }
    void setPicture(const QString &path);
    QString picturePath() const { return m_path; }
    bool hasPicture() const { return !m_picture.isNull(); }

    MotionGridModel &grid() { return m_grid; }
    const MotionGridModel &grid() const { return m_grid; }

protected:
    CMotionDetectArea(QWidget *parent, int width, int height, MotionGridModel::DragMode mode);
    void paintPicture(class QPainter &p) const;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    MotionGridModel m_grid;
    QString m_path;
    QPixmap m_picture;
};
