/*
 * Builds the form of one alarm linkage tab and hides the parts its alarm type has no use for. The
 * constructor gives the parts object names, hiddenParts lists names by type, and showEvent looks
 * the listed parts up and hides them. The names in the constructor and in the lists must therefore
 * agree. Nothing here shows a hidden part again, so the type has to be set before the first
 * showing.
 */
#include "CAlarmLinkWidget.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "pagekit/ConfigFileDialogs.h"

namespace {
// T needs a constructor taking the parent widget. The parent owns the new widget, and the name is
// what showEvent later finds it by.
template <class T> T *named(QWidget *parent, const char *name)
{
    auto *w = new T(parent);
    w->setObjectName(QLatin1String(name));
    return w;
}

QLabel *label(QWidget *parent, const char *name, const QString &text)
{
    QLabel *l = named<QLabel>(parent, name);
    l->setText(text);
    return l;
}

QToolButton *button(QWidget *parent, const char *name, const QString &text)
{
    QToolButton *b = named<QToolButton>(parent, name);
    b->setText(text);
    return b;
}

QCheckBox *smallBox(QWidget *parent, const char *name)
{
    QCheckBox *c = named<QCheckBox>(parent, name);
    c->setMaximumSize(75, 25);
    return c;
}

QLabel *rowLabel(QWidget *parent, const char *name, const QString &text)
{
    QLabel *l = label(parent, name, text);
    l->setMinimumHeight(25);
    l->setMaximumWidth(100);
    return l;
}

// The parts hidden for the types without ports and channels, and those without watching.
const QStringList kPortParts = {"line",
                                "toolButtonAdd",
                                "toolButtonRemove",
                                "labelAlarmPort",
                                "labelVideoChannel",
                                "treeViewAlarmPort",
                                "treeViewVideoChannel"};
// "label_3" is the seconds unit beside the ignored-time edit, so it has to go together with that
// edit.
const QStringList kWatchParts = {"labelIgnoredSecond", "lineEditIgnoredSecond", "label_3", "labelAutoWatch",
                                 "checkBoxAutoWatch"};
} // namespace

