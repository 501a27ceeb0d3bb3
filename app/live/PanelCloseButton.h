#pragma once
// The close control of the floating live panels (PTZ, colour): a small button in the panel's
// top-right corner that hides the panel, kept there when the panel changes size.

#include <QObject>

class QToolButton;
class QWidget;

class PanelCloseButton : public QObject
{
    Q_OBJECT

public:
    // Adds the button (object name `name`) to `panel`; it lives and dies with the panel.
    static QToolButton *attach(QWidget *panel, const QString &name);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    PanelCloseButton(QWidget *panel, QToolButton *button);
    void place();

    QWidget *m_panel;
    QToolButton *m_button;
};
