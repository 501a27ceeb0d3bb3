/*
 * Builds the page on which decoder schemes are chosen, edited and stored, with device trees at the
 * left and the wall in the middle. The XML manager owns the schemes; the selector keeps just their
 * ids, and the scene and m_curProgram point into them, so these pointers must be dropped before a
 * scheme is freed. Choosing a row runs onComboScheme, which loads the scheme onto the wall and
 * moves the "used" mark. onModify switches between viewing and editing, and onSavePreProgram
 * writes the schemes and returns to viewing.
 */
#include "CDecCofingPanel.h"

#include <QAction>
#include <QComboBox>
#include <QCursor>
#include <QGraphicsView>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <QToolButton>

#include "CDecoderDisplayBox.h"
#include "CDigiChannelCfgPanel.h"
#include "CInputDialog.h"
#include "CXmlDecoderPreProgramManager.h"
#include "QTVWallScene.h"
#include "core/CGlobalLogic.h"
#include "devices/CModelManager.h"
#include "devices/DeviceTreeRoles.h"
#include "live/CMyFilterTreeView.h"
#include "widgets/CDrawerBox.h"
#include "widgets/CMessageBox.h"

namespace {
// The DeviceKindRole value a tree row must have to get the context menu.
constexpr int kDecoderType = 3;

QToolButton *functionButton(QWidget *parent, QLayout *layout)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(QStringLiteral("NormalFunctionToolButton"));
    b->setFixedSize(100, 24);
    layout->addWidget(b);
    return b;
}
} // namespace

CDecCofingPanel::CDecCofingPanel(QWidget *parent)
    : CDropWidget(parent)
{
    setObjectName(QStringLiteral("MainWidget_CDecCofingPanel"));
    resize(819, 654);
    auto *outer = new QHBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    m_drawer = new CDrawerBox(this);
    m_drawer->setFrameShape(QFrame::StyledPanel);
    m_drawer->setFrameShadow(QFrame::Raised);
    outer->addWidget(m_drawer);
    auto *grid = new QGridLayout;
    grid->setSpacing(0);
    const QMargins m = grid->contentsMargins();
    grid->setContentsMargins(m.left(), m.top(), m.right(), 0);
    outer->addLayout(grid);

    auto *top = new QWidget(this);
    top->setObjectName(QStringLiteral("TVWallTop"));
    auto *topLayout = new QHBoxLayout(top);
    topLayout->setContentsMargins(15, 3, 15, 3);
    auto *schemeLabel = new QLabel(top);
    m_comboBox = new QComboBox(top);
    m_comboBox->setMinimumWidth(200);
    topLayout->addWidget(schemeLabel);
    topLayout->addWidget(m_comboBox);
    topLayout->addStretch();
    grid->addWidget(top, 0, 0, 1, 2);

    m_view = new QGraphicsView(this);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->addWidget(m_view, 1, 0, 1, 2);

    auto *bottom = new QWidget(this);
    bottom->setObjectName(QStringLiteral("Bottom"));
    bottom->setMinimumHeight(36);
    auto *bottomLayout = new QHBoxLayout(bottom);
    bottomLayout->setSpacing(6);
    bottomLayout->setContentsMargins(9, 0, 9, 0);
    bottomLayout->addStretch();
    m_btnNew = functionButton(bottom, bottomLayout);
    m_btnModify = functionButton(bottom, bottomLayout);
    m_btnDelete = functionButton(bottom, bottomLayout);
    m_btnSave = functionButton(bottom, bottomLayout);
    grid->addWidget(bottom, 2, 0, 1, 2);

    // 1. Trees and drawer.
    initTrees();
    m_drawer->setFixedWidth(190);
    m_drawer->addItem(tr("Decoder"), m_pDecoderTree);
    m_drawer->addItem(tr("Cameras"), m_pCameraTree);
    m_drawer->setCurrentItem(0);
    // 2. The wall.
    m_pScene = new QTVWallScene(nullptr);
    m_pScene->setSceneRect(0, 0, kTVWallWidth, kTVWallHeight);
    m_view->setScene(m_pScene);
    m_view->setDragMode(QGraphicsView::ScrollHandDrag);
    m_view->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // 3. The user's schemes; a missing or broken file leaves the list empty.
    m_pXmlManager = std::make_unique<CXmlDecoderPreProgramManager>();
    // Without a user folder nothing is loaded, and the page starts with an empty scheme list.
    const QString folder = CGlobalLogic::Instance()->loginedUserFolder();
    if (!folder.isEmpty())
        m_pXmlManager->load((folder + QStringLiteral("/DecoderXml.xml")).toUtf8().constData());
    // 4. The selector (not yet connected).
    loadSchemes();
    // 5. Texts and connections.
    schemeLabel->setText(tr("Scheme"));
    m_btnSave->setText(tr("save"));
    m_btnNew->setText(tr("New"));
    m_btnModify->setText(tr("Modify"));
    m_btnDelete->setText(tr("Delete"));
    connect(m_btnNew, &QToolButton::clicked, this, &CDecCofingPanel::onNewScheme);
    connect(m_btnModify, &QToolButton::clicked, this, qOverload<>(&CDecCofingPanel::onModify));
    connect(m_btnDelete, &QToolButton::clicked, this, &CDecCofingPanel::onRemoveScheme);
    connect(m_btnSave, &QToolButton::clicked, this, qOverload<>(&CDecCofingPanel::onSavePreProgram));
    connect(m_pScene, &QTVWallScene::doubleClicked, this, &CDecCofingPanel::onShowDecoderDisplay);
    connect(m_pScene, &QTVWallScene::rightClicked, this, qOverload<long>(&CDecCofingPanel::onShowDecRightMenu));
    CGlobalLogic *logic = CGlobalLogic::Instance();
    connect(logic, &CGlobalLogic::deviceDisconected, m_pScene, &QTVWallScene::onDeviceDisconnect);
    connect(logic, &CGlobalLogic::deviceConnected, m_pScene, &QTVWallScene::onDeviceConnect);
    // Connected last: filling the selector changes its current row, which would otherwise run
    // onComboScheme in the middle of loadSchemes.
    connect(m_comboBox, &QComboBox::currentIndexChanged, this, &CDecCofingPanel::onComboScheme);
}

