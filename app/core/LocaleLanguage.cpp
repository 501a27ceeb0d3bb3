#include "LocaleLanguage.h"

#include <QDir>

#include "ProgramFolder.h"

namespace LocaleLanguage {

QString forLocale(const QLocale &locale, const QStringList &offered)
{
    QString name;
    switch (locale.language()) {
    case QLocale::Chinese: {
        const bool traditional = locale.script() == QLocale::TraditionalHanScript ||
                                 (locale.script() == QLocale::AnyScript &&
                                  (locale.territory() == QLocale::Taiwan || locale.territory() == QLocale::HongKong ||
                                   locale.territory() == QLocale::Macao));
        name = traditional ? QStringLiteral("TradChinese") : QStringLiteral("SimpChinese");
        break;
    }
    case QLocale::Russian: name = QStringLiteral("Russian"); break;
    case QLocale::Portuguese: name = QStringLiteral("Portugues(Br)"); break;
    default: break;
    }
    return !name.isEmpty() && offered.contains(name) ? name : QStringLiteral("English");
}

QStringList languageNames(const QStringList &fileNames)
{
    QStringList names;
    for (QString name : fileNames) {
        if (name.contains(QLatin1String("_Qt")) || !name.contains(QLatin1String(".qm")))
            continue;
        names.append(name.remove(QLatin1String(".qm")));
    }
    if (!names.contains(QLatin1String("English")))
        names.append(QStringLiteral("English"));
    return names;
}

QString systemDefault()
{
    const QStringList files = QDir(programFolder() + QStringLiteral("/translations")).entryList(QDir::Files);
    return forLocale(QLocale::system(), languageNames(files));
}

} // namespace LocaleLanguage
