#pragma once
// Text conversion. The local 8-bit code page is UTF-8; texts are converted to and from GBK
// only on their way to and from devices. Texts cut to a fixed field are cut on a character
// boundary and always zero-terminated.

#include <cstddef>

#include <QByteArray>
#include <QString>

// Text as a device expects it (GBK); characters GBK cannot hold become '?'.
QByteArray toDeviceText(const QString &text);
// A device's text field (GBK): up to the first NUL or maxLen bytes, whichever comes first.
QString fromDeviceText(const char *text, size_t maxLen);
// A local text field (UTF-8): up to the first NUL or maxLen bytes, whichever comes first.
QString fromLocalField(const char *text, size_t maxLen);

// Longest prefix of text whose UTF-8 form has at most maxBytes bytes.
QString cutUtf8(const QString &text, size_t maxBytes);

// Copies UTF-8 into a field of fieldSize bytes: at most fieldSize - 1 bytes, cut on a character
// boundary, zero-terminated, the rest of the field zero-filled. Returns the bytes copied.
size_t copyToField(char *dst, size_t fieldSize, const QByteArray &utf8);
size_t copyToField(char *dst, size_t fieldSize, const QString &text);
// The same for a device's GBK field: the text is converted to GBK and cut on a GBK boundary.
size_t copyToDeviceField(char *dst, size_t fieldSize, const QString &text);