CDecCofingPanel::~CDecCofingPanel()
{
    // The screens point into the schemes: the wall goes first.
    delete m_pScene;
}

void CDecCofingPanel::initTrees()
{
    m_pDecoderTree = new CMyFilterTreeView(this);
    m_pCameraTree = new CMyFilterTreeView(this);
    CModelManager *models = CModelManager::Instance();
    m_pDecoderTree->setModel(models->model(DecoderTree));
    m_pCameraTree->setModel(models->model(DecoderTree2));
    // Item views receive their mouse events on the viewport, so the filter has to sit there and
    // not on the tree.
    m_pDecoderTree->viewport()->installEventFilter(this);
    for (CMyFilterTreeView *tree : {m_pDecoderTree, m_pCameraTree}) {
        tree->setDragEnabled(true);
        // Rows can be dragged out of the trees, but nothing can be dropped into them.
        tree->setDragDropMode(QAbstractItemView::DragOnly);
    }
}

// The scheme is found by the id stored with the row, so the selector's order need not match the
// manager's. Null for an index outside the list, such as -1 when nothing is selected.
DecoderProgram *CDecCofingPanel::schemeAt(int index) const
{
    if (index < 0 || index >= m_comboBox->count())
        return nullptr;
    return m_pXmlManager->findById(m_comboBox->itemData(index).toInt());
}

void CDecCofingPanel::loadSchemes()
{
    auto &programs = m_pXmlManager->programs();
    // With no scheme there is nothing to modify, delete or save, so just New is offered.
    if (programs.empty()) {
        m_btnNew->show();
        m_btnModify->hide();
        m_btnDelete->hide();
        m_btnSave->hide();
        return;
    }
    for (auto &entry : programs) {
        DecoderProgram *p = entry.second.get();
        m_comboBox->addItem(p->name, p->id);
        if (p->used) {
            m_pScene->loadScheme(p);
            m_comboBox->setCurrentIndex(m_comboBox->count() - 1);
            // Called directly because the selector's signal is not connected yet during
            // construction. If several schemes carry the mark, each later one clears it on the one
            // before, and the last stays current.
            onComboScheme(m_comboBox->count() - 1);
            m_curProgram = p;
        }
    }
    onModify(false);
}

bool CDecCofingPanel::isSchemeNameExist(const QString &name) const
{
    for (const auto &entry : m_pXmlManager->programs())
        if (entry.second->name == name)
            return true;
    return false;
}

