#include "StoreText.h"

#include <cstring>

#include "TextCodec.h"

QByteArray fieldText(const char *field, size_t fieldSize)
{
    return QByteArray(field, static_cast<int>(strnlen(field, fieldSize)));
}

void storeTextToField(char *field, size_t fieldSize, const QByteArray &text)
{
    copyToField(field, fieldSize, text);
}
