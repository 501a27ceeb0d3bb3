#include "CStartupSplash.h"

#include <QCoreApplication>
#include <QPointer>

#include "widgets/CSkin.h"

CStartupSplash::CStartupSplash(const QPixmap &picture)
    : QSplashScreen(picture)
{
    setObjectName(QStringLiteral("StartupSplash"));
    m_hold.setSingleShot(true);
    m_hold.setInterval(kHoldMs);
}

CStartupSplash *CStartupSplash::open(const QString &picturePath, const QString &message)
{
    const QPixmap picture(picturePath);
    if (picture.isNull())
        return nullptr;
    auto *splash = new CStartupSplash(picture);
    splash->show();
    splash->showMessage(message, Qt::AlignLeft | Qt::AlignBottom, Qt::white);
    QCoreApplication::processEvents();
    return splash;
}

CStartupSplash *CStartupSplash::openLoading()
{
    return open(CSkin::picture(QStringLiteral("/logos/logo.png")), tr("Loading"));
}

CStartupSplash *CStartupSplash::openLogout()
{
    return open(CSkin::picture(QStringLiteral("/logos/logoout.png")), tr("Logouting"));
}

void CStartupSplash::finishAfterHold(QWidget *window)
{
    QPointer<QWidget> target(window);
    connect(&m_hold, &QTimer::timeout, this, [this, target] {
        finish(target);
        deleteLater();
    });
    m_hold.start();
}
