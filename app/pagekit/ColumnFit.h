#pragma once
// Column widths that make room for what the columns show, for the tables of the pages: the
// device manager's lists and the read-only lists of the configuration pages.

#include <QList>

namespace ColumnFit {

// The widths raised to what each column's header needs, the rise taken from the columns with
// room to spare (most room first); where the spare room does not cover it the columns grow
// past the table's width (it scrolls) rather than cut a header. needs may be shorter than
// widths (the remaining columns need nothing).
QList<int> fitToHeaders(QList<int> widths, const QList<int> &needs);

// The widths brought within `room` where they are wider: the columns give way down to their
// floors (a header's text, a row's buttons), the one most above its floor first; where the
// floors alone need more, the widths stay at the floors (the table scrolls). A column that
// gives way elides its cells, whose tool tips hold their whole texts.
QList<int> giveWay(QList<int> widths, const QList<int> &floors, int room);

} // namespace ColumnFit
