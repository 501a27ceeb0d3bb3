#pragma once
// The password of a start by the main program: one line on the standard input. The line end
// is not part of it; end of input without a line gives what came before it (often nothing).

#include <QByteArray>

// Reads from `fd` up to the first "\n" (a "\r" before it is dropped too), at most maxBytes.
QByteArray readPasswordLine(int fd, int maxBytes = 1024);
