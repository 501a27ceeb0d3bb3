#pragma once
// Small checks and answers the scenarios of the operator's day share (both scenario files).

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLatin1String>
#include <QString>
#include <QtTest>

#include "core/CGlobalLogic.h"
#include "widgets/CMessageBox.h"

namespace DayRunChecks {
inline constexpr int kOnlineMs = 60000;

// Every question of these scenarios is answered "Yes" (the close question).
inline void pressYes(CMessageBox *box)
{
    for (QAbstractButton *b : box->buttons())
        if (b->text() == QCoreApplication::translate("CLunvikMainWidget", "Yes") || b->text() == QLatin1String("Yes")) {
            QTest::mouseClick(b, Qt::LeftButton);
            return;
        }
}

inline QString userIni()
{
    return CGlobalLogic::Instance()->loginedUserFolder() + QStringLiteral("/config.ini");
}

inline bool deviceOnline(long id)
{
    Zabrel_DeviceInfo info;
    Zabrel_DeviceInfo::init(&info);
    return CGlobalLogic::Instance()->getDeviceInfo(id, &info) == 1 && info.LoginID > 0;
}

inline int playingWindows(int first, int count)
{
    int playing = 0;
    for (int w = first; w < first + count; ++w)
        if (CGlobalLogic::Instance()->isWindowPlaying(w) > 0)
            ++playing;
    return playing;
}
} // namespace DayRunChecks
