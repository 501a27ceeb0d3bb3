/*
 * Builds a frameless form with a hand-placed title band and body, and routes its signals to the
 * slots in the header, many of which have empty bodies. The constructor creates the controls,
 * fills the link mode box and only then makes the connections. After that two hooks remain:
 * showEvent() fits the name column to its header, and eventFilter() catches drops on the list and
 * hands them to onDropEvent(), which accepts them without adding a row.
 */
#include "CDigiChannelCfgPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDropEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSpinBox>
#include <QToolButton>
#include <QTreeWidget>
#include <tuple>

#include "CTreeGridDelegate.h"
#include "widgets/CDialogTitle.h"
#include "widgets/COwnedWindow.h"
#include "widgets/CSkin.h"
#include "widgets/CUnitLabel.h"

CDigiChannelCfgPanel::CDigiChannelCfgPanel(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("CDigiChannelCfgPanel"));
    resize(361, 401);
    m_titlebar = new CDialogTitle(this);
    m_titlebar->setGeometry(1, 1, 362, 20);
    m_titlebar->setMinimumHeight(20);
    m_titlebar->setSkinPath(CSkin::skinPath());
    m_titlebar->setColor(CSkin::color(TitleTextColor));
    m_titlebar->hideMaxButton();
    m_titlebar->setTitle(windowTitle()); // the frameless window's title band shows its title
    auto *body = new QWidget(this);
    // The body is placed by hand, not by a layout, so it does not follow a resize. The numbers
    // belong together: 361 - 10 - 341 and 401 - 30 - 361 both leave an edge of 10 pixels, at the
    // right and at the bottom.
    body->setGeometry(10, 30, 341, 361);
    auto *grid = new QGridLayout(body);
    grid->setSpacing(6);
    grid->setContentsMargins(0, 0, 0, 0);
    auto label = [&](const QString &text, int row, int column) {
        auto *l = new QLabel(text, body);
        grid->addWidget(l, row, column);
        return l;
    };
    // Labels in the first column, as wide as their longest text; the fields beside them, so that
    // the fixed window holds the longest translations.
    label(tr("Channel"), 0, 0)->setMinimumWidth(85);
    m_cmbChannel = new QComboBox(body);
    m_cmbChannel->setMinimumWidth(100);
    grid->addWidget(m_cmbChannel, 0, 1);
    m_ckbEnable = new QCheckBox(tr("Enable"), body);
    grid->addWidget(m_ckbEnable, 1, 1);
    m_ckbTimeSyn = new QCheckBox(tr("TimeSyn"), body);
    grid->addWidget(m_ckbTimeSyn, 1, 2);
    label(tr("LinkMode"), 2, 0);
    m_cmbLinkMode = new QComboBox(body);
    m_cmbLinkMode->setFixedWidth(140);
    grid->addWidget(m_cmbLinkMode, 2, 1);
    label(tr("StayTime"), 3, 0);
    auto *stay = new QHBoxLayout;
    stay->setSpacing(6);
    m_sbTourTime = new QSpinBox(body);
    // A new spin box holds 0 and the range lifts it to 10, so the form opens with 10. The arrow
    // keys still step the value without the buttons.
    m_sbTourTime->setRange(10, 600);
    m_sbTourTime->setButtonSymbols(QAbstractSpinBox::NoButtons);
    m_sbTourTime->setFixedWidth(80);
    stay->addWidget(m_sbTourTime);
    // The macro only marks the text for lupdate and translates nothing, so the label is given the
    // context name as well; keep the two names equal.
    auto *stayUnit = new CUnitLabel("CDigiChannelCfgPanel", QT_TRANSLATE_N_NOOP("CDigiChannelCfgPanel", "second(s)"),
                                    body);
    stayUnit->follow(m_sbTourTime);
    stay->addWidget(stayUnit);
    stay->addStretch();
    grid->addLayout(stay, 3, 1);
    label(tr("ConfigureList"), 4, 0);
    auto *line = new QFrame(body);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    grid->addWidget(line, 4, 1, 1, 2);
    grid->setColumnStretch(2, 1);
    m_channelList = new QTreeWidget(body);
    m_channelList->setColumnCount(3);
    m_channelList->setHeaderLabels({tr("No"), tr("ConfigureName"), tr("RemoteChannel")});
    m_channelList->header()->setDefaultSectionSize(40);
    m_channelList->header()->setDefaultAlignment(Qt::AlignCenter);
    // Number and name get 40 and 140 pixels; the last section of a tree header stretches by
    // default, so the remote channel takes the rest of the width.
    m_channelList->setColumnWidth(0, 40);
    m_channelList->setColumnWidth(1, 140);
    m_channelList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_channelList->setDragDropMode(QAbstractItemView::DropOnly);
    m_channelList->setIndentation(0);
    // A view does not take ownership of its delegate; having the list as parent is what gets it
    // deleted.
    m_channelList->setItemDelegate(new CTreeGridDelegate(m_channelList));
    // Drops are delivered to the viewport, not to the tree widget itself, so the filter has to sit
    // there.
    m_channelList->viewport()->installEventFilter(this);
    grid->addWidget(m_channelList, 5, 0, 1, 3);
    // The list's buttons on one row and save and Close below them, both at the right: the
    // five do not fit one row of the window in every language.
    auto *listButtons = new QHBoxLayout;
    auto *panelButtons = new QHBoxLayout;
    for (QHBoxLayout *row : {listButtons, panelButtons}) {
        row->setSpacing(6);
        row->addStretch();
    }
    QToolButton *del = nullptr, *insert = nullptr, *update = nullptr, *save = nullptr, *close = nullptr;
    // Each pointer is filled through its address, since the connections below need the buttons by
    // name. Within a row, the order of the entries is the order on screen.
    for (auto [button, text, row] :
         {std::tuple{&del, tr("Delete"), listButtons}, std::tuple{&insert, tr("Insert"), listButtons},
          std::tuple{&update, tr("Update"), listButtons}, std::tuple{&save, tr("save"), panelButtons},
          std::tuple{&close, tr("Close"), panelButtons}}) {
        *button = new QToolButton(body);
        (*button)->setText(text);
        (*button)->setMinimumSize(60, 21);
        (*button)->setObjectName(QStringLiteral("CommonToolButton"));
        row->addWidget(*button);
    }
    grid->addLayout(listButtons, 6, 0, 1, 3);
    grid->addLayout(panelButtons, 7, 0, 1, 3);

    // Adding to an empty box selects entry 0 and emits currentIndexChanged, but that signal is
    // connected further down, so the slot is called by hand for the starting mode.
    m_cmbLinkMode->addItems({tr("Single"), tr("Multiple")});
    onLinkModeChanged(0);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    // The decoder page's window owns it: it stays in front of it.
    COwnedWindow::attach(this);
    setStyleSheet(QStringLiteral("CDigiChannelCfgPanel{border:1px solid black;}"));
    m_ckbTimeSyn->hide();

    connect(update, &QToolButton::clicked, this, &CDigiChannelCfgPanel::onBtnUpdate);
    connect(save, &QToolButton::clicked, this, &CDigiChannelCfgPanel::onBtnSave);
    connect(del, &QToolButton::clicked, this, &CDigiChannelCfgPanel::onBtnDelete);
    connect(insert, &QToolButton::clicked, this, &CDigiChannelCfgPanel::onBtnInsert);
    connect(close, &QToolButton::clicked, this, &CDigiChannelCfgPanel::onBtnCancel);
    connect(m_ckbEnable, &QCheckBox::clicked, this, &CDigiChannelCfgPanel::onEnableChanged);
    connect(m_ckbTimeSyn, &QCheckBox::clicked, this, &CDigiChannelCfgPanel::onTimeCheckChanged);
    // onStayTimeChanged has two overloads, so the one that takes the text must be picked
    // explicitly.
    connect(m_sbTourTime, &QSpinBox::textChanged, this, qOverload<QString>(&CDigiChannelCfgPanel::onStayTimeChanged));
    connect(m_cmbChannel, &QComboBox::currentIndexChanged, this, &CDigiChannelCfgPanel::onCurrentChannelChanged);
    connect(m_cmbLinkMode, &QComboBox::currentIndexChanged, this, &CDigiChannelCfgPanel::onLinkModeChanged);
    connect(m_channelList, &QTreeWidget::itemClicked, this, &CDigiChannelCfgPanel::onTreeItemClicked);
    connect(m_channelList, &QTreeWidget::itemDoubleClicked, this, &CDigiChannelCfgPanel::onTreeItemDoubleClicked);
}

CDigiChannelCfgPanel::~CDigiChannelCfgPanel() = default;

// Runs at each show, so a width the user dragged is replaced. A header hint of 90 gives 140, one
// of 165 gives 165.
void CDigiChannelCfgPanel::showEvent(QShowEvent *event)
{
    // The name column keeps its 140 pixels unless its header, in the face of the style sheet,
    // needs more.
    m_channelList->setColumnWidth(1, qMax(140, m_channelList->header()->sectionSizeHint(1)));
    QDialog::showEvent(event);
}

void CDigiChannelCfgPanel::setDecoder(long)
{
}

void CDigiChannelCfgPanel::onDropEvent(QDropEvent *event)
{
    event->accept();
}

// Returning true keeps the drop from the tree widget, whose own handling could insert the dropped
// data as rows. Other events go on to the base class.
bool CDigiChannelCfgPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_channelList->viewport() && event->type() == QEvent::Drop) {
        onDropEvent(static_cast<QDropEvent *>(event));
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
