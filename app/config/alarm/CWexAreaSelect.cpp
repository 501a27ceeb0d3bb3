#include "CWexAreaSelect.h"

#include "CWexMotionDetectArea.h"

CWexAreaSelect::CWexAreaSelect(QWidget *parent) : CMotionRegionDialog(parent)
{
    Form form;
    form.selectAll = QRect(20, 470, 70, 31);
    form.swatch = QRect(9, 188, 16, 16);
    form.ok = QRect(237, 470, 101, 31);
    form.cancel = QRect(377, 470, 101, 32);
    build<CWexMotionDetectArea>(form, QStringLiteral("CWexAreaSelect"));
}
