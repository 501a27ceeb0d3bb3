#pragma once
// What a page may ask of the main window's page factory without including it (the pages sit
// below the shell): the page of an id, made or only looked up, and the live pages in use. The
// shell's factory (CFuncWidgetManager) registers itself while it exists.

#include "FunctionPageId.h"

class QWidget;

class IFunctionPages
{
public:
    virtual ~IFunctionPages() = default;

    // The page of id (a FunctionPageId), made the first time it is asked for.
    virtual QWidget *createWidget(int id) = 0;
    // The page of id if it has been made, else null (makes nothing).
    virtual QWidget *existingWidget(FunctionPage::FunctionPageId id) const = 0;
    // Whether live page index (0-3) is in use.
    virtual bool isLivePageUsed(int index) const = 0;
    // Puts the live pages' state (which are open, their window counts) into CGlobalData, where
    // the shut-down's save of the live layout reads it.
    virtual void storeLivePageState() = 0;

    // The program's page factory; null while there is none.
    static IFunctionPages *current();
    // Set by the factory when it is made and cleared when it goes.
    static void setCurrent(IFunctionPages *pages);
};
