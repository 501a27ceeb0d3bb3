#include "CUserInfoManager.h"

#include <cstring>

#include <QDebug>
#include <QDir>
#include <QMutexLocker>

#include "CInstallSettings.h"
#include "KovalinLog.h"
#include "OwnerOnly.h"
#include "ProgramFolder.h"
#include "StoreEvents.h"
#include "StorePasswords.h"
#include "StoreText.h"

QMutex CUserInfoManager::s_instanceLock;
CUserInfoManager *CUserInfoManager::s_instance = nullptr;

namespace {
constexpr uint32_t kAdministratorType = 0;
constexpr uint32_t kAdministratorRights = 65535;
// A rights word keeps only the rights of the table: "every right" given as all 32 bits is
// stored as the table's rights, so that the row reads back as sound.
uint32_t tableRights(uint32_t right)
{
    return right & kAdministratorRights;
}
} // namespace

CUserInfoManager *CUserInfoManager::instance()
{
    DeferredStoreEvents events; // an open failure is reported after the lock is released
    QMutexLocker lock(&s_instanceLock);
    if (!s_instance) {
        const QString folder = programFolder() + QStringLiteral("/data/users");
        makeOwnerOnlyFolder(folder);
        s_instance = new CUserInfoManager(QDir(folder).absolutePath());
    }
    return s_instance;
}

void CUserInfoManager::UnInstance()
{
    QMutexLocker lock(&s_instanceLock);
    delete s_instance;
    s_instance = nullptr;
}

namespace {
const QString kUsersTableSql = QStringLiteral("CREATE TABLE Users (ID INTEGER PRIMARY KEY AUTOINCREMENT, "
                                              "Name VARCHAR(64) NOT NULL UNIQUE, Password VARCHAR(64), "
                                              "Type INTEGER NOT NULL, Right INTEGER NOT NULL)");
} // namespace

CUserInfoManager::CUserInfoManager(const QString &folder)
    : CSqliteStore(QStringLiteral("users"))
{
    if (openDatabase(QStringLiteral("%1/users.db").arg(folder), nullptr, {kUsersTableSql}))
        createTables();
}

CUserInfoManager::~CUserInfoManager()
{
    QMutexLocker lock(&m_lock);
    m_users.clear();
}

void CUserInfoManager::createTables()
{
    if (!createTable(kUsersTableSql))
        return; // the table exists: an existing file keeps its users
    const SqlResult admins = run(QStringLiteral("SELECT ID FROM Users WHERE Type = ?"), {kAdministratorType});
    if (!admins.ok || !admins.rows.isEmpty())
        return;
    const QString stored = cipherText(CInstallSettings::instance().adminPassword().toUtf8().constData());
    if (stored.isEmpty()) {
        qCWarning(lcKvStore) << "users: the installation has no usable password key; no administrator created";
        return;
    }
    run(QStringLiteral("INSERT INTO Users (Name, Password, Type, Right) VALUES (?, ?, ?, ?)"),
        {QStringLiteral("admin"), stored, kAdministratorType, kAdministratorRights});
}

QString CUserInfoManager::cipherText(const char *clearPassword)
{
    return encipherUserPassword(QByteArray(clearPassword));
}

Zabrel_UserInfo CUserInfoManager::makeRecord(uint32_t id, const QByteArray &name, const QByteArray &clearPassword,
                                             uint32_t type, uint32_t right)
{
    Zabrel_UserInfo user;
    std::memset(&user, 0, sizeof user);
    user.ID = id;
    storeTextToField(user.Name, sizeof user.Name, name);
    storeTextToField(user.Password, sizeof user.Password, clearPassword);
    user.AccountType = 0;
    user.Type = type;
    user.Right = right;
    return user;
}

bool CUserInfoManager::readAllUsers()
{
    const SqlResult r = run(QStringLiteral("SELECT ID, Name, Password, Type, Right FROM Users"));
    if (!r.ok)
        return false;
    QStringList unsaid; // the damaged rows nobody was told of yet, said once
    QMutexLocker lock(&m_lock);
    m_users.clear();
    m_damaged.clear();
    for (const QVariantList &row : r.rows) {
        const uint32_t id = row.at(0).toUInt();
        // A password that is missing, not a text, empty (even the empty password has a cipher
        // text) or does not decipher is no password at all (never the empty one), and a rights
        // word outside the rights table is no rights word: such a row is listed but refuses its
        // log-in, with no rights and no password.
        QByteArray password;
        bool rightOk = false;
        const qlonglong right = row.at(4).toLongLong(&rightOk);
        const QVariant &stored = row.at(2);
        const bool sound = stored.typeId() == QMetaType::QString && !stored.toString().isEmpty()
                           && decipherUserPassword(stored.toString(), &password) && rightOk && right >= 0
                           && right <= kAdministratorRights;
        if (!sound) {
            m_damaged.insert(id);
            password.clear();
            if (m_damageSaid.insert(id).second)
                unsaid.append(row.at(1).toString());
        }
        m_users[id] = makeRecord(id, row.at(1).toString().toUtf8(), password, row.at(3).toUInt(),
                                 sound ? uint32_t(right) : 0);
    }
    m_read = true;
    const bool sayEmpty = m_users.empty() && !m_emptySaid;
    m_emptySaid = m_users.empty();
    lock.unlock();
    raiseRowsDamaged(databasePath(), unsaid);
    if (sayEmpty)
        raiseStoreEmpty(databasePath());
    return true;
}

