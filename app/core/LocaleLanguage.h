#pragma once
// The language of a fresh install: the offered translation (by its file name, "English",
// "SimpChinese" ...) that matches the system locale, English when none does.

#include <QLocale>
#include <QString>
#include <QStringList>

namespace LocaleLanguage {

// The offered name for `locale`, "English" when no offered language matches.
QString forLocale(const QLocale &locale, const QStringList &offered);
// forLocale of the system locale and the languages of the program folder's translations.
QString systemDefault();

} // namespace LocaleLanguage
