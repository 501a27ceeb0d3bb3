#pragma once
// The client's own user accounts, kept in users.db under "data/users" of the program folder and
// shared by every user of the installation. Passwords are enciphered in the file and held in
// clear text in memory; every record handed out is a copy taken under the store's lock.

#include <cstdint>
#include <map>
#include <optional>
#include <set>

#include <QByteArray>
#include <QMutex>
#include <mutex>

#include "CSqliteStore.h"
#include "zabrel_records.h"

class CUserInfoManager : public CSqliteStore
{
    Q_OBJECT
public:
    // The store of the program folder's "data/users", created on first use.
    static CUserInfoManager *instance();
    static void UnInstance();

    // A store on `folder` + "/users.db" (the folder must exist); for instance() and tests.
    explicit CUserInfoManager(const QString &folder);
    ~CUserInfoManager() override;

    // Replaces the in-memory table by every row of Users; false (table kept) when the query fails.
    bool readAllUsers();

    // Inserts a user (Name, Password, Type, Right); the new ID, or 0 on failure (name taken
    // included). The caller's record is not changed.
    int32_t insertUser(const Zabrel_UserInfo &user);

    // Name, password and rights of user `id`: 1 done, -2 the new name belongs to another user,
    // -1 any other failure. Type is never changed.
    int32_t updateUser(uint32_t id, const Zabrel_UserInfo &user);

    // Removes the users of that name; false when the statement failed.
    bool deleteUser(const QByteArray &name);

    // A copy of the user with exactly that name (byte for byte).
    std::optional<Zabrel_UserInfo> findUser(const QByteArray &name) const;

    // Walk in ascending ID; records removed or added meanwhile neither break nor repeat it.
    std::optional<Zabrel_UserInfo> firstUser();
    std::optional<Zabrel_UserInfo> nextUser();

    int userCount() const;

    // Whether the row of user `id` is damaged (a NULL or undecipherable password, a rights word
    // outside the rights table): its log-in is refused.
    bool isDamaged(uint32_t id) const;
    // Whether the file was read and holds no user at all (every user removed before a log-in,
    // an emptied file): nobody can log in, and the built-in administrator is not made again.
    bool holdsNoUser() const;

private:
    void createTables();
    static Zabrel_UserInfo makeRecord(uint32_t id, const QByteArray &name, const QByteArray &clearPassword,
                                      uint32_t type, uint32_t right);
    static QString cipherText(const char *clearPassword);

    mutable std::recursive_mutex m_lock;
    std::map<uint32_t, Zabrel_UserInfo> m_users;
    std::set<uint32_t> m_damaged;
    std::set<uint32_t> m_damageSaid; // damaged rows the client was told of
    bool m_read = false;
    bool m_emptySaid = false;
    std::optional<uint32_t> m_cursor;

    static QMutex s_instanceLock;
    static CUserInfoManager *s_instance;
};
