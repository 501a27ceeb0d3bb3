#pragma once
// "Area Selection Setting" with free cells: the motion page's region dialog while humanoid
// detection is off.

#include "CMotionRegionDialog.h"

class CAreaSelect : public CMotionRegionDialog
{
    Q_OBJECT
public:
    explicit CAreaSelect(QWidget *parent = nullptr);
};
