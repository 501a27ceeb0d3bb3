/*
 * Lays out the window-count buttons and, unless splitOnly is set, the function buttons, and sends
 * their group ids out as changeWindowMode and triggerFunction. CountRow decides on each resize
 * which count buttons are visible and which are offered by the menu instead. A menu entry clicks
 * its hidden button, so both ways end in the same signal.
 */
#include "CVToolBtnPanel.h"

#include <QButtonGroup>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QToolButton>

#include "widgets/CSkin.h"

namespace {
constexpr int kCountGap = 10;

// A gap of 30 that gives way to the buttons when the panel is narrow.
QSpacerItem *spacer()
{
    return new QSpacerItem(30, 10, QSizePolicy::Preferred, QSizePolicy::Minimum);
}

// Without a picture the button shows the first word of its tip, so "4 Split" leaves a button
// reading 4.
QToolButton *toolButton(QWidget *parent, const QSize &size, const QString &icon, const QString &tip)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QStringLiteral("VToolBtn"));
    button->setFixedSize(size);
    button->setIconSize(size);
    button->setToolTip(tip);
    // An icon of a missing file is not null, so the fallback looks at the file itself.
    const QString file = CSkin::picture(icon);
    if (QFileInfo::exists(file))
        button->setIcon(QIcon(file));
    else
        button->setText(tip.section(QLatin1Char(' '), 0, 0));
    return button;
}

// The window-count buttons side by side, as many as the row's width holds; when some find no
// room, the "more" button stands after the last that does and its menu offers the others.
class CountRow : public QWidget
{
public:
    CountRow(QWidget *parent, QToolButton *more)
        : QWidget(parent)
        , m_more(more)
    {
        // Takes the button over from the count box, so that place() can position it in the row's
        // own coordinates.
        m_more->setParent(this);
        m_more->setPopupMode(QToolButton::InstantPopup);
        m_more->setMenu(new QMenu(m_more));
        m_more->hide();
    }

    // Buttons and menu entries are appended in pairs, because place() matches them by index.
    // Nothing else may be added to this menu.
    void addButton(QToolButton *button)
    {
        button->setParent(this);
        m_buttons.append(button);
        QAction *action = m_more->menu()->addAction(button->icon(), button->toolTip());
        // click() also works on a hidden button, so the button group reports the count as if the
        // button itself had been pressed.
        connect(action, &QAction::triggered, button, &QToolButton::click);
        updateGeometry();
    }

    QSize sizeHint() const override { return QSize(widthFor(int(m_buttons.size())), m_more->height()); }
    // Lets the layout squeeze the row down to the "more" button alone; with the full width as
    // minimum, nothing would ever move to the menu.
    QSize minimumSizeHint() const override { return QSize(m_more->width(), m_more->height()); }

protected:
    void resizeEvent(QResizeEvent *) override { place(); }

private:
    // There is one gap fewer than there are buttons: four of width 30 need 4 * 40 - 10 = 150. An
    // empty row needs 0, not -10.
    int widthFor(int buttons) const { return buttons <= 0 ? 0 : buttons * (m_more->width() + kCountGap) - kCountGap; }

    void place()
    {
        const int all = int(m_buttons.size());
        // Room for every button, or for those that fit beside the "more" button.
        int fit = all;
        // Six buttons need 230. At a width of 200, (200 - 30) / 40 gives 4, and the "more" button
        // then stands from 160 to 190. A row narrower than that button gives 0, not a negative
        // count.
        if (width() < widthFor(all))
            fit = qMax(0, (width() - m_more->width()) / (m_more->width() + kCountGap));
        const QList<QAction *> actions = m_more->menu()->actions();
        for (int i = 0; i < all; ++i) {
            QToolButton *button = m_buttons.at(i);
            // The step uses the button's own width while the fit uses that of the "more" button,
            // so they must be equally wide; the constructor makes them all 30.
            button->move(i * (button->width() + kCountGap), (height() - button->height()) / 2);
            button->setVisible(i < fit);
            actions.at(i)->setVisible(i >= fit);
        }
        m_more->move(fit * (m_more->width() + kCountGap), (height() - m_more->height()) / 2);
        m_more->setVisible(fit < all);
    }

