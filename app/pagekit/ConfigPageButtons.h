#pragma once
// The Apply, OK and Cancel buttons of a configuration page: at least 80 x 35, texts in the
// page's translation context, and the style sheet's object name once built.

#include <QObject>
#include <QToolButton>
#include <initializer_list>

class QHBoxLayout;
class QWidget;

struct ConfigPageButtons
{
    QToolButton *apply = nullptr;
    QToolButton *ok = nullptr;
    QToolButton *cancel = nullptr;

    // styleName is the object name the style sheet selects them by ("NormalControlButton" on
    // most pages).
    static ConfigPageButtons create(QWidget *page, const char *context, const char *styleName);

    // The three in a row at the right.
    QHBoxLayout *row() const;

    // Marks buttons built otherwise as a page's own row (the buttons of create are marked).
    static void markAsRow(std::initializer_list<QToolButton *> buttons);
    // Hides the page's own row: the page is a tab of a container whose single row serves every
    // tab.
    static void hideRowOf(QWidget *page);
    // OK to the page's onOK, Apply to its onApply, Cancel straight to its returnToMainPanel.
    template <class Page> void connectTo(Page *page) const
    {
        QObject::connect(ok, &QToolButton::clicked, page, &Page::onOK);
        QObject::connect(apply, &QToolButton::clicked, page, &Page::onApply);
        QObject::connect(cancel, &QToolButton::clicked, page, &Page::returnToMainPanel);
    }
};
