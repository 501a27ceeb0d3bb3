#pragma once
// The translators of the chosen language: the program's texts (<language>.qm) and Qt's own texts
// of file dialogs, line-edit menus and standard buttons (<language>_Qt.qm), both from the
// translations folder beside the program; a companion program keeps its own texts in a folder
// of its name below it and shares Qt's. Installed into the application while the object lives;
// installing also makes the language's locale the default, so that the dates and times widgets
// show follow the language.

#include <QString>
#include <QTranslator>

class CLanguageTranslators
{
public:
    CLanguageTranslators() = default;
    ~CLanguageTranslators();
    CLanguageTranslators(const CLanguageTranslators &) = delete;
    CLanguageTranslators &operator=(const CLanguageTranslators &) = delete;

    // Loads both files of `language` from `folder` (the program's texts from its subfolder
    // `programTexts` where one is given) and installs them. A file that fails to load still
    // leaves an (empty) translator installed, so that texts stay in English.
    void install(const QString &folder, const QString &language, const QString &programTexts = QString());
    bool programLoaded() const { return m_programLoaded; }
    bool qtLoaded() const { return m_qtLoaded; }

private:
    QTranslator m_program;
    QTranslator m_qt;
    bool m_installed = false;
    bool m_programLoaded = false;
    bool m_qtLoaded = false;
};
