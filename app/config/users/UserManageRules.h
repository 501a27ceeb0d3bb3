#pragma once
// The rules of the device users page and its dialogs, free of widgets: the texts of the
// records' fields, the name check, which users a list offers, the authority lists and their
// display texts, the texts of the device's results, and how a deleted group leaves a copy of
// the record.

#include <QList>
#include <QString>
#include <QStringList>

#include "UserManageRecords.h"

// The authority identifiers the program knows (keys) and their display texts (names), entry
// by entry; an identifier not among the keys is shown as it stands.
struct AuthorityNameLists
{
    QStringList keys;
    QStringList names;

    // The program's own lists, names translated in the context "CUserManagerConfig".
    static AuthorityNameLists standard();
    int indexOf(const QString &identifier) const { return keys.indexOf(identifier); }
    QString displayText(const QString &identifier) const;
};

namespace UserRules {

// A text field: up to its first zero byte or its end.
QString text(const char (&field)[kUserTextRoom]);
// Writes a text cut to 31 bytes on a character boundary, the rest of the field zero.
void setText(char (&field)[kUserTextRoom], const QString &value);

// A user or group name as typed: refused when its trimmed form is empty, begins with "&" or
// holds any of . [ ] % " \ anywhere.
bool nameAccepted(const QString &typed);

// The counts of a record, bounded by its arrays (a device could report more).
int authorityCount(const _USER_MANAGE_INFO &r);
int groupCount(const _USER_MANAGE_INFO &r);
int userCount(const _USER_MANAGE_INFO &r);
int authorityCount(const _USER_GROUP_INFO &g);
int authorityCount(const _USER_INFO &u);

// The record positions of the users a list offers: all of them, except the user named exactly
// "default" while hideDefault is set (a channel of the device is bound).
QList<int> listedUsers(const _USER_MANAGE_INFO &r, bool hideDefault);
// The first user of that name, or -1.
int findUser(const _USER_MANAGE_INFO &r, const QString &name);

// True when the identifier is among the first count entries of a list.
bool holds(const AuthorityId *list, int count, const char *identifier);
// Copies the identifiers of the chosen rows from a source list into an authority list; the
// number copied.
int32_t copyAuthorities(AuthorityId *out, const AuthorityId *source, int sourceCount, const QList<int> &rows);

// The toast for a device's result of a user operation; success and failed are the texts of the
// first and last rows, in the dialog's own translation context.
QString resultText(const char *context, int result, const char *success, const char *failed);

// A group deleted on the device leaves a dialog's copy: every slot after the position moves up
// one place and the last slot is emptied.
void removeGroup(_USER_MANAGE_INFO &r, int position);

} // namespace UserRules
