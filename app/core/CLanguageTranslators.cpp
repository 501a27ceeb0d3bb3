/*
 * Loads two .qm files into member translators that are registered with the application once; later
 * calls reload the same objects in place.
 */
#include "CLanguageTranslators.h"

#include <QCoreApplication>
#include <QLocale>

#include "LocaleLanguage.h"

CLanguageTranslators::~CLanguageTranslators()
{
    if (!m_installed)
        return;
    QCoreApplication::removeTranslator(&m_qt);
    QCoreApplication::removeTranslator(&m_program);
}

void CLanguageTranslators::install(const QString &folder, const QString &language, const QString &programTexts)
{
    // With folder "tr", programTexts "Tool" and language "de", this leads to tr/Tool/de.qm, while
    // Qt's file stays tr/de_Qt.qm.
    const QString programFolder = programTexts.isEmpty() ? folder : folder + QStringLiteral("/") + programTexts;
    m_programLoaded = m_program.load(programFolder + QStringLiteral("/") + language + QStringLiteral(".qm"));
    m_qtLoaded = m_qt.load(folder + QStringLiteral("/") + language + QStringLiteral("_Qt.qm"));
    QLocale::setDefault(LocaleLanguage::localeOf(language));
    if (m_installed)
        return;
    QCoreApplication::installTranslator(&m_program);
    // Qt searches the most recently installed translator first, so this one takes precedence over
    // m_program.
    QCoreApplication::installTranslator(&m_qt);
    m_installed = true;
}
