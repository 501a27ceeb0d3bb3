/*
 * Keeps one tile per announced project in m_tiles, keyed by project id, and lays the tiles out in
 * the slots TourPageRules gives. A click on a tile or on Add loads the one shared editor, while a
 * removal request only goes to the facade. Tiles come and go in the slots for projectAdded and
 * projectRemoved, so the page follows the store and never runs ahead of it. When a tile is added
 * or removed, the Add button is placed anew.
 */
#include "CTourConfigWidget.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QToolButton>
#include <QVBoxLayout>

#include "live/CTourNodeWidget.h"
#include "live/CTourProjectConfig.h"
#include "live/TourPageRules.h"
#include "widgets/FancyMessageBox.h"

using TourPageRules::GridSlot;

namespace {
CGlobalLogic *logic()
{
    return CGlobalLogic::Instance();
}

// Taking the widget out first keeps the layout from holding two items for it when it moves; for a
// widget not yet in the grid this does nothing.
void put(QGridLayout *grid, QWidget *widget, const GridSlot &slot, Qt::Alignment align = {})
{
    grid->removeWidget(widget);
    grid->addWidget(widget, slot.row, slot.column, slot.rowSpan, slot.columnSpan, align);
}
} // namespace

CTourConfigWidget::CTourConfigWidget(QWidget *parent)
    : CDropWidget(parent)
{
    m_editor = new CTourProjectConfig(this);
    m_editor->hide();
    connect(m_editor, &CTourProjectConfig::projectEdited, this, &CTourConfigWidget::onProjectEdited);

    setObjectName(QStringLiteral("MainWidget_CTourConfigWidget"));
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(38, 18, 38, 18);
    auto *box = new QGroupBox(tr("Config Tour List"), this);
    box->setObjectName(QStringLiteral("ButtonPanelGroup"));
    page->addWidget(box);
    m_grid = new QGridLayout(box);
    m_grid->setContentsMargins(10, 35, 10, 20);
    m_add = new QToolButton(box);
    m_add->setFixedSize(150, 115);
    m_add->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_add->setObjectName(QStringLiteral("AddTourNodeButton"));
    m_add->setToolTip(tr("Add"));
    m_grid->addWidget(m_add, 1, 499, Qt::AlignCenter);
    // The two expanding fillers sit far beyond the tiles and take the spare room, so the tiles
    // stay packed at the top left.
    auto *wide = new QWidget(box);
    wide->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_grid->addWidget(wide, 1, 500);
    auto *tall = new QWidget(box);
    tall->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    m_grid->addWidget(tall, 500, 0);

    CGlobalLogic *l = logic();
    connect(l, &CGlobalLogic::projectAdded, this, &CTourConfigWidget::onProjectAdded);
    connect(m_add, &QToolButton::clicked, this, &CTourConfigWidget::onAddProject);
    connect(l, &CGlobalLogic::projectRemoved, this, &CTourConfigWidget::onProjectRemoved);
    // Asked for last, so that the announcements find the slots connected.
    l->loadTourProjects();
}

void CTourConfigWidget::onAddProject()
{
    onEditProject(-1);
}

void CTourConfigWidget::onEditProject(int id)
{
    // An editor already open is reloaded too: unsaved entries give way to the project asked for,
    // and -1 starts a new one.
    m_editor->loadProject(id);
    m_editor->setWindowModality(Qt::NonModal);
    m_editor->show();
    m_editor->raise();
}

void CTourConfigWidget::onRemoveProject(int id)
{
    if (logic()->isTouring()) {
        FancyMessageBox::showToast(tr("please stop tour first"));
        return;
    }
    // No question: the tile goes when the library reports the removal.
    logic()->removeTourProject(id);
}

void CTourConfigWidget::placeAddButton()
{
    put(m_grid, m_add, TourPageRules::addButtonSlot(int(m_tiles.size())), Qt::AlignCenter);
}

void CTourConfigWidget::onProjectAdded(Zabrel_ProjectInfo project)
{
    const int id = int(project.Tour.Index);
    if (CTourNodeWidget *known = m_tiles.value(id)) {
        // The same project announced again (the store read once more): one tile, refreshed.
        known->setProjectInfo(id, project);
        return;
    }
    auto *tile = new CTourNodeWidget(this);
    tile->setFixedSize(150, 135);
    tile->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    tile->setProjectInfo(id, project);
    m_tiles.insert(id, tile);
    connect(tile, &CTourNodeWidget::edit, this, &CTourConfigWidget::onEditProject);
    connect(tile, &CTourNodeWidget::remove, this, &CTourConfigWidget::onRemoveProject);
    // The tile is already in the map, so size minus one is its index: the third tile gets 2.
    put(m_grid, tile, TourPageRules::tileSlot(int(m_tiles.size()) - 1));
    tile->show();
    placeAddButton();
}

void CTourConfigWidget::onProjectRemoved(int id)
{
    if (CTourNodeWidget *tile = m_tiles.take(id)) {
        m_grid->removeWidget(tile);
        tile->close();
        // The removal can begin with a click on this tile's own close button, so the tile must
        // outlive that handler.
        tile->deleteLater();
    }
    // The remaining tiles close the gap in id order: of 2, 5 and 9, removing 5 leaves 2 at index 0
    // and 9 at index 1.
    int i = 0;
    for (CTourNodeWidget *tile : std::as_const(m_tiles))
        put(m_grid, tile, TourPageRules::tileSlot(i++));
    placeAddButton();
}

void CTourConfigWidget::onProjectEdited(Zabrel_ProjectInfo project)
{
    const int id = int(project.Tour.Index);
    if (CTourNodeWidget *tile = m_tiles.value(id))
        tile->setProjectInfo(id, project);
}
