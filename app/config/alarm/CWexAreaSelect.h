#pragma once
// "Area Selection Setting" with one rectangle: the motion page's region dialog while humanoid
// detection is on.

#include "CMotionRegionDialog.h"

class CWexAreaSelect : public CMotionRegionDialog
{
    Q_OBJECT
public:
    explicit CWexAreaSelect(QWidget *parent = nullptr);
};
