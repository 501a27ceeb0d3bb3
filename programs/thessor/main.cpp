#include <QApplication>

#include "CThessorApp.h"
#include "core/FileModes.h"

int main(int argc, char *argv[])
{
    restrictNewFileModes(); // its recordings are the user's alone
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    return CThessorApp::run();
}
