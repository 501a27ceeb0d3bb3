#pragma once
// Texts between the caller's fixed fields and the messages.

#include <cstddef>
#include <string>

namespace cloudtext {

// A field's text: up to its first zero byte or its end.
std::string fieldText(const char *field, size_t size);
template <size_t N> std::string fieldText(const char (&field)[N])
{
    return fieldText(field, N);
}

// Longest prefix of `text` of at most `maxBytes` bytes that does not end inside a UTF-8
// character.
size_t utf8CutLength(const std::string &text, size_t maxBytes);

// Copies into a field of `size` bytes: at most size - 1 bytes, cut on a character boundary,
// zero-terminated, the rest zero-filled. False when the text had to be cut.
bool copyToField(char *field, size_t size, const std::string &text);
template <size_t N> bool copyToField(char (&field)[N], const std::string &text)
{
    return copyToField(field, N, text);
}

// A decimal number with an optional sign; text that is no number reads as 0.
int toNumber(const char *text);

} // namespace cloudtext
