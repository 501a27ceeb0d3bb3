#include "CStartupSplash.h"

#include <QCoreApplication>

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

void CStartupSplash::finishAfterHold(QWidget *window, bool loading)
{
    m_window = window;
    connect(&m_hold, &QTimer::timeout, this, &CStartupSplash::finishOnWindow);
    m_hold.start();
    if (!loading)
        loadingEnded();
}

void CStartupSplash::loadingEnded()
{
    if (m_hold.isActive())
        QTimer::singleShot(0, this, &CStartupSplash::finishOnWindow);
}

void CStartupSplash::finishOnWindow()
{
    // Once: finishing waits for the window to be on the screen, and the other way of going may
    // come up meanwhile.
    if (m_finishing)
        return;
    m_finishing = true;
    m_hold.stop();
    finish(m_window);
    deleteLater();
}
