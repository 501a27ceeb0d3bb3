#include "COpenGLThread.h"

#include <QDebug>
#include <cstring>

#include "FennowGl.h"

COpenGLThread::COpenGLThread(int32_t port, uintptr_t window, QObject *parent)
    : QThread(parent), m_port(port), m_window(window)
{
}

COpenGLThread::~COpenGLThread() = default;

bool COpenGLThread::canTestHere()
{
    return FennowGl::onGuiThread();
}

bool COpenGLThread::versionSupported(const char *version)
{
    if (!version || !*version)
        return false;
    char head[5] = {};
    std::strncpy(head, version, 4);
    return std::memcmp(head, "1.50", 4) >= 0;
}

bool COpenGLThread::isSupportOpenGL()
{
    const std::string version = FennowGl::shadingLanguageVersion();
    qDebug() << "COpenGLThread: shading language" << version.c_str();
    return versionSupported(version.c_str());
}
