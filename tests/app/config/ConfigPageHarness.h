#pragma once
// The one harness of the device configuration pages: a logged-in emulated device bound in the
// real configuration frame. A page test seeds a record in the emulator, opens the page through
// the frame, checks what it shows, edits, applies, and compares the emulator's record with the
// seed: only the offsets of the edited fields may differ.

#include <QAbstractButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTabWidget>
#include <QtTest>
#include <set>

#include "DeviceTestKit.h"
#include "QueuedSignalSpy.h"
#include "config/CDeviceConfigPanel.h"
#include "config/CDeviceConfigWidget.h"
#include "pagekit/CConfigPageBase.h"
#include "pagekit/CurrentConfigTarget.h"
#include "shell/CFuncWidgetManager.h"
#include "widgets/CMessageBox.h"

// How long a page may take to show its record and to settle. Under ThreadSanitizer the GUI
// thread paints many times slower (the video overlay page's picture took 16 to 38 s in a
// checked run): the waits stretch there, and only there.
#if defined(__SANITIZE_THREAD__)
constexpr int kPageWaitMs = 120000;
#else
constexpr int kPageWaitMs = 30000;
#endif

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
    QByteArray read(int command, int length, int flag = -1) { return readOf(device, command, length, flag); }
    // The same of another device (for its channel the frame has bound).
    QByteArray readOf(long of, int command, int length, int flag = -1)
    {
        QByteArray buffer(length, '\0');
        QueuedSignalSpy spy(kit.logic(), &CGlobalLogic::deviceConfigUpdated); // emitted on a library thread
        kit.logic()->getDeviceConfig(of, frame->channel(), command, buffer.data(), length, flag);
        const bool answered = QTest::qWaitFor(
            [&] {
                for (const QList<QVariant> &a : spy)
                    if (a.at(3).value<const char *>() == buffer.constData())
                        return true;
                return false;
            },
            30000);
        return answered ? buffer : QByteArray();
    }

    // Stores a record in the emulator as the device's own.
    bool seed(int command, const QByteArray &record)
    {
        QueuedSignalSpy spy(kit.logic(), &CGlobalLogic::deviceConfigSaved);
        kit.logic()->setDeviceConfig(device, frame->channel(), command, record.constData(), int(record.size()));
        return QTest::qWaitFor(
            [&] {
                for (const QList<QVariant> &a : spy)
                    if (a.at(2).toInt() == command)
                        return a.at(3).toInt() > 0;
                return false;
            },
            30000);
    }

    // Stores a record in the emulator directly, for records the library only reads; raw is the
    // device command of the record (platform/obrin/include/ObrinRecords.h).
    bool seedRaw(int raw, int channel, const QByteArray &record)
    {
        const QString answer = kit.emu.command(
            QStringLiteral("record 0 %1 %2 %3").arg(raw).arg(channel).arg(QString::fromLatin1(record.toHex())));
        if (!answer.startsWith(QLatin1String("ok")))
            qWarning("emulator: %s", qPrintable(answer));
        return answer.startsWith(QLatin1String("ok"));
    }

    // Shows the page of a function and waits until its record has arrived.
    template <class Page> Page *open(int functionId)
    {
        frame->onReturnMainPanel();
        frame->onFunctionSelected(functionId);
        auto *page = qobject_cast<Page *>(frame->page(DeviceConfigFunctionId(functionId)));
        if (!page || frame->currentPage() != page)
            return nullptr;
        return QTest::qWaitFor([&] { return page->isEnabled(); }, kPageWaitMs) ? page : nullptr;
    }

    // Waits until the frame has had the result of every save it sent.
    bool settled()
    {
        return QTest::qWaitFor([&] { return frame->pendingRequests() == 0; }, kPageWaitMs);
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
            const bool inside = std::any_of(fields.begin(), fields.end(), [o](const QPair<int, int> &f) {
                return o >= f.first && o < f.first + f.second;
            });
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

    // ---- The binding rule, as the operator meets it -------------------------------------------

    // A device or channel bound in the frame; emulator: its emulator in kit.emus (stalled to
    // hold its answers).
    struct Target
    {
        long device;
        int channel;
        int emulator;
    };

    // Another logged-in device, in an emulator of its own on 127.0.0.host (the library keeps one
    // device per address) started with the extra options; its id, or 0.
    long addDevice(int host, const QString &name, const QStringList &extra = {})
    {
        EmulatorProcess &e = *kit.emus.emplace_back(std::make_unique<EmulatorProcess>());
        if (!e.start(1, 2,
                     QStringList{QStringLiteral("--keepalive"), QStringLiteral("1000"), QStringLiteral("--address"),
                                 QStringLiteral("127.0.0.%1").arg(host)}
                         + extra))
            return 0;
        const long id = kit.addEmulated(int(kit.emus.size()) - 1, name);
        const auto up = [&] {
            Zabrel_DeviceInfo info;
            Zabrel_DeviceInfo::init(&info);
            return kit.logic()->getDeviceInfo(id, &info) > 0 && info.LoginStatus >= 1;
        };
        return id > 0 && QTest::qWaitFor(up, 60000) ? id : 0;
    }

    // Client writes an emulator has carried out, all records together.
    int writes(int emulator)
    {
        const QString answer = kit.emus[size_t(emulator)]->command(QStringLiteral("counts 0"));
        return QRegularExpression(QStringLiteral("writes=(\\d+)")).match(answer).captured(1).toInt();
    }

    bool bind(const Target &t)
    {
        emit frame->bindDeviceChannel(t.device, t.channel);
        const CurrentConfigTarget &target = CurrentConfigTarget::instance();
        return target.device == t.device && target.channel == t.channel
               && QTest::qWaitFor([&] { return frame->panel()->isEnabled(); }, 30000);
    }

    // Shows a function and, in a tab container, the tab whose page has the object name tab;
    // the page in front, or null.
    CConfigPageBase *show(int functionId, const QString &tab)
    {
        frame->onFunctionSelected(functionId);
        if (CConfigPageBase *page = frame->page(DeviceConfigFunctionId(functionId)))
            return frame->currentPage() == page ? page : nullptr;
        QWidget *container = frame->container(DeviceConfigFunctionId(functionId));
        auto *tabs = container ? container->findChild<QTabWidget *>() : nullptr;
        if (!tabs || frame->currentPage() != container)
            return nullptr;
        for (int i = 0; i < tabs->count(); ++i)
            if (tab.isEmpty() || tabs->widget(i)->objectName() == tab) {
                tabs->setCurrentIndex(i);
                return qobject_cast<CConfigPageBase *>(tabs->widget(i));
            }
        return nullptr;
    }

    bool visibleButton(const QString &text) const
    {
        const QList<QAbstractButton *> buttons = frame->currentPage()->findChildren<QAbstractButton *>();
        return std::any_of(buttons.begin(), buttons.end(),
                           [&](QAbstractButton *b) { return b->isVisible() && b->text() == text; });
    }

    // Clicks every visible button with that text on the page or container in front (buttons
    // take their style sheet's object name once built, so the text names them); first only:
    // the container's own (or the page's) only.
    void press(const QString &text, bool firstOnly = false)
    {
        QWidget *front = frame->currentPage();
        QList<QAbstractButton *> buttons;
        for (QAbstractButton *b : front->findChildren<QAbstractButton *>())
            if (b->isVisible() && b->text() == text)
                (b->parentWidget() == front ? buttons.prepend(b) : buttons.append(b));
        for (QAbstractButton *b : buttons) {
            if (frame->currentPage() != front)
                break; // an OK went back to the panel
            QTest::mouseClick(b, Qt::LeftButton);
            if (firstOnly)
                break;
        }
    }

    // A shows its record on the page (or tab) of a function; the operator binds B and presses
    // Apply and OK before B's record has arrived: nothing reaches either device. Once B's answer
    // is in, Apply writes to B only (when the page saves at all: saves). Empty when the rule
    // held, else what went wrong.
    QString bindingRule(int functionId, const QString &tab, const Target &a, const Target &b, bool saves)
    {
        if (!bind(a))
            return QStringLiteral("A not bound");
        CConfigPageBase *page = show(functionId, tab);
        if (!page || !QTest::qWaitFor([&] { return page->recordIsCurrent(); }, kPageWaitMs) || !settled())
            return QStringLiteral("A's record not shown");
        const int writesA = writes(a.emulator), writesB = writes(b.emulator);
        QueuedSignalSpy saved(kit.logic(), &CGlobalLogic::deviceConfigSaved);

        kit.control(b.emulator, QStringLiteral("stall 0"));
        emit frame->bindDeviceChannel(b.device, b.channel);
        if (frame->currentPage() == frame->panel())
            page = show(functionId, tab); // a device binding goes back to the panel first
        if (page) {
            press(QStringLiteral("Apply"));
            press(QStringLiteral("OK"));
        }
        kit.control(b.emulator, QStringLiteral("resume 0"));
        if (frame->currentPage() != page)
            page = show(functionId, tab);
        if (!page || !QTest::qWaitFor([&] { return page->recordIsCurrent(); }, kPageWaitMs) || !settled())
            return QStringLiteral("B's record not shown");
        if (writes(a.emulator) != writesA || writes(b.emulator) != writesB || !saved.isEmpty())
            return QStringLiteral("a save was sent before B's answer");

        // Pages with OK only (channel mode) save with it.
        press(visibleButton(QStringLiteral("Apply")) ? QStringLiteral("Apply") : QStringLiteral("OK"), true);
        if (!settled())
            return QStringLiteral("no result");
        for (const QList<QVariant> &s : saved)
            if (s.at(0).toLongLong() != b.device || s.at(1).toInt() != b.channel)
                return QStringLiteral("a save went to device %1 channel %2")
                    .arg(s.at(0).toLongLong())
                    .arg(s.at(1).toInt());
        const int expected = saves ? 1 : 0;
        if (writes(b.emulator) - writesB != expected || (a.emulator != b.emulator && writes(a.emulator) != writesA))
            return QStringLiteral("writes at A %1, at B %2 after Apply")
                .arg(writes(a.emulator) - writesA)
                .arg(writes(b.emulator) - writesB);
        return QString();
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