// Tries "New Scheme 1" to "New Scheme 256" and takes the first name that is free: with 1 and 2 in
// use it proposes "New Scheme 3". The test is passed in as a function, so the search itself needs
// no scheme list.
QString CDecCofingPanel::defaultSchemeName(const std::function<bool(const QString &)> &exists)
{
    QString candidate;
    for (int i = 0; i < 256; ++i) {
        candidate = tr("New Scheme") + QStringLiteral(" %1").arg(i + 1);
        if (!exists(candidate))
            break;
    }
    return candidate;
}

// While editing, Save is the one button shown, so schemes cannot be added or deleted until the
// edit is saved or another scheme is chosen. The scene and m_bEdit follow the same switch;
// buildMenu reads m_bEdit.
void CDecCofingPanel::onModify(bool bModify)
{
    m_btnNew->setHidden(bModify);
    m_btnDelete->setHidden(bModify);
    m_btnModify->setHidden(bModify);
    m_btnSave->setVisible(bModify);
    m_pScene->setEditStatus(bModify);
    m_bEdit = bModify;
}

void CDecCofingPanel::onSavePreProgram(bool)
{
    m_btnNew->show();
    m_btnModify->show();
    m_btnDelete->show();
    m_btnSave->hide();
    // Clearing m_bModified here keeps the next change of scheme from asking about work that is
    // already stored.
    m_bNew = m_bEdit = m_bModified = false;
    m_pScene->setEditStatus(false);
    m_pXmlManager->save();
}

void CDecCofingPanel::onNewScheme()
{
    const QString proposal = defaultSchemeName([this](const QString &n) { return isSchemeNameExist(n); });
    bool ok = false;
    // m_askName, when set, takes the place of the dialog and must fill in ok the same way.
    const QString name = m_askName ? m_askName(this, proposal, &ok)
                                   : CInputDialog::getText(this, tr("New Scheme"), tr("Scheme Name:"),
                                                           QLineEdit::Normal, proposal, &ok);
    if (!ok || name.isEmpty())
        return;
    DecoderProgram *scheme = m_pXmlManager->addProgram(name);
    // Must be set before the selector changes: onComboScheme reads it to open the new scheme for
    // editing. In an empty selector addItem already makes the first row current, so the change can
    // happen on the very next line.
    m_bNew = true;
    m_comboBox->addItem(name, scheme->id);
    m_comboBox->setCurrentIndex(m_comboBox->count() - 1);
    // Set after the switch, otherwise onComboScheme would ask about saving the scheme that has
    // just been made.
    m_bModified = true;
}

void CDecCofingPanel::onComboScheme(int nIndex)
{
    if (m_bModified) {
        const int answer = CMessageBox::warning(this, tr("Prompt"),
                                                tr("Current Scheme has not been saved, do you want to save it or not?"),
                                                tr("OK"), tr("Cancel"));
        // 0 is the first button, OK. With either answer the flags are cleared, so the scheme being
        // switched to opens for viewing.
        if (answer == 0)
            onSavePreProgram(true);
        m_bModified = false;
        m_bNew = false;
    }
    if (DecoderProgram *scheme = schemeAt(nIndex)) {
        scheme->used = true;
        m_pScene->loadScheme(scheme);
        // The comparison matters when the same scheme is chosen again: without it the mark set
        // just above would be cleared. The marks change in memory here and reach the file with the
        // next save.
        if (m_curProgram && m_curProgram != scheme)
            m_curProgram->used = false;
        m_curProgram = scheme;
        onModify(m_bNew);
    } else {
        // Reached when the selector has become empty or the id is unknown; the wall is cleared.
        m_pScene->clear();
        m_curProgram = nullptr;
        m_bNew = false;
        onModify(false);
    }
}

void CDecCofingPanel::onRemoveScheme()
{
    if (!m_curProgram)
        return;
    const int id = m_curProgram->id;
    m_pScene->forgetScheme(); // the screens point into the scheme about to be freed
    // removeItem below runs onComboScheme, which writes to m_curProgram; left set, it would point
    // to the scheme freed on the next line.
    m_curProgram = nullptr;
    m_pXmlManager->removeProgram(id);
    m_comboBox->removeItem(m_comboBox->currentIndex());
    // Saved after the row is gone, so the file holds both the removal and the mark of the
    // neighbouring scheme that was selected in its place.
    onSavePreProgram(false);
    // onSavePreProgram has just shown all the buttons except Save, so Modify and Delete are hidden
    // again when no scheme is left.
    if (m_comboBox->count() == 0) {
        m_btnModify->hide();
        m_btnDelete->hide();
    }
}

