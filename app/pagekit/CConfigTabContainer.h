#pragma once
// A function page that holds configuration pages as tabs above one row of Apply, OK and
// Cancel: Apply and OK save the page in front only, OK and Cancel go back to the function
// panel. The derived container decides which tabs a binding offers and creates their pages.

#include <QWidget>

class QTabWidget;
class QToolButton;

class CConfigTabContainer : public QWidget
{
    Q_OBJECT
public:
    QTabWidget *tabs() const { return m_tabs; }
    QToolButton *applyButton() const { return m_apply; }
    QToolButton *okButton() const { return m_ok; }
    QToolButton *cancelButton() const { return m_cancel; }

signals:
    void returnToMainPanel();

public slots:
    void onApply();
    void onOk();

protected:
    CConfigTabContainer(QWidget *parent, const char *objectName);

private:
    QTabWidget *m_tabs = nullptr;
    QToolButton *m_apply = nullptr;
    QToolButton *m_ok = nullptr;
    QToolButton *m_cancel = nullptr;
};
