#pragma once
// The recording model: recording plans and record disks. Instead of a message loop its thread
// runs one plan pass every 5,000 ms; it stays stopped until startThreads().

#include "CProcessBase.h"

class CRecordMdl : public CProcessBase
{
    Q_OBJECT
public:
    explicit CRecordMdl(CProcessBase *owner);

    // Clears the stop flag and starts the plan thread (once the user's data is loaded).
    void startThreads();
    // Sets the stop flag and waits, bounded, for the plan thread; true when it has ended.
    bool stopRecordThread();

    static constexpr int PlanPeriodMs = 5000;

protected:
    void run() override;
    // One pass over the record plans.
    virtual void planPass();
};