bool CUserInfoManager::holdsNoUser() const
{
    QMutexLocker lock(&m_lock);
    return m_read && m_users.empty();
}

int32_t CUserInfoManager::insertUser(const Zabrel_UserInfo &user)
{
    const QByteArray name = fieldText(user.Name, sizeof user.Name);
    const QString stored = cipherText(fieldText(user.Password, sizeof user.Password).constData());
    if (stored.isEmpty())
        return 0; // never store a password that could not be read back
    const SqlResult r = run(QStringLiteral("INSERT INTO Users (Name, Password, Type, Right) VALUES (?, ?, ?, ?)"),
                            {QString::fromUtf8(name), stored, user.Type, tableRights(user.Right)});
    if (!r.ok || !r.lastInsertId.isValid())
        return 0;
    const uint32_t id = r.lastInsertId.toUInt();
    QMutexLocker lock(&m_lock);
    m_users[id] = makeRecord(id, name, fieldText(user.Password, sizeof user.Password), user.Type,
                             tableRights(user.Right));
    return static_cast<int32_t>(id);
}

int32_t CUserInfoManager::updateUser(uint32_t id, const Zabrel_UserInfo &user)
{
    const QByteArray name = fieldText(user.Name, sizeof user.Name);
    {
        // The name is checked here rather than recognised in the driver's message text.
        QMutexLocker lock(&m_lock);
        for (const auto &entry : m_users) {
            if (entry.first != id && fieldText(entry.second.Name, sizeof entry.second.Name) == name)
                return -2;
        }
    }
    const QByteArray password = fieldText(user.Password, sizeof user.Password);
    const QString stored = cipherText(password.constData());
    if (stored.isEmpty())
        return -1;
    const SqlResult r = run(QStringLiteral("UPDATE Users SET Name = ?, Password = ?, Right = ? WHERE ID = ?"),
                            {QString::fromUtf8(name), stored, tableRights(user.Right), id});
    if (!r.ok)
        return r.isConstraintViolation() ? -2 : -1;
    QMutexLocker lock(&m_lock);
    auto it = m_users.find(id);
    m_damaged.erase(id); // the row now holds a sound password and rights word
    m_damageSaid.erase(id);
    if (it != m_users.end()) {
        storeTextToField(it->second.Name, sizeof it->second.Name, name);
        storeTextToField(it->second.Password, sizeof it->second.Password, password);
        it->second.Right = tableRights(user.Right);
    }
    return 1;
}

bool CUserInfoManager::deleteUser(const QByteArray &name)
{
    const SqlResult r = run(QStringLiteral("DELETE FROM Users WHERE Name = ?"), {QString::fromUtf8(name)});
    if (!r.ok)
        return false;
    QMutexLocker lock(&m_lock);
    for (auto it = m_users.begin(); it != m_users.end(); ++it) {
        if (fieldText(it->second.Name, sizeof it->second.Name) == name) {
            m_users.erase(it);
            break;
        }
    }
    return true;
}

std::optional<Zabrel_UserInfo> CUserInfoManager::findUser(const QByteArray &name) const
{
    QMutexLocker lock(&m_lock);
    for (const auto &entry : m_users) {
        if (fieldText(entry.second.Name, sizeof entry.second.Name) == name)
            return entry.second;
    }
    return std::nullopt;
}

bool CUserInfoManager::isDamaged(uint32_t id) const
{
    QMutexLocker lock(&m_lock);
    return m_damaged.count(id) != 0;
}

std::optional<Zabrel_UserInfo> CUserInfoManager::firstUser()
{
    QMutexLocker lock(&m_lock);
    m_cursor.reset();
    if (m_users.empty())
        return std::nullopt;
    m_cursor = m_users.begin()->first;
    return m_users.begin()->second;
}

std::optional<Zabrel_UserInfo> CUserInfoManager::nextUser()
{
    QMutexLocker lock(&m_lock);
    if (!m_cursor)
        return std::nullopt;
    auto it = m_users.upper_bound(*m_cursor);
    if (it == m_users.end())
        return std::nullopt;
    m_cursor = it->first;
    return it->second;
}

int CUserInfoManager::userCount() const
{
    QMutexLocker lock(&m_lock);
    return static_cast<int>(m_users.size());
}
