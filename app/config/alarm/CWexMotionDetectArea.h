#pragma once
// The motion grid of humanoid detection: a drag leaves exactly one rectangle of cells
// selected, drawn as a red outline over the picture (a click still toggles one cell).

#include "CMotionDetectArea.h"

class CWexMotionDetectArea : public CMotionDetectArea
{
    Q_OBJECT
public:
    CWexMotionDetectArea(QWidget *parent, int width, int height);

protected:
    void paintEvent(QPaintEvent *event) override;
};
