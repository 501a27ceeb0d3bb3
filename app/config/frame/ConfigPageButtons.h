#pragma once
// The Apply, OK and Cancel buttons of a configuration page: at least 80 x 35, texts in the
// page's translation context, and the style sheet's object name once built.

class QToolButton;
class QWidget;

struct ConfigPageButtons
{
    QToolButton *apply = nullptr;
    QToolButton *ok = nullptr;
    QToolButton *cancel = nullptr;

    // styleName is the object name the style sheet selects them by ("NormalControlButton" on
    // most pages).
    static ConfigPageButtons create(QWidget *page, const char *context, const char *styleName);
};