    QToolButton *m_more;
    QList<QToolButton *> m_buttons;
};
} // namespace

CVToolBtnPanel::CVToolBtnPanel(const QList<int> &counts, bool splitOnly, QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 5, 0, 5);
    auto *countBox = new QGroupBox(this);
    countBox->setObjectName(QStringLiteral("VToolBtnPanelGroup"));
    countBox->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    auto *countLayout = new QHBoxLayout(countBox);
    countLayout->setSpacing(kCountGap);
    countLayout->setContentsMargins(0, 4, 0, 4);
    countLayout->addSpacerItem(spacer());
    m_more = toolButton(countBox, QSize(30, 26), QStringLiteral("/buttons/split_more.png"), tr("More"));
    auto *row = new CountRow(countBox, m_more);
    auto *countGroup = new QButtonGroup(this);
    for (int count : counts) {
        QToolButton *button = toolButton(countBox, QSize(30, 26), QStringLiteral("/buttons/split%1.png").arg(count),
                                         QStringLiteral("%1 %2").arg(count).arg(tr("Split")));
        // The window count serves as the id, so idClicked can feed changeWindowMode without a
        // lookup.
        countGroup->addButton(button, count);
        row->addButton(button);
        m_counts.append(button);
    }
    countLayout->addWidget(row);
    connect(countGroup, &QButtonGroup::idClicked, this, &CVToolBtnPanel::changeWindowMode);
    layout->addWidget(countBox);
    if (!splitOnly) {
        auto *functions = new QButtonGroup(this);
        // Stands in the count box beside the row but belongs to the function group. The ids 0 for
        // maximise, 1 for save and 2 for tour are what triggerFunction carries, so receivers
        // depend on them.
        QToolButton *maximise = toolButton(countBox, QSize(30, 30), QStringLiteral("/buttons/MaximazeWindow.png"),
                                           tr("Maximize Window"));
        countLayout->addWidget(maximise);
        functions->addButton(maximise, 0);
        layout->addSpacerItem(spacer());
        auto *functionBox = new QGroupBox(this);
        functionBox->setObjectName(QStringLiteral("VToolBtnPanelGroup"));
        auto *functionLayout = new QHBoxLayout(functionBox);
        functionLayout->setSpacing(10);
        functionLayout->setContentsMargins(20, 4, 20, 4);
        QToolButton *save = toolButton(functionBox, QSize(30, 30), QStringLiteral("/buttons/SaveView.png"),
                                       tr("Save View"));
        m_tour = toolButton(functionBox, QSize(30, 30), QStringLiteral("/buttons/StartTour.png"), tr("Tour"));
        functions->addButton(save, 1);
        functions->addButton(m_tour, 2);
        functionLayout->addWidget(save);
        functionLayout->addWidget(m_tour);
        layout->addWidget(functionBox);
        connect(functions, &QButtonGroup::idClicked, this, &CVToolBtnPanel::triggerFunction);
    }
    countLayout->addSpacerItem(spacer());
    // An empty expanding frame takes up the spare width, which keeps the boxes to the left.
    auto *rest = new QFrame(this);
    rest->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    layout->addWidget(rest);
    // The panel listens to its own signal, so emitting updateTourStatus and calling the slot have
    // the same effect.
    connect(this, &CVToolBtnPanel::updateTourStatus, this, &CVToolBtnPanel::onUpdateTourStatus);
}

QToolButton *CVToolBtnPanel::countButton(int count) const
{
    // Finds the button by its tip, which the constructor begins with the count and a space. The
    // space keeps 1 from matching "16 Split". A count that has no button gives null.
    for (QToolButton *button : m_counts)
        if (button->toolTip().startsWith(QString::number(count) + QLatin1Char(' ')))
            return button;
    return nullptr;
}

void CVToolBtnPanel::onUpdateTourStatus(bool touring)
{
    // A panel made with splitOnly has no tour button, and the status is then ignored.
    if (m_tour)
        m_tour->setIcon(QIcon(CSkin::picture(touring ? QStringLiteral("/buttons/StopTour.png")
                                                     : QStringLiteral("/buttons/StartTour.png"))));
}
