#pragma once
// The remembered log-in and the account kinds of the login dialog.

#include <QString>

// Value = bit number in the library's platform capability word.
enum LoginAccountType {
    LoginAccount_Local = 0,
    LoginAccount_Cloud = 1,
    LoginAccount_Platform = 2,
    LoginAccount_Yelt = 3,
};

struct LoginParam
{
    QString userName = QStringLiteral("admin");
    QString password; // the enciphered stored form; empty when not remembered
    int accountType = LoginAccount_Local;
};
