#include "ConfigPageButtons.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QToolButton>

ConfigPageButtons ConfigPageButtons::create(QWidget *page, const char *context, const char *styleName)
{
    ConfigPageButtons b;
    const struct
    {
        QToolButton **button;
        const char *text;
    } rows[] = {
        {&b.apply, QT_TRANSLATE_NOOP("CConfigPageBase", "Apply")},
        {&b.ok, QT_TRANSLATE_NOOP("CConfigPageBase", "OK")},
        {&b.cancel, QT_TRANSLATE_NOOP("CConfigPageBase", "Cancel")},
    };
    for (const auto &r : rows) {
        auto *button = new QToolButton(page);
        button->setText(QCoreApplication::translate(context, r.text));
        button->setMinimumSize(80, 35);
        button->setObjectName(QLatin1String(styleName));
        *r.button = button;
    }
    markAsRow({b.apply, b.ok, b.cancel});
    return b;
}

namespace {
const char kRowProperty[] = "pageButtonRow";
} // namespace

void ConfigPageButtons::markAsRow(std::initializer_list<QToolButton *> buttons)
{
    for (QToolButton *b : buttons)
        b->setProperty(kRowProperty, true);
}

void ConfigPageButtons::hideRowOf(QWidget *page)
{
    for (QToolButton *b : page->findChildren<QToolButton *>())
        if (b->property(kRowProperty).toBool())
            b->hide();
}

QHBoxLayout *ConfigPageButtons::row() const
{
    auto *line = new QHBoxLayout;
    line->addStretch();
    for (QToolButton *b : {apply, ok, cancel})
        line->addWidget(b);
    return line;
}

namespace {
// The buttons are looked up in the context of their page.
[[maybe_unused]] const char *const kLookedUpTexts[] = {
    QT_TRANSLATE_NOOP("CRecordConfig", "Apply"),
    QT_TRANSLATE_NOOP("CRecordConfig", "OK"),
    QT_TRANSLATE_NOOP("CRecordConfig", "Cancel"),
    QT_TRANSLATE_NOOP("CSnapConfig", "Apply"),
    QT_TRANSLATE_NOOP("CSnapConfig", "OK"),
    QT_TRANSLATE_NOOP("CSnapConfig", "Cancel"),
    QT_TRANSLATE_NOOP("CAlarmIOConfig", "Apply"),
    QT_TRANSLATE_NOOP("CAlarmIOConfig", "OK"),
    QT_TRANSLATE_NOOP("CAlarmIOConfig", "Cancel"),
    QT_TRANSLATE_NOOP("CAlarmInputConfig", "Apply"),
    QT_TRANSLATE_NOOP("CAlarmInputConfig", "OK"),
    QT_TRANSLATE_NOOP("CAlarmInputConfig", "Cancel"),
    QT_TRANSLATE_NOOP("CAlarmOutputConfig", "Apply"),
    QT_TRANSLATE_NOOP("CAlarmOutputConfig", "OK"),
    QT_TRANSLATE_NOOP("CAlarmOutputConfig", "Cancel"),
    QT_TRANSLATE_NOOP("CCameraParamConfig", "Apply"),
    QT_TRANSLATE_NOOP("CCameraParamConfig", "OK"),
    QT_TRANSLATE_NOOP("CCameraParamConfig", "Cancel"),
    QT_TRANSLATE_NOOP("CChannelModeConfig", "Apply"),
    QT_TRANSLATE_NOOP("CChannelModeConfig", "OK"),
    QT_TRANSLATE_NOOP("CChannelModeConfig", "Cancel"),
    QT_TRANSLATE_NOOP("CDigitalChannelConfig", "Apply"),
    QT_TRANSLATE_NOOP("CDigitalChannelConfig", "OK"),
    QT_TRANSLATE_NOOP("CDigitalChannelConfig", "Cancel"),
    QT_TRANSLATE_NOOP("CDigitalChannelStatusConfig", "Apply"),
    QT_TRANSLATE_NOOP("CDigitalChannelStatusConfig", "OK"),
    QT_TRANSLATE_NOOP("CDigitalChannelStatusConfig", "Cancel"),
    QT_TRANSLATE_NOOP("COutputModeConfig", "Apply"),
    QT_TRANSLATE_NOOP("COutputModeConfig", "OK"),
    QT_TRANSLATE_NOOP("COutputModeConfig", "Cancel"),
    QT_TRANSLATE_NOOP("CPTZConfig", "Apply"),
    QT_TRANSLATE_NOOP("CPTZConfig", "OK"),
    QT_TRANSLATE_NOOP("CPTZConfig", "Cancel"),
    QT_TRANSLATE_NOOP("CSystemConfig", "Apply"),
    QT_TRANSLATE_NOOP("CSystemConfig", "OK"),
    QT_TRANSLATE_NOOP("CSystemConfig", "Cancel"),
    QT_TRANSLATE_NOOP("CToolManagerConfig", "Apply"),
    QT_TRANSLATE_NOOP("CToolManagerConfig", "OK"),
    QT_TRANSLATE_NOOP("CToolManagerConfig", "Cancel"),
    QT_TRANSLATE_NOOP("cuartconfig", "Apply"),
    QT_TRANSLATE_NOOP("cuartconfig", "OK"),
    QT_TRANSLATE_NOOP("cuartconfig", "Cancel"),
};
} // namespace
