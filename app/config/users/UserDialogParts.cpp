/*
 * Creates the small widgets of the user dialogs and moves record data into choosers and the
 * authority table. Each widget belongs to its parent, and its object name is set for lookup or
 * styling. For authorities the order matters: listAuthorities makes the rows, then tickHeld sets
 * their ticks from the same identifier array.
 */
#include "UserDialogParts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "UserAuthorityTable.h"

namespace UserDialogParts {

QLabel *label(QWidget *parent, const char *name, const QString &text, int width)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    // At least the given width and as wide as the text needs in the label's own face: the
    // grid gives the column what its longest label asks for.
    l->setMinimumWidth(width);
    l->setFixedHeight(25);
    return l;
}

QLineEdit *field(QWidget *parent, const char *name, int maxLength, int width, bool secret)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    // The limit counts UTF-16 units, whereas a record field keeps 31 bytes of UTF-8, so 31
    // two-byte characters fit here but not there.
    e->setMaxLength(maxLength);
    e->setFixedSize(width, 25);
    if (secret)
        e->setEchoMode(QLineEdit::Password);
    return e;
}

QCheckBox *checkBox(QWidget *parent, const char *name, const QString &text)
{
    auto *b = new QCheckBox(text, parent);
    b->setObjectName(QLatin1String(name));
    b->setFixedSize(140, 25);
    return b;
}

QComboBox *chooser(QWidget *parent, const char *name, int width)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(QLatin1String(name));
    c->setFixedSize(width, 25);
    return c;
}

void fillGroups(QComboBox *box, const _USER_MANAGE_INFO &r)
{
    box->clear();
    // No group is skipped, so the entry index equals the group's position in the record.
    for (int i = 0; i < UserRules::groupCount(r); ++i) {
        const QString name = UserRules::text(r.groups[i].name);
        box->addItem(name, name);
    }
    box->setCurrentIndex(box->count() > 0 ? 0 : -1);
}

void fillUsers(QComboBox *box, const _USER_MANAGE_INFO &r, bool hideDefault, bool byPosition)
{
    box->clear();
    // With "default" hidden at position 1 of three users, entries 0 and 1 stand for positions 0
    // and 2; byPosition keeps the true position as data.
    for (int i : UserRules::listedUsers(r, hideDefault)) {
        const QString name = UserRules::text(r.users[i].name);
        box->addItem(name, byPosition ? QVariant(i) : QVariant(name));
    }
}

void listAuthorities(UserAuthorityTable &table, const AuthorityNameLists &lists, const AuthorityId *ids, int count)
{
    QStringList texts;
    for (int i = 0; i < count; ++i)
        texts << lists.displayText(UserRules::text(ids[i]));
    table.setRows(texts);
}

void tickHeld(UserAuthorityTable &table, const AuthorityId *rows, const AuthorityId *held, int heldCount)
{
    // Every row is set, so a row not held loses its tick; rows needs at least rowCount()
    // identifiers.
    for (int j = 0; j < table.rowCount(); ++j)
        table.setTicked(j, UserRules::holds(held, heldCount, rows[j]));
}

} // namespace UserDialogParts
