#include "CWexAreaSelect.h"

#include "CWexMotionDetectArea.h"

namespace {
// The region dialog looks its texts up in the context of its class: this dialog's own.
[[maybe_unused]] const char *const kTexts[] = {
    QT_TRANSLATE_NOOP("CWexAreaSelect", "Area Selection Setting"), QT_TRANSLATE_NOOP("CWexAreaSelect", "Select All"),
    QT_TRANSLATE_NOOP("CWexAreaSelect", "OK"), QT_TRANSLATE_NOOP("CWexAreaSelect", "Cancel"),
    QT_TRANSLATE_NOOP("CWexAreaSelect", "UnSelect")};
} // namespace

CWexAreaSelect::CWexAreaSelect(QWidget *parent)
    : CMotionRegionDialog(parent)
{
    Form form;
    form.selectAll = QRect(20, 470, 70, 31);
    form.swatch = QRect(9, 188, 16, 16);
    form.ok = QRect(237, 470, 101, 31);
    form.cancel = QRect(377, 470, 101, 32);
    build<CWexMotionDetectArea>(form, QStringLiteral("CWexAreaSelect"));
}
