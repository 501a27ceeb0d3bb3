#include "ScrollingForm.h"

#include <QScrollArea>
#include <QWidget>

namespace ScrollingForm {
QWidget *wrap(QWidget *form, QWidget *parent)
{
    auto *area = new QScrollArea(parent);
    area->setObjectName(QStringLiteral("ScrollingForm"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(form);
    // The page's own background shows through, as it did without the area.
    area->setAutoFillBackground(false);
    area->viewport()->setAutoFillBackground(false);
    form->setAutoFillBackground(false);
    area->setStyleSheet(
        QStringLiteral("#ScrollingForm, #ScrollingForm > QWidget#qt_scrollarea_viewport {background: transparent;}"));
    return area;
}
} // namespace ScrollingForm
