#pragma once
// The registry (CClientCenter) owns the router, but the router is built above it, with the
// worker models it owns. The registry and the facade handle it through these functions, which
// the workers define (workers/LogicRouter.cpp).

class CLogicMdl;

// A new router with its worker models.
CLogicMdl *makeLogicRouter();
// Stops the router's threads; true when they stopped within their bound.
bool shutDownLogicRouter(CLogicMdl *router);
// Deletes a router whose threads stopped.
void deleteLogicRouter(CLogicMdl *router);
// Starts the recording model's plan thread.
void startRouterRecordModel(CLogicMdl *router);
