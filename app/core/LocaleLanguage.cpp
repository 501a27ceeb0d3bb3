/*
 * Links three things by plain language names: the system locale, the translation files on disk and
 * the locale used for formatting. systemDefault lists the files, languageNames turns them into
 * names, and forLocale picks one of these. The names in forLocale and localeOf must equal the base
 * names of the translation files, or the choice falls back to English.
 */
#include "LocaleLanguage.h"

#include <QDir>

#include "ProgramFolder.h"

namespace LocaleLanguage {

QString forLocale(const QLocale &locale, const QStringList &offered)
{
    QString name;
    switch (locale.language()) {
    case QLocale::Chinese: {
        // The script decides when the locale states one; the territory is asked just when it does
        // not. Traditional script with China as territory therefore still gives "TradChinese".
        const bool traditional = locale.script() == QLocale::TraditionalHanScript
                                 || (locale.script() == QLocale::AnyScript
                                     && (locale.territory() == QLocale::Taiwan
                                         || locale.territory() == QLocale::HongKong
                                         || locale.territory() == QLocale::Macao));
        name = traditional ? QStringLiteral("TradChinese") : QStringLiteral("SimpChinese");
        break;
    }
    case QLocale::Russian:
        name = QStringLiteral("Russian");
        break;
    case QLocale::Portuguese:
        name = QStringLiteral("Portugues(Br)");
        break;
    default:
        break;
    }
    // A recognised language whose translation file is absent also ends as English.
    return !name.isEmpty() && offered.contains(name) ? name : QStringLiteral("English");
}

QLocale localeOf(const QString &language)
{
    if (language == QLatin1String("SimpChinese"))
        return QLocale(QLocale::Chinese, QLocale::SimplifiedHanScript, QLocale::China);
    // Traditional script with the Hong Kong formats: the Taiwan locale writes its times with the
    // day-period field "B", which Qt 6.4 shows as a plain letter ("2026/12/30 B8:05").
    if (language == QLatin1String("TradChinese"))
        return QLocale(QLocale::Chinese, QLocale::TraditionalHanScript, QLocale::HongKong);
    if (language == QLatin1String("Russian"))
        return QLocale(QLocale::Russian, QLocale::Russia);
    if (language == QLatin1String("Portugues(Br)"))
        return QLocale(QLocale::Portuguese, QLocale::Brazil);
    return QLocale::c();
}

QStringList languageNames(const QStringList &fileNames)
{
    QStringList names;
    for (QString name : fileNames) {
        // "Russian.qm" becomes "Russian", while "Russian_Qt.qm" is skipped so that it does not
        // appear as a language of its own.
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
    // A missing or empty folder gives no files, which leaves English as the one offer.
    const QStringList files = QDir(programFolder() + QStringLiteral("/translations")).entryList(QDir::Files);
    return forLocale(QLocale::system(), languageNames(files));
}

} // namespace LocaleLanguage
