#pragma once
// Reading the user's XML files (alarm linkage, backup plans): loading a document, numbers read
// the way the C library's atoi reads them, texts copied into fixed fields. The library only
// reads these files; it never writes them.

#include <cstddef>
#include <cstdint>
#include <optional>

namespace tinyxml2 {
class XMLDocument;
class XMLElement;
} // namespace tinyxml2

// Results of the XML loaders.
enum XmlLoadResult : int {
    XmlLoad_Ok = 0,
    XmlLoad_NoPath = -101,
    XmlLoad_Unreadable = -102, // missing, unreadable, not well-formed or nested too deep
    XmlLoad_NoRoot = -201,
    XmlLoad_ChannelWithoutName = -202,
    XmlLoad_MissingAttribute = -401,
};

// True for a path that is neither null nor empty.
bool hasXmlPath(const char *path);

// Loads and parses `path` (local 8-bit) and finds the document's first element `rootName`:
// XmlLoad_Ok with *root set, XmlLoad_NoPath for a null or empty path, XmlLoad_Unreadable when
// the file cannot be loaded or parsed, XmlLoad_NoRoot when the element is missing.
int loadXmlRoot(tinyxml2::XMLDocument &document, const char *path, const char *rootName,
                const tinyxml2::XMLElement **root);

// Leading white space, an optional sign, then decimal digits up to the first other character;
// 0 when no digit follows. A value beyond the 32-bit range is held at the range's end.
int32_t parseLeadingInt(const char *text);

// The attribute's number; nothing when the element has no attribute of that name.
std::optional<int32_t> numberAttribute(const tinyxml2::XMLElement &element, const char *name);
// The attribute's number, 0 when it is missing.
int32_t numberAttributeOr0(const tinyxml2::XMLElement &element, const char *name);

// Copies the attribute's text into a field of fieldSize bytes, cut on a character boundary and
// zero-terminated; false (the field untouched) when the attribute is missing.
bool textAttributeToField(const tinyxml2::XMLElement &element, const char *name, char *field, size_t fieldSize);
