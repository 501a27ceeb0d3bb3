#pragma once
// The widgets the device user dialogs build alike: labels at least of a width and as wide as
// their text, fields and choosers of fixed size,
// the group chooser filled from a record, and an authority table listing identifiers.

#include <QString>

#include "UserManageRules.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;
class UserAuthorityTable;

namespace UserDialogParts {

QLabel *label(QWidget *parent, const char *name, const QString &text, int width = 120);
// A field of at most maxLength characters; a secret one shows its text masked.
QLineEdit *field(QWidget *parent, const char *name, int maxLength, int width, bool secret = false);
QCheckBox *checkBox(QWidget *parent, const char *name, const QString &text);
QComboBox *chooser(QWidget *parent, const char *name, int width);

// One entry per group of the record, text and item data the group's name; the first current.
void fillGroups(QComboBox *box, const _USER_MANAGE_INFO &r);
// One entry per listed user, the user's name as text and data (or the record position as data
// when byPosition).
void fillUsers(QComboBox *box, const _USER_MANAGE_INFO &r, bool hideDefault, bool byPosition);
// One unticked row per identifier, shown by its display text.
void listAuthorities(UserAuthorityTable &table, const AuthorityNameLists &lists, const AuthorityId *ids, int count);
// Ticks each row whose identifier is among the first count of a list.
void tickHeld(UserAuthorityTable &table, const AuthorityId *rows, const AuthorityId *held, int heldCount);

} // namespace UserDialogParts
