/*
 * Builds a dialog of fixed size once, in the constructor: a logo row on top of a grid, a tag and a
 * value label for each entry of a local table filled from the version block, and a close button
 * outside the grid. Object names tie the parts together: the loop gives them to the labels, and
 * valueLabel() finds a label again by its name. The version block is read at construction, so an
 * open dialog does not follow a later change of it.
 */
#include "CAboutDialog.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

#include "core/CAppVersionInfo.h"
#include "widgets/CSkin.h"

CAboutDialog::CAboutDialog(QWidget *parent)
    : CBoxDialog(parent)
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setObjectName(QStringLiteral("BoxDialog_CAboutDialog"));
    setFixedSize(316, 299);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(10);
    // Narrower side margins than the band's 40 and tags that wrap, so that the e-mail and
    // home page addresses fit whole in the fixed width in every language.
    grid->setContentsMargins(20, 40, 20, 20);
    auto *logoRow = new QHBoxLayout();
    logoRow->setObjectName(QStringLiteral("horizontalLayout"));
    logoRow->setSpacing(6);
    logoRow->addStretch();
    auto *logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("labelLogo"));
    logo->setMinimumHeight(80);
    logo->setAlignment(Qt::AlignCenter);
    logo->setPixmap(QPixmap(CSkin::picture(QStringLiteral("/icons/lunvik.png"))));
    logoRow->addWidget(logo);
    logoRow->addStretch();
    grid->addLayout(logoRow, 0, 0, 1, 2);

    const CAppVersionInfo::Block info = CAppVersionInfo::readBlock(QStringLiteral("info"));
    const QString homePage = info.homePage.toHtmlEscaped();
    // The link in the skin's text colour (underlined, as a link is): the style's own link blue
    // does not read on the dark skin's dialog ground.
    QColor linkColor(Qt::black);
    CSkin::parseColor(CSkin::names().value(QStringLiteral("#StaticText")), linkColor);
    // The name row stays visible even with an empty value; the others hide when theirs is empty.
    // So an invalid release date becomes an empty string, and the home page is tested before its
    // link is built, since markup around an empty address would count as a value. One arg() call
    // fills both places, so a %2F in the address is not taken for the colour's place.
    const struct
    {
        const char *tagName;
        QString tag;
        const char *valueName;
        QString value;
        bool always;
    } rows[] = {
        {"label", tr("Name:"), "labelName", info.appName, true},
        {"labelVersionTag", tr("Version:"), "labelVersion", info.version, false},
        {"labelReleaseDateTag", tr("Release Date:"), "labelReleaseDate",
         info.releaseDate.isValid() ? info.releaseDate.toString(QStringLiteral("yyyyMMdd")) : QString(), false},
        {"labelEmailTag", tr("Email:"), "labelEmail", info.email, false},
        {"labelHomePageTag", tr("HomePage:"), "labelHomePage",
         info.homePage.isEmpty()
             ? QString()
             : QStringLiteral("<a href=\"%1\" style=\"color: %2\">%1</a>").arg(homePage, linkColor.name()),
         false},
    };
    int row = 1;
    for (const auto &r : rows) {
        auto *tag = new QLabel(r.tag, this);
        tag->setObjectName(QLatin1String(r.tagName));
        auto *value = new QLabel(this);
        value->setObjectName(QLatin1String(r.valueName));
        value->setAlignment(Qt::AlignCenter);
        value->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        // Only the home page link is rich text (its address escaped); the rest is plain.
        value->setTextFormat(qstrcmp(r.valueName, "labelHomePage") == 0 ? Qt::RichText : Qt::PlainText);
        value->setText(r.value);
        // Measured after format and text are set, since the hint depends on both; the value then
        // stays whole and the tag wraps.
        value->setMinimumWidth(value->sizeHint().width());
        tag->setWordWrap(true);
        grid->addWidget(tag, row, 0);
        grid->addWidget(value, row, 1);
        const bool shown = r.always || !r.value.isEmpty();
        tag->setVisible(shown);
        value->setVisible(shown);
        ++row;
    }
    // Both lookups rely on the names given in the loop above, so a name changed in the table must
    // change here too.
    valueLabel("labelEmail")->setTextInteractionFlags(Qt::TextSelectableByMouse);
    valueLabel("labelHomePage")->setOpenExternalLinks(true);
    setWindowTitle(QCoreApplication::applicationName());

    m_close = new QToolButton(this);
    m_close->setObjectName(QStringLiteral("SysClose"));
    m_close->setFixedSize(20, 20);
    m_close->setIcon(QIcon(CSkin::picture(QStringLiteral("/buttons/sys_cls.png"))));
    m_close->setToolTip(tr("Close"));
    // The button is in no layout and is placed from the width fixed above: 316 - 25 gives x 291, 5
    // pixels off the right edge.
    m_close->move(width() - 25, (titleHeight() - 20) / 2);
    connect(m_close, &QToolButton::clicked, this, &CAboutDialog::onBtnClose);
}

QLabel *CAboutDialog::valueLabel(const char *name) const
{
    return findChild<QLabel *>(QLatin1String(name));
}

void CAboutDialog::onBtnClose()
{
    close();
}
