#include "XmlFileReading.h"

#include <limits>

#include <QByteArray>

#include <tinyxml2.h>

#include "TextCodec.h"

bool hasXmlPath(const char *path)
{
    return path && *path;
}

int loadXmlRoot(tinyxml2::XMLDocument &document, const char *path, const char *rootName,
                const tinyxml2::XMLElement **root)
{
    *root = nullptr;
    if (!hasXmlPath(path))
        return XmlLoad_NoPath;
    if (document.LoadFile(path) != tinyxml2::XML_SUCCESS)
        return XmlLoad_Unreadable;
    *root = document.FirstChildElement(rootName);
    return *root ? XmlLoad_Ok : XmlLoad_NoRoot;
}

int32_t parseLeadingInt(const char *text)
{
    if (!text)
        return 0;
    const char *p = text;
    while (*p == ' ' || (*p >= '\t' && *p <= '\r'))
        ++p;
    bool negative = false;
    if (*p == '+' || *p == '-')
        negative = *p++ == '-';
    // Accumulates towards the limit of the sign's side, so that no value overflows.
    constexpr int64_t kLimit = int64_t(std::numeric_limits<int32_t>::max()) + 1;
    int64_t value = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        value = value * 10 + (*p - '0');
        if (value > kLimit)
            value = kLimit;
    }
    if (negative)
        return static_cast<int32_t>(-value);
    return static_cast<int32_t>(value == kLimit ? kLimit - 1 : value);
}

std::optional<int32_t> numberAttribute(const tinyxml2::XMLElement &element, const char *name)
{
    const char *text = element.Attribute(name);
    if (!text)
        return std::nullopt;
    return parseLeadingInt(text);
}

int32_t numberAttributeOr0(const tinyxml2::XMLElement &element, const char *name)
{
    return numberAttribute(element, name).value_or(0);
}

bool textAttributeToField(const tinyxml2::XMLElement &element, const char *name, char *field, size_t fieldSize)
{
    const char *text = element.Attribute(name);
    if (!text)
        return false;
    copyToField(field, fieldSize, QByteArray(text));
    return true;
}
