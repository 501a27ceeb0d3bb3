#pragma once
// The hour ruler above the seven day rows of the weekly schedule: 0 to 24 with a tick every
// half hour.

#include <QWidget>

class CThessorPeriodTextWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CThessorPeriodTextWidget(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
