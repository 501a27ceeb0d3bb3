/*
 * Turns a run status and a record status into one display line each: a translated prefix, a space
 * and the state text. A number without a case leaves the state empty, so the line ends after the
 * space.
 */
#include "playback/ThessorRunStatus.h"

#include <QCoreApplication>

namespace ThessorRunStatusText {

namespace {
// Supplies a tr that looks texts up in the context CThessorWidget without needing an object of
// that class.
struct TrContext
{
    Q_DECLARE_TR_FUNCTIONS(CThessorWidget)
};
} // namespace

QString runText(int status)
{
    QString state;
    switch (status) {
    case ThessorRunStatus_NotStarted:
        state = TrContext::tr("is not started");
        break;
    case ThessorRunStatus_Starting:
        state = TrContext::tr("start");
        break;
    case ThessorRunStatus_LoggingIn:
        state = TrContext::tr("logging in");
        break;
    case ThessorRunStatus_LoginFailed:
        state = TrContext::tr("login failed");
        break;
    case ThessorRunStatus_RunningNoPower:
        // Joined from two separately translated texts; the brackets are not part of either.
        state = TrContext::tr("is running") + "(" + TrContext::tr("no power") + ")";
        break;
    case ThessorRunStatus_Running:
        state = TrContext::tr("is running");
        break;
    case ThessorRunStatus_Stopping:
        state = TrContext::tr("is stopping");
        break;
    case ThessorRunStatus_StopRequested:
        state = TrContext::tr("has stopped");
        break;
    default:
        break;
    }
    return TrContext::tr("Run status") + " " + state;
}

QString recordText(int record)
{
    // The numbering differs from that of runText: 5 means stopped here but running there, and 0
    // and 1 share a text.
    QString state;
    switch (record) {
    case 0:
    case 1:
        state = TrContext::tr("is not started");
        break;
    case 2:
        state = TrContext::tr("is starting");
        break;
    case 3:
        state = TrContext::tr("is recording");
        break;
    case 4:
        state = TrContext::tr("is stopping");
        break;
    case 5:
        state = TrContext::tr("has stopped");
        break;
    default:
        break;
    }
    return TrContext::tr("Record function") + " " + state;
}

} // namespace ThessorRunStatusText
