#pragma once
// A row of small buttons shown in one table cell (per-row operations).

#include <QWidget>

class CItemOperationWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CItemOperationWidget(QWidget *parent = nullptr);

    void addWidget(QWidget *widget);
};
