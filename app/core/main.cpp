#include <QApplication>
#include <QLabel>

#include "zabrel_client.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lunvik"));
    QLabel label(QStringLiteral("Lunvik"));
    label.resize(320, 120);
    label.show();
    return app.exec();
}
