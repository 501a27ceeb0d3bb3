#pragma once
// What the record-plan program asks of the core library: the log-in, the Record right, the
// logged-in user, its 36 windows and the end of recording. The program's session goes through
// the application core; tests of the dialog's rules put a fake in its place.

#include <QString>

class IThessorSession
{
public:
    virtual ~IThessorSession() = default;
    // The library's result: 1 logged in, negative a ZabrelClientError.
    virtual int login(const QString &user, const QString &password) = 0;
    virtual bool hasRecordRight() = 0;
    // The logged-in user's name and the password it logged in with; false before a log-in.
    virtual bool loggedInUser(QString *name, QString *password) = 0;
    virtual void registerWindows(int count) = 0;
    virtual void stopAllRecord() = 0;
};
