#pragma once
// The fish-eye render thread of one video window: it turns the window's round fish-eye
// pictures into the dewarped views of Fennow and hands them to the window's frame sink, through
// OpenGL where the machine has it and on the CPU otherwise. See docs/fisheye.md.

#include <QThread>
#include <cstdint>

class COpenGLThread : public QThread
{
    Q_OBJECT
public:
    COpenGLThread(int32_t port, uintptr_t window, QObject *parent = nullptr);
    ~COpenGLThread() override;

    // Whether an OpenGL context can be made and offers shading language 1.50 or later. Leaves
    // nothing behind.
    bool isSupportOpenGL();
    // Whether the test may run on the calling thread without waiting for another thread.
    static bool canTestHere();
    // The test's rule on a shading-language version text: its first four characters compared
    // as bytes with "1.50".
    static bool versionSupported(const char *version);

private:
    int32_t m_port;
    uintptr_t m_window;
};