// The inner grid stacks the form from top to bottom: settings, dividing line, list captions, the
// lists with the buttons between them, a fixed gap and the apply button. The spacer in the outer
// grid's second column can take the extra width, so the form stays at the left. The parts are
// children of this widget itself, although nested layouts place them.
CAlarmLinkWidget::CAlarmLinkWidget(QWidget *parent)
    : QWidget(parent)
{
    resize(770, 549);
    auto *outer = new QGridLayout(this);
    outer->setSpacing(6);
    outer->setContentsMargins(20, 20, 20, 20);
    auto *inner = new QGridLayout;
    inner->setSpacing(6);
    inner->setHorizontalSpacing(10);
    inner->setVerticalSpacing(5);
    outer->addLayout(inner, 0, 0);
    outer->addItem(new QSpacerItem(180, 148, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 1);

    auto *settings = new QGridLayout;
    settings->setSpacing(6);
    settings->setHorizontalSpacing(10);
    settings->setVerticalSpacing(5);
    QLabel *enable = label(this, "labelEnable", tr("Enable"));
    enable->setFixedSize(100, 25);
    settings->addWidget(enable, 0, 0);
    settings->addWidget(smallBox(this, "checkBoxEnable"), 0, 1);
    settings->addWidget(rowLabel(this, "labelAlamSound", tr("Alam Sound")), 1, 0);
    settings->addWidget(smallBox(this, "checkBoxAlamSound"), 1, 1);
    settings->addWidget(rowLabel(this, "labelSoundPath", tr("Sound Path")), 2, 0);
    m_soundPath = named<QLineEdit>(this, "lineEditSoundPath");
    m_soundPath->setMinimumSize(300, 25);
    m_soundPath->setMaximumSize(320, 25);
    settings->addWidget(m_soundPath, 2, 1, 1, 3);
    QToolButton *browse = button(this, "toolButtonBrowse", tr("Browse"));
    browse->setFixedWidth(75);
    browse->setMaximumHeight(25);
    settings->addWidget(browse, 2, 4);
    settings->addWidget(rowLabel(this, "labelAutoWatch", tr("Auto Watch")), 3, 0);
    settings->addWidget(smallBox(this, "checkBoxAutoWatch"), 3, 1);
    QLabel *ignored = label(this, "labelIgnoredSecond", tr("Ignored Time"));
    ignored->setFixedSize(100, 25);
    settings->addWidget(ignored, 4, 0);
    QLineEdit *ignoredEdit = named<QLineEdit>(this, "lineEditIgnoredSecond");
    ignoredEdit->setMaximumSize(75, 25);
    settings->addWidget(ignoredEdit, 4, 1);
    QLabel *seconds = label(this, "label_3", tr("s"));
    seconds->setFixedWidth(50);
    seconds->setMaximumHeight(25);
    settings->addWidget(seconds, 4, 2);
    settings->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 4, 3, 1, 2);
    inner->addLayout(settings, 0, 0, 1, 4);

    QFrame *line = named<QFrame>(this, "line");
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    inner->addWidget(line, 1, 0, 1, 4);
    inner->addWidget(label(this, "labelAlarmPort", tr("Alarm Port")), 2, 0);
    inner->addWidget(label(this, "labelVideoChannel", tr("Video Channel")), 2, 3);
    // One helper gives both trees the same size limits, so the two lists match.
    auto listTree = [this](const char *name) {
        QTreeView *tree = named<QTreeView>(this, name);
        tree->setFixedHeight(250);
        tree->setMaximumWidth(200);
        return tree;
    };
    inner->addWidget(listTree("treeViewAlarmPort"), 3, 0, 1, 2);
    inner->addWidget(listTree("treeViewVideoChannel"), 3, 3);
    auto *buttons = new QVBoxLayout;
    buttons->setSpacing(5);
    // Equal stretches above, between and below spread the two buttons evenly over the height of
    // the lists.
    buttons->addStretch(1);
    QToolButton *add = button(this, "toolButtonAdd", tr("Add"));
    add->setMinimumSize(75, 25);
    buttons->addWidget(add);
    buttons->addStretch(1);
    QToolButton *remove = button(this, "toolButtonRemove", tr("Remove"));
    remove->setMinimumSize(75, 25);
    buttons->addWidget(remove);
    buttons->addStretch(1);
    inner->addLayout(buttons, 3, 2);
    inner->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 3, 4);
    inner->addItem(new QSpacerItem(250, 13, QSizePolicy::Minimum, QSizePolicy::Fixed), 4, 0, 1, 4);
    auto *applyRow = new QHBoxLayout;
    QToolButton *apply = button(this, "toolButtonApply", tr("Apply"));
    apply->setMinimumSize(90, 30);
    applyRow->addStretch(1);
    applyRow->addWidget(apply);
    applyRow->addStretch(1);
    inner->addLayout(applyRow, 5, 0, 1, 4);

    connect(browse, &QToolButton::clicked, this, &CAlarmLinkWidget::onBtnBrowse);
    connect(apply, &QToolButton::clicked, this, &CAlarmLinkWidget::onBtnApply);
}

// Types 0 and 4 lose both groups, 12 parts together; types 2 and 3 lose the seven port and channel
// parts and keep automatic watching. Any other type, including the initial 1, hides nothing.
QStringList CAlarmLinkWidget::hiddenParts(int type)
{
    switch (type) {
    case 0:
    case 4:
        return kWatchParts + kPortParts;
    case 2:
    case 3:
        return kPortParts;
    default:
        return {};
    }
}

void CAlarmLinkWidget::showEvent(QShowEvent *event)
{
    // Runs at each showing; hiding a part twice does no harm. findChild also searches nested
    // children and returns null for a name that no part bears, in which case the name is passed
    // over.
    for (const QString &name : hiddenParts(m_alarmType))
        if (QWidget *w = findChild<QWidget *>(name))
            w->hide();
    QWidget::showEvent(event);
}

void CAlarmLinkWidget::onBtnBrowse()
{
    const QString file = ConfigFileDialogs::openFile(this, tr("Select Sound File"),
                                                     tr("Sound File") + QStringLiteral("(*.wav)"));
    // An empty name means that no file was chosen, so the earlier path stays in the edit.
    if (!file.isEmpty())
        m_soundPath->setText(file);
}
