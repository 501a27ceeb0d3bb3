#pragma once
// The record-plan program's session with the core library, in record-plan mode (client
// type 1): only devices of the record plans are logged in and every channel of the plans is
// recorded. Every call goes through the application core (CGlobalLogic).

#include "IThessorSession.h"

class CLibrarySession : public IThessorSession
{
public:
    CLibrarySession();           // initialises the library
    ~CLibrarySession() override; // shuts it down

    int login(const QString &user, const QString &password) override;
    bool hasRecordRight() override;
    bool loggedInUser(QString *name, QString *password) override;
    void registerWindows(int count) override;
    void stopAllRecord() override;
};
