#pragma once
// The alarm input and alarm output pages as two tabs with one row of Apply, OK and Cancel for
// both. It has no record of its own: each page reads its record when its tab is shown, and a
// button saves the page of the current tab.

#include <QWidget>

class QTabWidget;
class QToolButton;

class CAlarmIOConfig : public QWidget
{
    Q_OBJECT
public:
    explicit CAlarmIOConfig(QWidget *parent = nullptr);

    QTabWidget *tabs() const { return m_tabs; }
    QToolButton *applyButton() const { return m_apply; }
    QToolButton *okButton() const { return m_ok; }

signals:
    void returnToMainPanel();

public slots:
    void onOk();
    void onApply();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QTabWidget *m_tabs = nullptr;
    QToolButton *m_apply = nullptr;
    QToolButton *m_ok = nullptr;
    QToolButton *m_cancel = nullptr;
};
