#pragma once
// The Apply and OK buttons of a tab container follow the page in front: enabled only while
// that page's record holds the answer for the bound device and channel, so the container never
// sends a page's record between a new binding and its answer.

#include <QList>
#include <QObject>
#include <QPointer>

class CConfigPageBase;
class QAbstractButton;
class QTabWidget;

class CSaveButtonGate : public QObject
{
    Q_OBJECT
public:
    CSaveButtonGate(QTabWidget *tabs, const QList<QAbstractButton *> &buttons);

private:
    void follow(int index);
    void setButtonsEnabled(bool enabled);

    QTabWidget *m_tabs;
    QList<QAbstractButton *> m_buttons;
    QPointer<CConfigPageBase> m_page;
    QMetaObject::Connection m_connection;
};
