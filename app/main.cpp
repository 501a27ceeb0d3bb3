/*
 * Sets the file mode restriction first, so that it precedes the whole startup.
 */
#include "core/CAppStartup.h"
#include "core/FileModes.h"

int main(int argc, char *argv[])
{
    restrictNewFileModes();
    return CAppStartup::run(argc, argv);
}
