#include "CThessorVersionWidget.h"

#include <QGridLayout>
#include <QLabel>

#include "core/CAppVersionInfo.h"
#include "playback/ThessorChannelRules.h"

CThessorVersionWidget::CThessorVersionWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("CThessorVersionWidget"));
    resize(603, 472);
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    auto pair = [this, grid](int row, const char *leftName, const QString &left, const char *rightName,
                             const QString &right) {
        auto *l = new QLabel(left, this);
        l->setObjectName(QLatin1String(leftName));
        auto *r = new QLabel(right, this);
        r->setObjectName(QLatin1String(rightName));
        grid->addWidget(l, row, 0);
        grid->addWidget(r, row, 1);
        return r;
    };
    m_name = pair(0, "labelName", tr("Name"), "labelName2", tr("Thessor"));
    m_channels = pair(1, "labelMaxSupportChannels", tr("Max Support Channels"), "labelMaxSupportChannels2", tr("36"));
    m_version = pair(2, "labelVersion", tr("Version"), "labelVersion2", QString());
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 2, 2);
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 3, 0);

    // The values the version object read at its start; without one (a page shown on its own)
    // the file as it is now.
    const CAppVersionInfo *version = CAppVersionInfo::existing();
    const CAppVersionInfo::Block info = version ? version->thessorInfo()
                                                : CAppVersionInfo::readBlock(QStringLiteral("ThessorInfo"));
    m_name->setText(info.appName);
    m_channels->setText(QStringLiteral("%1").arg(ThessorChannelRules::kMaxChannels));
    m_version->setText(info.version);
}

QString CThessorVersionWidget::nameText() const
{
    return m_name->text();
}
QString CThessorVersionWidget::channelsText() const
{
    return m_channels->text();
}
QString CThessorVersionWidget::versionText() const
{
    return m_version->text();
}
