#pragma once
// The password fields' check against the rule of a kept password (PasswordText.h): the stores
// and the remembered log-in read back only text without control characters, so a field that
// holds a tab or a line break (a pasted spreadsheet cell) is refused before anything is stored.

#include <QString>

// The toast text for a password that breaks the rule (context "PasswordInput"), or an empty text.
QString passwordInputProblem(const QString &password);
