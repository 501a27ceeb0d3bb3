#include "CLanguageTranslators.h"

#include <QCoreApplication>

CLanguageTranslators::~CLanguageTranslators()
{
    if (!m_installed)
        return;
    QCoreApplication::removeTranslator(&m_qt);
    QCoreApplication::removeTranslator(&m_program);
}

void CLanguageTranslators::install(const QString &folder, const QString &language)
{
    const QString base = folder + QStringLiteral("/") + language;
    m_programLoaded = m_program.load(base + QStringLiteral(".qm"));
    m_qtLoaded = m_qt.load(base + QStringLiteral("_Qt.qm"));
    if (m_installed)
        return;
    QCoreApplication::installTranslator(&m_program);
    QCoreApplication::installTranslator(&m_qt);
    m_installed = true;
}
