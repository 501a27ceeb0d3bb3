/*
 * Sets the process umask so that new files and folders carry no permissions for group or others.
 */
#include "FileModes.h"

#include <sys/stat.h>

void restrictNewFileModes()
{
    ::umask(077);
}
