#pragma once
// The tours page: one tile per stored tour project, six to a row, then the Add button. It is
// the one place where tour projects are made, edited and removed (through its one editor); its
// tiles follow the library's store only through the facade's projectAdded and projectRemoved
// and the editor's projectEdited.

#include <QMap>

#include "core/CGlobalLogic.h"
#include "widgets/CDropWidget.h"

class CTourNodeWidget;
class CTourProjectConfig;
class QGridLayout;
class QToolButton;

class CTourConfigWidget : public CDropWidget
{
    Q_OBJECT

public:
    explicit CTourConfigWidget(QWidget *parent = nullptr);

    CTourProjectConfig *editor() const { return m_editor; }
    QToolButton *addButton() const { return m_add; }
    QGridLayout *tileGrid() const { return m_grid; }
    CTourNodeWidget *tile(int id) const { return m_tiles.value(id); }
    QList<int> tileIds() const { return m_tiles.keys(); }

public slots:
    void onAddProject();
    void onEditProject(int id);
    void onRemoveProject(int id);
    void onProjectAdded(Zabrel_ProjectInfo project);
    void onProjectRemoved(int id);
    void onProjectEdited(Zabrel_ProjectInfo project);

private:
    void placeAddButton();

    QMap<int, CTourNodeWidget *> m_tiles;
    CTourProjectConfig *m_editor = nullptr;
    QGridLayout *m_grid = nullptr;
    QToolButton *m_add = nullptr;
};
