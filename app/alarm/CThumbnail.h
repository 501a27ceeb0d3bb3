#pragma once
// The overview of the shown map in the bottom-right corner of the map view: the whole picture
// scaled to a 200-wide box, a green frame for the part the view shows and a red dot per item.
// A left click or drag in it asks the view to go there; a toggle in its top-left corner folds
// it to 15 x 15 or unfolds it.

#include <QList>
#include <QMap>
#include <QPixmap>
#include <QPoint>
#include <QString>
#include <QWidget>

class QGraphicsWidget;
class QToolButton;

class CThumbnail : public QWidget
{
    Q_OBJECT

public:
    explicit CThumbnail(QWidget *parent = nullptr);

    // The picture (an empty one resets the thumbnail); scaled to the box, aspect ignored.
    void setMapPixmap(const QPixmap *picture);
    void reset();
    // Box height = box width x ratio (visible height over visible width of the view).
    void setAspectRatio(double ratio);
    void refreshItems(const QMap<QString, QGraphicsWidget *> &items);
    QPoint toScene(QPoint pos) const;
    QPoint toThumbnail(QPoint pos) const;

    int boxWidth() const { return m_w; }
    int boxHeight() const { return m_h; }
    double zoomRatio() const { return m_zoom; }
    QPoint frameOffset() const { return m_offset; }
    QSize frameSize() const { return QSize(m_corners[2].x(), m_corners[2].y()); }
    const QList<QPoint> &dots() const { return m_dots; }
    bool hasPicture() const { return !m_picture.isNull(); }
    QToolButton *toggleButton() const { return m_toggle; }

public slots:
    void scaled(double zoom);
    void translate(int x, int y);
    void translate(QPoint pos) { translate(pos.x(), pos.y()); }
    void showHide(bool on);
    void updateItems(QMap<QString, QGraphicsWidget *> &items);

signals:
    void translateto(QPoint pos);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void setFrame(int w, int h);

    int m_w = 200;
    int m_h = 150;
    QPixmap m_picture;
    double m_zoom = 1;
    double m_xFactor = 1;
    double m_yFactor = 1;
    QPoint m_offset;
    QPoint m_corners[4];
    QList<QPoint> m_dots;
    QToolButton *m_toggle = nullptr;
};
