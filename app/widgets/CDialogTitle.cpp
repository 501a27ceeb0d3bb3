/*
 * Carries out the title bar's buttons on the window it serves. Maximising stores the window's
 * geometry first, and restoring hands that rectangle back.
 */
#include "CDialogTitle.h"

#include <QToolButton>

#include "WindowMaximize.h"

CDialogTitle::CDialogTitle(QWidget *window)
    : CTitleBar(window)
{
    m_minButton->hide();
}

void CDialogTitle::setSkinPath(const QString &skinPath)
{
    m_skinPath = skinPath;
    // The band is drawn in the title colours: its buttons are the title's pictures.
    CTitleBar::setSkinPath(skinPath, QStringLiteral("title"));
    setTitleAlignment(Qt::AlignCenter);
}

void CDialogTitle::doMinimal()
{
    if (m_window)
        m_window->showMinimized();
}

// The argument is ignored: m_maximized decides, so each call switches to the other state.
void CDialogTitle::doMaxNormal(bool)
{
    if (m_window) {
        if (m_maximized) {
            WindowMaximize::restore(m_window, m_normalGeometry);
            m_maxButton->setIcon(QIcon(m_skinPath + QStringLiteral("/buttons/title_max.png")));
            m_maxButton->setToolTip(tr("Max"));
        } else {
            // Must be read before maximising, since afterwards the window only knows its enlarged
            // geometry.
            m_normalGeometry = m_window->geometry();
            WindowMaximize::maximize(m_window);
            m_maxButton->setIcon(QIcon(m_skinPath + QStringLiteral("/buttons/title_normal.png")));
            m_maxButton->setToolTip(tr("Normal"));
        }
    }
    m_maximized = !m_maximized;
    m_maxButton->setChecked(m_maximized);
}

void CDialogTitle::doClose()
{
    if (m_window)
        m_window->hide();
    emit closed();
}
