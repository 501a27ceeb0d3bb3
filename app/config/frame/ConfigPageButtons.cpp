/*
 * Builds the three standard buttons of a configuration page and lays them out in one line; create
 * makes them, and row is called on its result.
 */
#include "ConfigPageButtons.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QToolButton>

ConfigPageButtons ConfigPageButtons::create(QWidget *page, const char *context, const char *styleName)
{
    ConfigPageButtons b;
    // Each entry points into b, so the loop fills the struct's members while it builds the
    // buttons.
    const struct { QToolButton **button; const char *text; } rows[] = {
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
    return b;
}

QHBoxLayout *ConfigPageButtons::row() const
{
    auto *line = new QHBoxLayout;
    // The leading stretch keeps the buttons at the right.
    line->addStretch();
    for (QToolButton *b : {apply, ok, cancel})
        line->addWidget(b);
    return line;
}
