/*
 * Turns the kept-password rule into a message for the operator; the rule is applied to the
 * password's local 8-bit form.
 */
#include "PasswordInput.h"

#include <QCoreApplication>

#include "PasswordText.h"

QString passwordInputProblem(const QString &password)
{
    if (passwordTextFault(password.toLocal8Bit()) == PasswordTextFault::None)
        return QString();
    return QCoreApplication::translate("PasswordInput",
                                       "Password can't contain a tab, a line break or another control character!");
}
