#pragma once
// The filtering proxy of CMyFilterTreeView: the standard filter on the first column's display
// text; a parent that does not match is hidden with all its rows.

#include <QSortFilterProxyModel>

class CMyFilterProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
};
