/*
 * Wraps a CLogicMdl's creation, use and deletion in free functions; the caller owns the pointer.
 */
#include "LogicRouter.h"

#include "CLogicMdl.h"

CLogicMdl *makeLogicRouter()
{
    return new CLogicMdl;
}

bool shutDownLogicRouter(CLogicMdl *router)
{
    return router->shutdown();
}

void deleteLogicRouter(CLogicMdl *router)
{
    // Null is allowed here: deleting it does nothing.
    delete router;
}

void startRouterRecordModel(CLogicMdl *router)
{
    router->startRecordModel();
}
