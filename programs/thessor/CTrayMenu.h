#pragma once
// The tray icon's menu of the record-plan program: "Set" shows the dialog, "Exit" ends the
// program.

#include <QMenu>

class CTrayMenu : public QMenu
{
    Q_OBJECT
public:
    explicit CTrayMenu(QWidget *parent = nullptr);

signals:
    void appShow();
    void appQuit();
};
