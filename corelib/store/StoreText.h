#pragma once
// Texts between the records' fixed 8-bit fields (local code page, zero-terminated) and the
// databases' Unicode text.

#include <cstddef>

#include <QByteArray>

// The text of a field, up to its terminator or its end.
QByteArray fieldText(const char *field, size_t fieldSize);

// Copies a text into a field, cut on a character boundary to the field's size less one byte,
// zero-filled behind it.
void storeTextToField(char *field, size_t fieldSize, const QByteArray &text);
