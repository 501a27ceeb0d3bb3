#include "CSaveButtonGate.h"

#include <QAbstractButton>
#include <QTabWidget>

#include "CConfigPageBase.h"

CSaveButtonGate::CSaveButtonGate(QTabWidget *tabs, const QList<QAbstractButton *> &buttons)
    : QObject(tabs)
    , m_tabs(tabs)
    , m_buttons(buttons)
{
    connect(tabs, &QTabWidget::currentChanged, this, &CSaveButtonGate::follow);
    follow(tabs->currentIndex());
}

void CSaveButtonGate::follow(int)
{
    disconnect(m_connection);
    m_page = qobject_cast<CConfigPageBase *>(m_tabs->currentWidget());
    if (!m_page) {
        setButtonsEnabled(true); // no page in front: nothing to save, OK only goes back
        return;
    }
    m_connection = connect(m_page, &CConfigPageBase::recordCurrentChanged, this, &CSaveButtonGate::setButtonsEnabled);
    setButtonsEnabled(m_page->recordIsCurrent());
}

void CSaveButtonGate::setButtonsEnabled(bool enabled)
{
    for (QAbstractButton *b : m_buttons)
        b->setEnabled(enabled);
}
