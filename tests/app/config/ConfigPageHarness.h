#pragma once
// The one harness of the device configuration pages: a logged-in emulated device bound in the
// real configuration frame. A page test seeds a record in the emulator, opens the page through
// the frame, checks what it shows, edits, applies, and compares the emulator's record with the
// seed: only the offsets of the edited fields may differ.

#include <QSignalSpy>
#include <QtTest>
#include <set>

#include "DeviceTestKit.h"
#include "QueuedSignalSpy.h"
#include "config/frame/CConfigPageBase.h"
#include "config/frame/CDeviceConfigPanel.h"
#include "config/frame/CDeviceConfigWidget.h"
#include "config/frame/CurrentConfigTarget.h"
#include "shell/CFuncWidgetManager.h"
#include "shell/CMessageBox.h"

struct ConfigPageHarness
{
    DeviceTestKit kit;
    CDeviceConfigWidget *frame = nullptr;
    long device = 0;

    // emulated: devices the emulator serves (the first one is bound; the others can be found).
    bool start(int emulated = 1)
    {
        if (!kit.start(1, 2, {}, emulated))
            return false;
        device = kit.addEmulated(0, QStringLiteral("cfg"));
        if (device <= 0)
            return false;
        if (!QTest::qWaitFor([&] { return online(); }, 60000))
            return false;
        frame = qobject_cast<CDeviceConfigWidget *>(CFuncWidgetManager::Instance()->createWidget(13));
        if (!frame)
            return false;
        frame->resize(1000, 700);
        frame->show();
        emit frame->bindDeviceChannel(device, -1);
        return QTest::qWaitFor([&] { return frame->panel()->isEnabled(); }, 30000);
    }

    bool online() const
    {
        Zabrel_DeviceInfo info;
        Zabrel_DeviceInfo::init(&info);
        return kit.logic()->getDeviceInfo(device, &info) > 0 && info.LoginStatus >= 1;
    }

    // The emulator's record of a command for the bound channel, read through the library;
    // flag: the get's selector (the alarm inputs are read only with one of 0 or above).
    QByteArray read(int command, int length, int flag = -1)
    {
        QByteArray buffer(length, '\0');
        QueuedSignalSpy spy(kit.logic(), &CGlobalLogic::deviceConfigUpdated); // emitted on a library thread
        kit.logic()->getDeviceConfig(device, frame->channel(), command, buffer.data(), length, flag);
        const bool answered = QTest::qWaitFor([&] {
            for (const QList<QVariant> &a : spy)
                if (a.at(3).value<const char *>() == buffer.constData())
                    return true;
            return false;
        }, 30000);
        return answered ? buffer : QByteArray();
    }

    // Stores a record in the emulator as the device's own.
    bool seed(int command, const QByteArray &record)
    {
        QueuedSignalSpy spy(kit.logic(), &CGlobalLogic::deviceConfigSaved);
        kit.logic()->setDeviceConfig(device, frame->channel(), command, record.constData(), int(record.size()));
        return QTest::qWaitFor([&] {
            for (const QList<QVariant> &a : spy)
                if (a.at(2).toInt() == command)
                    return a.at(3).toInt() > 0;
            return false;
        }, 30000);
    }

    // Stores a record in the emulator directly, for records the library only reads; raw is the
    // device command of the record (platform/obrin/include/ObrinRecords.h).
    bool seedRaw(int raw, int channel, const QByteArray &record)
    {
        const QString answer = kit.emu.command(QStringLiteral("record 0 %1 %2 %3").arg(raw).arg(channel).arg(QString::fromLatin1(record.toHex())));
        if (!answer.startsWith(QLatin1String("ok")))
            qWarning("emulator: %s", qPrintable(answer));
        return answer.startsWith(QLatin1String("ok"));
    }

    // Shows the page of a function and waits until its record has arrived.
    template <class Page> Page *open(int functionId)
    {
        frame->onReturnMainPanel();
        frame->onFunctionSelected(functionId);
        auto *page = qobject_cast<Page *>(frame->page(functionId));
        if (!page || frame->currentPage() != page)
            return nullptr;
        return QTest::qWaitFor([&] { return page->isEnabled(); }, 30000) ? page : nullptr;
    }

    // Waits until the frame has had the result of every save it sent.
    bool settled()
    {
        return QTest::qWaitFor([&] { return frame->pendingRequests() == 0; }, 30000);
    }

    static std::set<int> changedOffsets(const QByteArray &a, const QByteArray &b)
    {
        std::set<int> offsets;
        for (int i = 0; i < std::max(a.size(), b.size()); ++i)
            if (i >= a.size() || i >= b.size() || a[i] != b[i])
                offsets.insert(i);
        return offsets;
    }

    // True when a and b differ only inside the given fields (offset, size), and in each of them.
    static bool changedOnlyIn(const QByteArray &a, const QByteArray &b, const QList<QPair<int, int>> &fields)
    {
        const std::set<int> changed = changedOffsets(a, b);
        for (int o : changed) {
            const bool inside = std::any_of(fields.begin(), fields.end(),
                                            [o](const QPair<int, int> &f) { return o >= f.first && o < f.first + f.second; });
            if (!inside) {
                qWarning("byte %d changed outside the edited fields", o);
                return false;
            }
        }
        for (const QPair<int, int> &f : fields) {
            if (changed.lower_bound(f.first) == changed.lower_bound(f.first + f.second)) {
                qWarning("field at %d did not change", f.first);
                return false;
            }
        }
        return true;
    }

    // Makes every prompt press its first button (or leave with the last when first is false).
    static void answerPrompts(bool first)
    {
        static bool s_first;
        s_first = first;
        CMessageBox::setPromptHook([](CMessageBox *box) {
            const QList<QAbstractButton *> buttons = box->buttons();
            if (!buttons.isEmpty())
                (s_first ? buttons.first() : buttons.last())->click();
        });
    }
};
