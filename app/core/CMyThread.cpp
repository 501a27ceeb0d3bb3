#include "CMyThread.h"
#include "core/LunvikLog.h"

#include <QDebug>

CMyThread::CMyThread(QObject *parent)
    : QThread(parent)
{
}

CMyThread::~CMyThread()
{
    if (isRunning()) {
        stop = true;
        exit(0);
        // Never deleted while its thread runs: the function sees the stop flag and returns.
        if (!wait(QDeadlineTimer(5000))) {
            qCWarning(lcLvCore) << "CMyThread: the function does not stop, waiting for it";
            wait();
        }
    }
}

void CMyThread::setFunction(Function function, void *argument)
{
    m_function = function;
    m_argument = argument;
}

void CMyThread::run()
{
    if (m_function != nullptr)
        m_function(m_argument);
}
