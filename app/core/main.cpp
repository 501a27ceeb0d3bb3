#include "CAppStartup.h"

int main(int argc, char *argv[])
{
    return CAppStartup::run(argc, argv);
}
