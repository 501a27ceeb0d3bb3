#pragma once
// The program's version and the record-plan program's, from "version.txt" beside the programs,
// and the update check: about one second after start and then about every ten minutes the
// check thread asks the update service (through the library) for a newer program; when the
// operator agrees, startUpdate starts the updater with the download address.

#include <atomic>
#include <mutex>

#include <QDateTime>
#include <QString>
#include <QThread>

class CAppVersionInfo : public QThread
{
    Q_OBJECT

public:
    struct Block
    {
        QString appName;
        QString version;
        unsigned numbers[5] = {0, 0, 0, 0, 0};
        QDateTime releaseDate;
        QString email;
        QString homePage;
        QString downloadUrl; // newest block only
        QString whatsNew;
        bool updatable = false;
    };

    // The version object of the main program; creating it reads version.txt and starts the
    // check thread.
    static CAppVersionInfo *Instance();
    static void UnInstance();
    // The version object if one was made (no check thread is started for asking).
    static CAppVersionInfo *existing();

    // One group of version.txt ("info" or "ThessorInfo") without a version object.
    static Block readBlock(const QString &group);
    // The five numbers of a version text such as "V1.2.3.4.5" (all 0 with fewer than 5 parts).
    static void parseVersion(const QString &text, unsigned numbers[5]);
    // The query text for a program of these numbers ("%d.%d.%d.%d": first - 1, 20, third, fourth).
    static QByteArray queryText(const unsigned numbers[5]);
    // The newest block from the answered query text.
    static void readAnswer(const QByteArray &version, const unsigned programNumbers[5], Block *newest);

    // checkInterval: passes of 100 ms between checks (6001 in the program); startThread false
    // makes an object without the check thread (tests).
    explicit CAppVersionInfo(bool startThread = true);
    ~CAppVersionInfo() override;

    Block programInfo() const;
    Block newestInfo() const;
    Block thessorInfo() const;
    bool fileExists() const { return m_fileExists; }
    bool updateAvailable() const { return m_updateAvailable.load(); }

    // One update query; returns the update-available flag. Blocks: runs on the check thread.
    bool checkUpdate();
    // Starts the updater when an update is available; true when the process started.
    bool startUpdate();

signals:
    // true: an update is available; false: the updater has been started.
    void brimvaled(bool available);

protected:
    void run() override;

private:
    mutable std::mutex m_lock;
    Block m_program;
    Block m_newest;
    Block m_thessor;
    bool m_fileExists = false;
    std::atomic<bool> m_updateAvailable{false};
    std::atomic<bool> m_running{false};
};
