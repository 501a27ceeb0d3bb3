#include <QApplication>

#include "CThessorApp.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    return CThessorApp::run();
}
