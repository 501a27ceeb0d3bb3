#pragma once
// A status line with a user and a time field; the main window keeps it hidden.

#include <QWidget>

class CBottomWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CBottomWidget(QWidget *parent = nullptr);
};
