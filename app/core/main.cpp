/*
 * Sets the file modes first, so that whatever start-up creates gets them.
 */
#include "CAppStartup.h"
#include "FileModes.h"

int main(int argc, char *argv[])
{
    restrictNewFileModes();
    return CAppStartup::run(argc, argv);
}
