#include "CVToolBtnPanel.h"

#include <QButtonGroup>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QToolButton>

#include "widgets/CSkin.h"

namespace {
// A gap of 30 pixels between the button groups that narrows where the page is short of room.
class Gap : public QFrame
{
public:
    using QFrame::QFrame;
    QSize sizeHint() const override { return QSize(30, 10); }
    QSize minimumSizeHint() const override { return QSize(6, 10); }
};

QFrame *spacer(QWidget *parent)
{
    auto *frame = new Gap(parent);
    frame->setFixedHeight(10);
    frame->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return frame;
}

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
    countLayout->setSpacing(10);
    countLayout->setContentsMargins(0, 4, 0, 4);
    countLayout->addWidget(spacer(countBox));
    auto *countGroup = new QButtonGroup(this);
    for (int count : counts) {
        QToolButton *button = toolButton(countBox, QSize(30, 26), QStringLiteral("/buttons/split%1.png").arg(count),
                                         QStringLiteral("%1 %2").arg(count).arg(tr("Split")));
        countGroup->addButton(button, count);
        countLayout->addWidget(button);
        m_counts.append(button);
    }
    connect(countGroup, &QButtonGroup::idClicked, this, &CVToolBtnPanel::changeWindowMode);
    layout->addWidget(countBox);
    if (!splitOnly) {
        auto *functions = new QButtonGroup(this);
        QToolButton *maximise = toolButton(countBox, QSize(30, 30), QStringLiteral("/buttons/MaximazeWindow.png"), tr("Maximize Window"));
        countLayout->addWidget(maximise);
        functions->addButton(maximise, 0);
        layout->addWidget(spacer(this));
        auto *functionBox = new QGroupBox(this);
        functionBox->setObjectName(QStringLiteral("VToolBtnPanelGroup"));
        auto *functionLayout = new QHBoxLayout(functionBox);
        functionLayout->setSpacing(10);
        functionLayout->setContentsMargins(20, 4, 20, 4);
        QToolButton *save = toolButton(functionBox, QSize(30, 30), QStringLiteral("/buttons/SaveView.png"), tr("Save View"));
        m_tour = toolButton(functionBox, QSize(30, 30), QStringLiteral("/buttons/StartTour.png"), tr("Tour"));
        functions->addButton(save, 1);
        functions->addButton(m_tour, 2);
        functionLayout->addWidget(save);
        functionLayout->addWidget(m_tour);
        layout->addWidget(functionBox);
        connect(functions, &QButtonGroup::idClicked, this, &CVToolBtnPanel::triggerFunction);
    }
    countLayout->addWidget(spacer(countBox));
    auto *rest = new QFrame(this);
    rest->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    layout->addWidget(rest);
    connect(this, &CVToolBtnPanel::updateTourStatus, this, &CVToolBtnPanel::onUpdateTourStatus);
}

QToolButton *CVToolBtnPanel::countButton(int count) const
{
    for (QToolButton *button : m_counts)
        if (button->toolTip().startsWith(QString::number(count) + QLatin1Char(' ')))
            return button;
    return nullptr;
}

void CVToolBtnPanel::onUpdateTourStatus(bool touring)
{
    if (m_tour)
        m_tour->setIcon(QIcon(CSkin::picture(touring ? QStringLiteral("/buttons/StopTour.png")
                                                            : QStringLiteral("/buttons/StartTour.png"))));
}
