/*
 * Sets up a region dialog over a CMotionDetectArea: the constructor only fills in the control
 * positions and leaves the construction to build().
 */
#include "CAreaSelect.h"

#include "CMotionDetectArea.h"

CAreaSelect::CAreaSelect(QWidget *parent)
    : CMotionRegionDialog(parent)
{
    Form form;
    form.selectAll = QRect(30, 460, 70, 25);
    form.swatch = QRect(570, 460, 41, 20);
    form.legend = QRect(620, 460, 71, 21);
    form.ok = QRect(237, 470, 101, 31);
    form.cancel = QRect(377, 470, 101, 31);
    build<CMotionDetectArea>(form, QStringLiteral("CAreaSelect"));
}
