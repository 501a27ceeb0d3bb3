#include "CurrentConfigTarget.h"

CurrentConfigTarget &CurrentConfigTarget::instance()
{
    static CurrentConfigTarget target;
    return target;
}

void CurrentConfigTarget::reset()
{
    CurrentConfigTarget &t = instance();
    uint8_t *capability = t.capability;
    t = CurrentConfigTarget();
    t.capability = capability;
}
