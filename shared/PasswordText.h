#pragma once
// The one rule of a password the programs keep (the user and device stores, the remembered
// log-in): text as a person types it, whole UTF-8 without a control character (no tab, line
// feed, carriage return or DEL). A stored password is read back only when its clear text keeps
// this rule (the noise another key's cipher text deciphers to does not), so every path that
// sets a password refuses one that breaks it, with the reason, rather than take it for one run.

#include <QByteArray>
#include <QString>

enum class PasswordTextFault {
    None,
    ControlCharacter, // a byte below 0x20 or 0x7F
    NotUtf8,          // a Latin-1 byte, a cut or overlong sequence
};

PasswordTextFault passwordTextFault(const QByteArray &password);
// The reason for the error log ("holds a control character (tab, line feed, DEL ...)"), or an
// empty text for a password that keeps the rule.
QString passwordTextProblem(const QByteArray &password);
