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
    CTitleBar::setSkinPath(skinPath);
    setTitleAlignment(Qt::AlignCenter);
}

void CDialogTitle::doMinimal()
{
    if (m_window)
        m_window->showMinimized();
}

void CDialogTitle::doMaxNormal(bool)
{
    if (m_window) {
        if (m_maximized) {
            WindowMaximize::restore(m_window, m_normalGeometry);
            m_maxButton->setIcon(QIcon(m_skinPath + QStringLiteral("/buttons/sys_max.png")));
            m_maxButton->setToolTip(tr("Max"));
        } else {
            m_normalGeometry = m_window->geometry();
            WindowMaximize::maximize(m_window);
            m_maxButton->setIcon(QIcon(m_skinPath + QStringLiteral("/buttons/sys_normal.png")));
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
