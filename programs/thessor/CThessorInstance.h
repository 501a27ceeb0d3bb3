#pragma once
// The record-plan program's single-instance lock: an exclusive flock on program folder +
// "/SystemObject_Thessor", held for the whole run and dropped by the kernel when the process
// ends, however it ends.

#include <QString>

class CThessorInstance
{
public:
    CThessorInstance();
    ~CThessorInstance();
    CThessorInstance(const CThessorInstance &) = delete;
    CThessorInstance &operator=(const CThessorInstance &) = delete;

    static QString lockPath();
    // False when another instance holds the lock (or the file cannot be opened).
    bool acquire();
    void release();

private:
    int m_fd = -1;
};