// The numbers stored with the actions are the cases of onMenuTriggered. Delete appears just in
// edit mode and for a nonzero nAuto; the decoder tree passes 0, so its menu never offers it. The
// caller deletes the menu.
QMenu *CDecCofingPanel::buildMenu(int nAuto)
{
    auto *menu = new QMenu(this);
    menu->addAction(tr("Preview"))->setData(0);
    if (nAuto != 0 && m_bEdit)
        menu->addAction(tr("Delete"))->setData(2);
    connect(menu, &QMenu::triggered, this, &CDecCofingPanel::onMenuTriggered);
    return menu;
}

void CDecCofingPanel::onShowDecRightMenu(long decId, int nAuto)
{
    m_menuDecId = int(decId);
    QMenu *menu = buildMenu(nAuto);
    // exec returns after the menu has closed, and a chosen action is handled before that.
    // m_menuDecId is therefore valid for the handlers and goes back to -1 afterwards.
    menu->exec(QCursor::pos());
    delete menu;
    m_menuDecId = -1;
}

void CDecCofingPanel::onMenuTriggered(QAction *action)
{
    switch (action->data().toInt()) {
    case 0:
        onTreeDecoderShow();
        break;
    case 1:
        onTreeDecoderConfig();
        break;
    case 2:
        onRemoveWnd();
        break;
    default:
        break;
    }
}

void CDecCofingPanel::onTreeDecoderShow()
{
    onShowDecoderDisplay(m_menuDecId);
}

void CDecCofingPanel::onTreeDecoderConfig()
{
    onShowDigiChlCfg(m_menuDecId);
}

void CDecCofingPanel::onRemoveWnd()
{
    // Reached through the menu's Delete entry, so m_menuDecId names the decoder whose screen
    // leaves the wall.
    m_pScene->removeScreen(m_menuDecId);
}

void CDecCofingPanel::onShowDecoderDisplay(long decId)
{
    // One box serves all decoders: while it exists it is given the next decoder and keeps its size
    // and place.
    if (!m_pDisplayBox) {
        // The box closes itself for good (delete on close); the guarded pointer then forgets it.
        m_pDisplayBox = new CDecoderDisplayBox(this);
        m_pDisplayBox->resize(800, 600);
        m_pDisplayBox->move(m_view->mapToGlobal(QPoint(0, 0)));
    }
    // When the box reports that it cannot show this decoder, it is hidden so that the previous one
    // does not stay on view.
    if (m_pDisplayBox->showDecoder(decId))
        m_pDisplayBox->show();
    else
        m_pDisplayBox->hide();
}

void CDecCofingPanel::onShowDigiChlCfg(long decId)
{
    if (!m_pDigiPanel)
        m_pDigiPanel = new CDigiChannelCfgPanel(this);
    m_pDigiPanel->setDecoder(decId);
    m_pDigiPanel->show();
}

void CDecCofingPanel::setVisible(bool visible)
{
    if (!visible) {
        if (m_pDisplayBox)
            m_pDisplayBox->hide();
        if (m_pDigiPanel) {
            // Must be read before hide(), which would make it false. The channel panel comes back
            // with the page; the display box stays hidden until it is asked for again.
            m_bDigiVisible = m_pDigiPanel->isVisible();
            m_pDigiPanel->hide();
        }
    } else if (m_pDigiPanel && m_bDigiVisible) {
        m_pDigiPanel->show();
    }
    CDropWidget::setVisible(visible);
    // The wall opens at its top-left corner once the view has its size.
    if (visible)
        QTimer::singleShot(0, m_view, [view = m_view] { view->ensureVisible(QRectF(0, 0, 1, 1), 0, 0); });
}

bool CDecCofingPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (m_pDecoderTree && watched == m_pDecoderTree->viewport() && event->type() == QEvent::MouseButtonRelease) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::RightButton) {
            const QModelIndex index = m_pDecoderTree->indexAt(mouse->position().toPoint());
            // A click on empty space gives an invalid index, and rows of another kind are passed
            // over. The release still goes to the base class below, so the tree's own handling is
            // kept.
            if (index.isValid() && index.data(DeviceKindRole).toInt() == kDecoderType)
                onShowDecRightMenu(index.data(IdRole).toInt(), 0);
        }
    }
    return CDropWidget::eventFilter(watched, event);
}
