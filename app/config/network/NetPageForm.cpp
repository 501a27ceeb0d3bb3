/*
 * Builds the widgets of a network page and places them in one grid. Each builder creates its
 * widget as a child of the page, which therefore owns and deletes it, sets the object name and
 * returns the pointer for the page to wire up. The form keeps only plain pointers to the page and
 * its grid, so it must not be used after the page is gone.
 */
#include "NetPageForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "widgets/CMyIpAddrEdit.h"

// Creating the grid with the page as parent installs it as the page's layout, so the page must not
// have another layout yet.
NetPageForm::NetPageForm(QWidget *page, int verticalSpacing)
    : m_page(page)
    , m_grid(new QGridLayout(page))
{
    m_grid->setSpacing(6);
    // This must follow setSpacing(), which sets both directions and would overwrite the vertical
    // value.
    m_grid->setVerticalSpacing(verticalSpacing);
    m_grid->setContentsMargins(40, 40, 9, 9);
}

QLabel *NetPageForm::label(const char *name, const QString &text, int row, int column, int columnSpan)
{
    auto *l = new QLabel(text, m_page);
    l->setObjectName(QLatin1String(name));
    m_grid->addWidget(l, row, column, 1, columnSpan);
    return l;
}

QLineEdit *NetPageForm::lineEdit(const char *name, int row, int column, int maxWidth, int maxLength)
{
    auto *e = new QLineEdit(m_page);
    e->setObjectName(QLatin1String(name));
    // The zero values are kept from Qt, which would take them literally: a width of 0 hides the
    // editor and a length of 0 lets no text in.
    if (maxWidth > 0)
        e->setMaximumWidth(maxWidth);
    if (maxLength > 0)
        e->setMaxLength(maxLength);
    m_grid->addWidget(e, row, column);
    return e;
}

QLineEdit *NetPageForm::passwordEdit(const char *name, int row, int column, int maxWidth, int maxLength)
{
    QLineEdit *e = lineEdit(name, row, column, maxWidth, maxLength);
    e->setEchoMode(QLineEdit::Password);
    return e;
}

QCheckBox *NetPageForm::checkBox(const char *name, const QString &text, int row, int column, int columnSpan)
{
    auto *b = new QCheckBox(text, m_page);
    b->setObjectName(QLatin1String(name));
    m_grid->addWidget(b, row, column, 1, columnSpan);
    return b;
}

QComboBox *NetPageForm::comboBox(const char *name, int row, int column, int maxWidth)
{
    auto *c = new QComboBox(m_page);
    c->setObjectName(QLatin1String(name));
    if (maxWidth > 0)
        c->setMaximumWidth(maxWidth);
    m_grid->addWidget(c, row, column);
    return c;
}

CMyIpAddrEdit *NetPageForm::addressEdit(const char *name, int row, int column)
{
    auto *e = new CMyIpAddrEdit(m_page);
    e->setObjectName(QLatin1String(name));
    // Equal minimum and maximum widths fix the editor at 150 pixels; only its height can grow.
    e->setMinimumSize(150, 24);
    e->setMaximumWidth(150);
    m_grid->addWidget(e, row, column);
    return e;
}

QLineEdit *NetPageForm::row(const char *labelName, const QString &text, const char *editName, int row, int maxLength)
{
    // The label's pointer is dropped here; a caller that needs it has to find it by its object
    // name.
    label(labelName, text, row, 0);
    return lineEdit(editName, row, 1, 150, maxLength);
}

void NetPageForm::spacers(int horizontalRow, int horizontalColumn, int verticalRow, int verticalColumn)
{
    // The first spacer takes up spare width and the second spare height, so their cells belong to
    // the right of and below the widgets. The grid owns both.
    m_grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), horizontalRow,
                    horizontalColumn);
    m_grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), verticalRow, verticalColumn);
}

void NetPageForm::setEnabled(std::initializer_list<QWidget *> widgets, bool enabled)
{
    // The pointers are used unchecked, so the widgets must exist before this is called.
    for (QWidget *w : widgets)
        w->setEnabled(enabled);
}
