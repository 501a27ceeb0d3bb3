/*
 * Builds the buttons for one fish-eye type and keeps their checks in step with the current mount
 * and shape. Both values travel as one button id: addShape packs it, onBtnClicked takes it apart,
 * and setMountAndShape uses it to find the buttons to clear and the one to check. A click updates
 * the bar and then emits the choice, while a direct call of setMountAndShape emits nothing.
 */
#include "CVRToolWidget.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGridLayout>
#include <QPainter>
#include <QToolButton>

#include "widgets/CSkin.h"

namespace {
// The index is the shape number, so the order must match the ids. Each name also forms the image
// file name, and addShape translates it for the tool tip.
const char *const kShapeNames[CVRToolWidget::ShapeCount] = {
    QT_TRANSLATE_NOOP("CVRToolWidget", "Ball"),         QT_TRANSLATE_NOOP("CVRToolWidget", "Ball_Hat"),
    QT_TRANSLATE_NOOP("CVRToolWidget", "Ball_Bowl"),    QT_TRANSLATE_NOOP("CVRToolWidget", "Cylinder"),
    QT_TRANSLATE_NOOP("CVRToolWidget", "Cylinders"),    QT_TRANSLATE_NOOP("CVRToolWidget", "Rectangle"),
    QT_TRANSLATE_NOOP("CVRToolWidget", "Rectangle_2R"), QT_TRANSLATE_NOOP("CVRToolWidget", "Grid_4R"),
    QT_TRANSLATE_NOOP("CVRToolWidget", "Grid_1O_5R"),   QT_TRANSLATE_NOOP("CVRToolWidget", "Grid_1L_2R"),
    QT_TRANSLATE_NOOP("CVRToolWidget", "Grid_3R"),
};

bool twoRows(int type)
{
    return type == 1 || type == 2 || type == 4;
}
bool oneRow(int type)
{
    return type == 3 || type == 5;
}

// The image Cylinder gives VR_Cylinder_Normal.png at rest and VR_Cylinder_Select.png while
// checked. Both arguments go into one arg call, so a percent sign in the skin path is not taken
// for a place marker.
QString buttonStyle(const QString &image)
{
    const QString icons = CSkin::skinPath() + QStringLiteral("/icons");
    return QStringLiteral(
               "QToolButton{border:0px;background: transparent;border-image:url(%1/Fennow/VR_%2_Normal.png)}"
               "QToolButton:hover{border:0px;background: transparent;border-image:url(%1/Fennow/VR_%2_Select.png)}"
               "QToolButton:press{border:0px;background: transparent;border-image:url(%1/Fennow/VR_%2_Select.png)}"
               "QToolButton:checked{border:0px;background: "
               "transparent;border-image:url(%1/Fennow/VR_%2_Select.png);color:rgb(250,250,250)}")
        .arg(icons, image);
}
} // namespace

CVRToolWidget::CVRToolWidget(int type, int mount, int shape, QWidget *surface)
    : QWidget(surface)
    , m_type(type)
    , m_mount(mount)
    , m_shape(shape)
{
    setObjectName(QStringLiteral("VRtoolWidget"));
    // A click on the bar is a choice, never a gesture on the picture under it.
    setAttribute(Qt::WA_NoMousePropagation);
    m_group = new QButtonGroup(this);
    m_group->setExclusive(false); // checks are set by setMountAndShape, across both rows
    m_layout = new QGridLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);

    if (twoRows(type)) {
        // The two mount buttons stay outside m_group and have no id; setMountAndShape sets their
        // checks from the mount.
        m_ceiling = makeButton(QStringLiteral("Ceiling"), tr("Ceiling"));
        m_layout->addWidget(m_ceiling, 0, 0);
        for (int s = 0; s <= 9; ++s)
            addShape(0, s, 0, s + 1, shapeName(s));
        m_wall = makeButton(QStringLiteral("Wall"), tr("Wall"));
        m_layout->addWidget(m_wall, 1, 0);
        addShape(1, 0, 1, 1, shapeName(0));
        addShape(1, 5, 1, 2, shapeName(5));
    } else if (oneRow(type)) {
        // With mount 4 these shapes get the ids 44, 47, 49, 51 and 54.
        const int shapes[] = {0, 3, 5, 7, 10};
        for (int c = 0; c < 5; ++c) {
            const int s = shapes[c];
            // A single-mount lens shows its ball as the two panoramas' picture.
            addShape(SingleMount, s, 0, c, s == 0 ? shapeName(4) : shapeName(s));
        }
    }
    connect(m_group, &QButtonGroup::idClicked, this, &CVRToolWidget::onBtnClicked);
    // Comes last because it looks up the finished buttons by id; for type 0 it hides the bar.
    setMountAndShape(mount, shape);
}

