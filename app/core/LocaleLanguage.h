#pragma once
// The language of a fresh install: the offered translation (by its file name, "English",
// "SimpChinese" ...) that matches the system locale, English when none does; the locale of a
// chosen language; and the languages a translations folder offers.

#include <QLocale>
#include <QString>
#include <QStringList>

namespace LocaleLanguage {

// The offered name for `locale`, "English" when no offered language matches.
QString forLocale(const QLocale &locale, const QStringList &offered);
// The base names of the translations among the file names of a translations folder, in the
// folder's order: files with ".qm" and without "_Qt"; "English" is added last when missing.
QStringList languageNames(const QStringList &fileNames);
// The locale whose dates, times and numbers the pages show in `language`: the language's own for
// the offered translations, the C locale (English) for English and any other name.
QLocale localeOf(const QString &language);
// forLocale of the system locale and the languages of the program folder's translations.
QString systemDefault();

} // namespace LocaleLanguage
