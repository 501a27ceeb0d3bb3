#pragma once
// The rules of a client user's card, kept apart from its widgets: the name test made while the
// name is typed, the rights word of the rights dialog, and the texts of a failed save.

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>

namespace UserCardRules {

// The rights the rights dialog shows, one row per bit from bit 0.
constexpr int kRightRows = 10;

enum class NameCheck { Accepted, LeadingAmpersand, RefusedCharacter };

// The test of a typed name: its trimmed bytes in the local 8-bit code page must not start with
// '&' nor hold any of <>.[]%"\/|:*'?  (an empty name passes here; saving refuses it).
NameCheck checkUserName(const QString &name);
// The toast of a refused name; empty for an accepted one.
QString nameCheckText(NameCheck check);

// The row texts of the rights table, translated in "CUserAuthorityWidget".
QString rightText(int bit);
// The rights word of the checked rows: bits 0 to 9 only.
uint32_t rightsWord(const QList<bool> &checked);

// The toast of a failed save of a name or password (result of the edit call): "the user was
// exist" for a name another user has, else "User edit error!" and the number.
QString editErrorText(int result);

constexpr int kMaxNameCharacters = 32;

} // namespace UserCardRules