QString CVRToolWidget::shapeName(int shape)
{
    return shape >= 0 && shape < ShapeCount ? QString::fromLatin1(kShapeNames[shape]) : QString();
}

QToolButton *CVRToolWidget::makeButton(const QString &image, const QString &tip)
{
    auto *b = new QToolButton(this);
    b->setCheckable(true);
    b->setChecked(false);
    b->setMaximumSize(20, 20);
    b->setToolTip(tip);
    b->setStyleSheet(buttonStyle(image));
    return b;
}

void CVRToolWidget::addShape(int mount, int shape, int row, int column, const QString &image)
{
    QToolButton *b = makeButton(image, tr(kShapeNames[shape]));
    // Wall (1) with shape 5 gets id 16. Shapes must stay below ShapeCount, or two pairs would
    // share an id.
    m_group->addButton(b, mount * ShapeCount + shape);
    m_layout->addWidget(b, row, column);
}

// Clears the shape buttons in the id range of the layout, then checks the one for the pair. A pair
// without a button, such as mount 1 with shape 3 (id 14), leaves them all unchecked. The values
// are stored even when the type has no buttons.
void CVRToolWidget::setMountAndShape(int mount, int shape)
{
    m_mount = mount;
    m_shape = shape;
    int first = 0, last = -1;
    if (m_type == 0) {
        hide();
        return;
    }
    if (twoRows(m_type)) {
        m_ceiling->setChecked(mount == 0);
        m_wall->setChecked(mount == 1);
        first = 0;
        last = 43;
    } else if (oneRow(m_type)) {
        first = 44;
        last = 54;
    } else {
        return;
    }
    // The group is not exclusive, so checking one button does not release the others.
    for (QAbstractButton *b : m_group->buttons()) {
        const int id = m_group->id(b);
        if (id >= first && id <= last)
            b->setChecked(false);
    }
    if (QAbstractButton *b = m_group->button(mount * ShapeCount + shape))
        b->setChecked(true);
}

void CVRToolWidget::onBtnClicked(int id)
{
    if (id < 0)
        return;
    // The click has already toggled the button, so a click on the checked one has just switched it
    // off; this call checks it again. Id 16 splits into mount 1 and shape 5.
    setMountAndShape(id / ShapeCount, id % ShapeCount);
    emit sig_setVRMountAndShapeType(id / ShapeCount, id % ShapeCount);
}

void CVRToolWidget::setButtonScale(int small)
{
    // The scale starts at -1, so a first call with 0 or 1 takes effect.
    if (small == m_scale)
        return;
    m_scale = small;
    const int side = small == 1 ? 10 : 20;
    // Searches the children instead of the group, because the ceiling and wall buttons are not in
    // the group.
    QList<QToolButton *> buttons = findChildren<QToolButton *>(QString(), Qt::FindDirectChildrenOnly);
    for (QToolButton *b : buttons) {
        b->setMaximumSize(side, side);
        b->setFixedSize(side, side);
    }
}

int CVRToolWidget::layoutKind() const
{
    if (twoRows(m_type))
        return 1;
    if (oneRow(m_type))
        return 2;
    return 0;
}

void CVRToolWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 0, 200));
}
