#pragma once
// The fish-eye tool bar of a cell: image buttons that choose how the fish-eye picture is
// mounted (ceiling, wall) and unwrapped (ball, cylinder, rectangle, grids). A shape button's
// id is mount * 11 + shape; a click checks it and sends (mount, shape) on to the library's
// fish-eye renderer. Fish-eye types 1, 2 and 4 get two rows (ceiling with ten shapes, wall
// with two), types 3 and 5 one row of five shapes of the single mount 4; type 0 hides the bar.

#include <QWidget>

class QButtonGroup;
class QGridLayout;
class QToolButton;

class CVRToolWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int ShapeCount = 11;
    static constexpr int SingleMount = 4;

    CVRToolWidget(int type, int mount, int shape, QWidget *surface);

    // The image name of a shape (its button's tool tip, translated).
    static QString shapeName(int shape);

    void setMountAndShape(int mount, int shape);
    void setButtonScale(int small);
    // 1 two rows (types 1, 2, 4), 2 one row (types 3, 5), 0 none.
    int layoutKind() const;

    int type() const { return m_type; }
    int mount() const { return m_mount; }
    int shape() const { return m_shape; }
    int buttonScale() const { return m_scale; }
    QButtonGroup *buttonGroup() const { return m_group; }
    QToolButton *ceilingButton() const { return m_ceiling; }
    QToolButton *wallButton() const { return m_wall; }

signals:
    void sig_setVRMountAndShapeType(int mount, int shape);

public slots:
    void onBtnClicked(int id);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QToolButton *makeButton(const QString &image, const QString &tip);
    void addShape(int mount, int shape, int row, int column, const QString &image);

    int m_type;
    int m_mount = 0;
    int m_shape = 0;
    int m_scale = -1;
    QToolButton *m_ceiling = nullptr;
    QToolButton *m_wall = nullptr;
    QButtonGroup *m_group = nullptr;
    QGridLayout *m_layout = nullptr;
};
