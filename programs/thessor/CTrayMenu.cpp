/*
 * Builds a menu whose two actions only emit signals; the owner decides what they do.
 */
#include "CTrayMenu.h"

#include <QIcon>

CTrayMenu::CTrayMenu(QWidget *parent)
    : QMenu(parent)
{
    addAction(QIcon(QStringLiteral(":/button/tray_home.png")), tr("Set"), this, &CTrayMenu::appShow);
    addSeparator();
    addAction(QIcon(QStringLiteral(":/button/tray_close.png")), tr("Exit"), this, &CTrayMenu::appQuit);
}
