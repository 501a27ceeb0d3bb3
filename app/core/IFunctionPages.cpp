/*
 * Keeps the registered page factory as a plain pointer, without owning it.
 */
#include "IFunctionPages.h"

namespace {
IFunctionPages *g_pages = nullptr;
}

IFunctionPages *IFunctionPages::current()
{
    return g_pages;
}

void IFunctionPages::setCurrent(IFunctionPages *pages)
{
    g_pages = pages;
}
