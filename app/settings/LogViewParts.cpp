#include "LogViewParts.h"

#include <QDateTimeEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>

namespace LogViewParts {

QDateTimeEdit *makeTimeEdit(QWidget *parent, const QDateTime &start)
{
    auto *edit = new QDateTimeEdit(start, parent);
    edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    edit->setCalendarPopup(true);
    edit->setFixedWidth(220);
    edit->setContextMenuPolicy(Qt::NoContextMenu);
    return edit;
}

QToolButton *makeButton(QWidget *parent, const QString &objectName, const QString &text, QSize size)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(objectName);
    button->setText(text);
    button->setFixedSize(size);
    return button;
}

QTableView *makeTable(QWidget *parent, QStandardItemModel *model, const QList<int> &widths)
{
    auto *table = new QTableView(parent);
    table->setModel(model);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalScrollBar()->setObjectName(QStringLiteral("VerticalScrollBar"));
    table->horizontalScrollBar()->setObjectName(QStringLiteral("HorizontalScrollBar"));
    table->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    for (int i = 0; i < widths.size(); ++i)
        table->setColumnWidth(i, widths.at(i));
    return table;
}

QHBoxLayout *pageRow(QWidget *parent, QToolButton *previous, QToolButton *next)
{
    auto *row = new QHBoxLayout();
    auto *left = new QWidget(parent);
    left->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto *right = new QWidget(parent);
    right->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    row->addWidget(left);
    row->addWidget(previous);
    row->addWidget(next);
    row->addWidget(right);
    return row;
}

void appendRow(QStandardItemModel *model, const QStringList &cells)
{
    QList<QStandardItem *> items;
    for (const QString &cell : cells) {
        auto *item = new QStandardItem(cell);
        item->setTextAlignment(Qt::AlignCenter);
        items.append(item);
    }
    model->appendRow(items);
}

void setColumnWidths(QTableView *table, const QList<int> &widths)
{
    for (int i = 0; i < widths.size(); ++i)
        table->setColumnWidth(i + 1, widths.at(i));
}

} // namespace LogViewParts
