/*
 * Shows identifiers as checkable rows and reads the ticks back by row index. The check state of
 * the items in column 0 is the sole store of ticks, so user clicks and setTicked change the same
 * thing. Row i stands for entry i of the list given to setRows; that order ties a tick to its
 * right.
 */
#include "UserAuthorityTable.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>

UserAuthorityTable::UserAuthorityTable(QWidget *parent, const char *context)
{
    m_view = new QTableView(parent);
    m_view->setObjectName(QStringLiteral("tableViewRight"));
    // The view owns the model and goes with its own parent, so this object must not be used after
    // that parent is destroyed.
    m_model = new QStandardItemModel(0, 2, m_view);
    m_model->setHorizontalHeaderLabels({QCoreApplication::translate(context, "No."),
                                        QCoreApplication::translate(context, "Authority")});
    m_view->setModel(m_model);
    m_view->setColumnWidth(0, 70);
    m_view->setColumnWidth(1, 300);
    m_view->horizontalHeader()->setStretchLastSection(true);
    // This draws the arrow only; rows have to keep their order, because callers map them back by
    // index.
    m_view->horizontalHeader()->setSortIndicatorShown(true);
    m_view->verticalHeader()->hide();
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Blocks text editing; a click on the tick box still toggles it.
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->verticalScrollBar()->setObjectName(QStringLiteral("VerticalScrollBar"));
    m_view->horizontalScrollBar()->setObjectName(QStringLiteral("HorizontalScrollBar"));
}

void UserAuthorityTable::setRows(const QStringList &texts)
{
    // Ticks of the former rows are lost here, so any ticking comes after setRows.
    clear();
    for (int i = 0; i < texts.size(); ++i) {
        auto *number = new QStandardItem(QStringLiteral("%1").arg(i + 1));
        number->setTextAlignment(Qt::AlignCenter);
        number->setCheckable(true);
        number->setCheckState(Qt::Unchecked);
        auto *text = new QStandardItem(texts.at(i));
        text->setTextAlignment(Qt::AlignCenter);
        m_model->appendRow({number, text});
    }
}

void UserAuthorityTable::clear()
{
    // Removing rows keeps the header labels, which the model's own clear() would drop.
    m_model->removeRows(0, m_model->rowCount());
}

int UserAuthorityTable::rowCount() const
{
    return m_model->rowCount();
}

bool UserAuthorityTable::ticked(int row) const
{
    // A row out of range gives a null item and counts as unticked.
    const QStandardItem *item = m_model->item(row, 0);
    return item && item->checkState() == Qt::Checked;
}

void UserAuthorityTable::setTicked(int row, bool ticked)
{
    if (QStandardItem *item = m_model->item(row, 0))
        item->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

void UserAuthorityTable::setAllTicked(bool ticked)
{
    for (int i = 0; i < rowCount(); ++i)
        setTicked(i, ticked);
}

QList<int> UserAuthorityTable::tickedRows() const
{
    // Ascending order: ticks on the first and third rows give {0, 2}.
    QList<int> rows;
    for (int i = 0; i < rowCount(); ++i)
        if (ticked(i))
            rows << i;
    return rows;
}

namespace {
// The table is looked up in the context of its dialog.
[[maybe_unused]] const char *const kLookedUpTexts[] = {
    QT_TRANSLATE_NOOP("CUserManagerAddGroup", "No."),    QT_TRANSLATE_NOOP("CUserManagerAddGroup", "Authority"),
    QT_TRANSLATE_NOOP("CUserManagerAddUser", "No."),     QT_TRANSLATE_NOOP("CUserManagerAddUser", "Authority"),
    QT_TRANSLATE_NOOP("CUserManagerModifyUser", "No."),  QT_TRANSLATE_NOOP("CUserManagerModifyUser", "Authority"),
    QT_TRANSLATE_NOOP("CUserManagerModifyGroup", "No."), QT_TRANSLATE_NOOP("CUserManagerModifyGroup", "Authority"),
};
} // namespace
