#pragma once
// The close control of the floating live panels (PTZ, colour): a small button at the right of
// a strip of its own above the panel's rows, so that it covers none of the panel's controls.

class QBoxLayout;
class QString;
class QToolButton;
class QWidget;

class PanelCloseButton
{
public:
    // Adds the strip with the button (object name `name`) to `layout`, the panel's main layout,
    // before its other rows; the button hides the panel and lives and dies with it.
    static QToolButton *attach(QWidget *panel, QBoxLayout *layout, const QString &name);
};
