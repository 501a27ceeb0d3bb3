#include "PasswordText.h"

#include <QStringDecoder>

PasswordTextFault passwordTextFault(const QByteArray &password)
{
    for (const char c : password) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f)
            return PasswordTextFault::ControlCharacter;
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    [[maybe_unused]] const QString decoded = utf8.decode(password);
    return utf8.hasError() ? PasswordTextFault::NotUtf8 : PasswordTextFault::None;
}

QString passwordTextProblem(const QByteArray &password)
{
    switch (passwordTextFault(password)) {
    case PasswordTextFault::ControlCharacter:
        return QStringLiteral("the password holds a control character (tab, line feed, DEL ...)");
    case PasswordTextFault::NotUtf8:
        return QStringLiteral("the password is no UTF-8 text");
    case PasswordTextFault::None:
        break;
    }
    return QString();
}
