#pragma once
// A list of a live cell's title bar (fish-eye mode, aspect). It paints from CControlPictures
// what QComboBox draws: the frame and arrow, then the current item.

#include <QComboBox>

class CCellComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit CCellComboBox(QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
};
