/*
 * Passes the parent on to CDropWidget and adds no behaviour of its own.
 */
#include "CConfigFrame.h"

CConfigFrame::CConfigFrame(QWidget *parent)
    : CDropWidget(parent)
{
}

CConfigFrame::~CConfigFrame() = default;
