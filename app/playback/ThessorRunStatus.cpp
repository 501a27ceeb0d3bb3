#include "playback/ThessorRunStatus.h"

#include <QCoreApplication>

namespace ThessorRunStatusText {

namespace {
QString tr(const char *text)
{
    return QCoreApplication::translate("CThessorWidget", text);
}
} // namespace

QString runText(int status)
{
    QString state;
    switch (status) {
    case ThessorRunStatus_NotStarted: state = tr("is not started"); break;
    case ThessorRunStatus_Starting: state = tr("start"); break;
    case ThessorRunStatus_LoggingIn: state = tr("logging in"); break;
    case ThessorRunStatus_LoginFailed: state = tr("login failed"); break;
    case ThessorRunStatus_RunningNoPower: state = tr("is running") + "(" + tr("no power") + ")"; break;
    case ThessorRunStatus_Running: state = tr("is running"); break;
    case ThessorRunStatus_Stopping: state = tr("is stopping"); break;
    case ThessorRunStatus_StopRequested: state = tr("has stopped"); break;
    default: break;
    }
    return tr("Run status") + " " + state;
}

QString recordText(int record)
{
    QString state;
    switch (record) {
    case 0: case 1: state = tr("is not started"); break;
    case 2: state = tr("is starting"); break;
    case 3: state = tr("is recording"); break;
    case 4: state = tr("is stopping"); break;
    case 5: state = tr("has stopped"); break;
    default: break;
    }
    return tr("Record function") + " " + state;
}

} // namespace ThessorRunStatusText
