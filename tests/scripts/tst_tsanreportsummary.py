#!/usr/bin/env python3
"""The thread checker's run summary on small logs: which reports fail the run's verdict."""
import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(
    os.path.dirname(__file__), "..", "sanitizers", "tsan-report-summary.py")
ROOT = os.path.realpath(os.path.join(os.path.dirname(os.path.realpath(SCRIPT)), "..", ".."))
OURS = os.path.join(ROOT, "build-tsan", "tests", "tst_x")

# Frames, top first: (function and source, module).
TSAN = ("__interceptor_memmove <null>", "libtsan.so.2")
QT_INNER = ("<null> <null>", "libQt6Core.so.6")
POST = ("QCoreApplication::postEvent(QObject*, QEvent*, int) <null>", "libQt6Core.so.6")
SEND = ("QCoreApplicationPrivate::sendPostedEvents(QObject*, int, QThreadData*) <null>", "libQt6Core.so.6")
LOOP = ("QEventLoop::exec(QFlags<QEventLoop::ProcessEventsFlag>) <null>", "libQt6Core.so.6")
THREAD_START = ("<null> <null>", "libc.so.6")
SUPPORT = ("QMetaObject::activate(QObject*, QMetaObject const*, int, void**) "
           + ROOT + "/tests/sanitizers/TsanQueuedCalls.cpp:310", OURS)
INLINED = ("QString::~QString() /usr/include/x86_64-linux-gnu/qt6/QtCore/qstring.h:1227", OURS)


def ours(function):
    return (f"{function} {ROOT}/app/core/Worker.cpp:42", OURS)


MAIN = ours("main")


def report(current, previous, made=None, location=None, previous_made=None, block=None):
    """A race of thread T1 (current) and the main thread (previous), or thread T2 when previous_made
    gives its making; T1 made by main() unless made; location: the frames that made the raced file
    descriptor, if it is one; block: those that made the raced heap block."""
    lines = ["==================", "WARNING: ThreadSanitizer: data race (pid=7)"]
    previous_thread = "thread T2" if previous_made else "main thread"
    for header, frames in (("  Write of size 8 at 0x7b0400000010 by thread T1:", current),
                           (f"  Previous write of size 8 at 0x7b0400000010 by {previous_thread}:", previous)):
        lines.append(header)
        lines += [f"    #{n} {text} ({module}+0x1f2e)" for n, (text, module) in enumerate(frames)]
        lines.append("")
    for header, frames in (("  Location is file descriptor 19 created by thread T1 at:", location),
                           ("  Location is heap block of size 96 at 0x7b0400000000 allocated by thread T1:", block)):
        if frames:
            lines.append(header)
            lines += [f"    #{n} {text} ({module}+0x10)" for n, (text, module) in enumerate(frames)]
            lines.append("")
    for thread, frames in (("T1", made or [MAIN]), ("T2", previous_made)):
        if not frames:
            continue
        lines += [f"  Thread {thread} 'QThread' (tid=9, running) created by main thread at:",
                  f"    #0 pthread_create <null> (libtsan.so.2+0x5f9f)"]
        lines += [f"    #{n} {text} ({module}+0x10)" for n, (text, module) in enumerate(frames, 1)]
        lines.append("")
    lines += ["SUMMARY: ThreadSanitizer: data race", "=================="]
    return "\n".join(lines) + "\n"


def summary(*reports, known=""):
    """The summary's exit code and output on a log of these reports, with these known meetings."""
    with tempfile.TemporaryDirectory() as folder:
        with open(os.path.join(folder, "r.7"), "w") as log:
            log.write("".join(reports))
        listed = os.path.join(folder, "known.txt")
        with open(listed, "w") as meetings:
            meetings.write(known)
        run = subprocess.run([sys.executable, SCRIPT, folder, "--list", "--known", listed], capture_output=True,
                             text=True)
    return run.returncode, run.stdout + run.stderr


def filed(out, where):
    """Whether the summary filed its one report as where, and counted it as ours when it is."""
    return f"1 data race ({where})" in out and (f"{1 if where == 'ours' else 0} report(s) with a frame of ours"
                                                in out)


class Verdict(unittest.TestCase):
    def test_a_report_fails_the_run_only_with_a_frame_of_ours_above_the_event_loop(self):
        qt_loop = [TSAN, QT_INNER, SEND, LOOP, MAIN]
        cases = [
            ("ours on top", [TSAN, ours("Worker::count()"), THREAD_START], qt_loop, True),
            ("ours below Qt on a thread of ours",
             [TSAN, QT_INNER, POST, SUPPORT, ours("Worker::report()"), THREAD_START], qt_loop, True),
            ("ours above the loop on the earlier access only",
             [TSAN, QT_INNER, SEND, LOOP, THREAD_START],
             [TSAN, QT_INNER, ours("Page::onReport()"), QT_INNER, SEND, LOOP, MAIN], True),
            ("both sides inside Qt's event loop, ours only below it",
             [TSAN, QT_INNER, SEND, LOOP, THREAD_START], qt_loop, False),
            ("the checker's support and a Qt header inlined in our module above the loop",
             [TSAN, INLINED, QT_INNER, SUPPORT, QT_INNER, SEND, LOOP, THREAD_START], qt_loop, False),
        ]
        for name, current, previous, failing in cases:
            with self.subTest(name):
                code, out = summary(report(current, previous))
                self.assertEqual(code, 1, out)  # known to no list
                self.assertTrue(filed(out, "ours" if failing else "system"), out)

    def test_a_race_is_qts_only_between_qts_own_threads_running_nothing_of_ours(self):
        start = ("QThread::start(QThread::Priority) <null>", "libQt6Core.so.6")
        by_qt = [start, ("QDBusConnectionManager::QDBusConnectionManager() <null>", "libQt6DBus.so.6"),
                 ours("LoginDialog::LoginDialog()"), MAIN]
        by_qt_too = [start, ("QXcbEventQueue::QXcbEventQueue(QXcbConnection*) <null>", "libQt6XcbQpa.so.6"),
                     MAIN]
        by_us = [start, ours("Worker::start()")]
        qt_thread = [TSAN, QT_INNER, SEND, LOOP, THREAD_START]
        call_of_ours = [TSAN, QT_INNER, ours("LoginDialog::show()"), MAIN]
        pool_task = [TSAN, QT_INNER, ("(anonymous namespace)::HandedOverRunnable::run() "
                                      + ROOT + "/tests/sanitizers/TsanQueuedCalls.cpp:290", OURS),
                     ("<null> <null>", "libQt6Core.so.6"), THREAD_START]
        run_of_ours = [TSAN, QT_INNER, ("QThreadPrivate::start(void*) <null>", "libQt6Core.so.6"), THREAD_START]
        functor_of_ours = [TSAN, QT_INNER, ("std::__invoke_impl<void, Worker::run()::{lambda()#1}&>() "
                                            "/usr/include/c++/12/bits/invoke.h:61", OURS), QT_INNER, SEND, LOOP,
                           THREAD_START]
        # (name, T1's access, T1's making, the other access, T2's making or None for the main thread, filed as)
        cases = [
            ("two threads of Qt's, both inside Qt", qt_thread, by_qt, qt_thread, by_qt_too, "Qt's"),
            ("Qt's thread and the main thread calling into Qt", qt_thread, by_qt, call_of_ours, None, "ours"),
            ("Qt's thread, the access of ours in our own code", qt_thread, by_qt,
             [TSAN, ours("LoginDialog::show()"), MAIN], None, "ours"),
            ("a thread Qt made that runs a frame of ours", [TSAN, QT_INNER, ours("Worker::run()"), THREAD_START],
             by_qt, qt_thread, by_qt_too, "ours"),
            ("a thread of ours whose event loop runs only Qt", qt_thread, by_us, qt_thread, by_qt_too, "system"),
            ("a thread of ours that runs only Qt, the main thread calling into Qt", qt_thread, by_us, call_of_ours,
             None, "ours"),
            ("a pool thread of Qt's running a task of ours", pool_task, by_qt, qt_thread, by_qt_too, "ours"),
            ("Qt called straight from the run() of our QThread", run_of_ours, by_us, qt_thread, by_qt_too, "ours"),
            ("Qt called straight from the run() of our QThread that Qt started", run_of_ours, by_qt, qt_thread,
             by_qt_too, "ours"),
            ("Qt called straight from a functor of ours on the event loop", functor_of_ours, by_qt, qt_thread,
             by_qt_too, "ours"),
        ]
        for name, current, made, previous, previous_made, where in cases:
            with self.subTest(name):
                code, out = summary(report(current, previous, made, previous_made=previous_made))
                self.assertEqual(code, 1, out)  # known to no list
                self.assertTrue(filed(out, where), out)

    def test_a_race_on_an_object_made_under_a_frame_of_ours_is_never_qts(self):
        glib = ("<null> <null>", "libglib-2.0.so.0")
        start = ("QThread::start(QThread::Priority) <null>", "libQt6Core.so.6")
        by_qt = [start, ("QDBusConnectionManager::QDBusConnectionManager() <null>", "libQt6DBus.so.6"), MAIN]
        made_by_glib = [("eventfd <null>", "libtsan.so.2"), glib, QT_INNER]
        made_by_us = [("eventfd <null>", "libtsan.so.2"), ours("Worker::makeWakeUp()")]
        opened_through_qt = [("open <null>", "libtsan.so.2"), ("QFile::open(QFlags<QIODeviceBase::OpenModeFlag>) "
                                                               "<null>", "libQt6Core.so.6"),
                             ours("Recorder::open()"), MAIN]
        block_of_ours = [("malloc <null>", "libtsan.so.2"), QT_INNER, ours("Recorder::Recorder()"), MAIN]
        closing = [("close <null>", "libtsan.so.2"), glib, QT_INNER, THREAD_START]
        writing = [("write <null>", "libtsan.so.2"), glib, QT_INNER, THREAD_START]
        waking = [("write <null>", "libtsan.so.2"), glib, ours("Worker::stop()"), MAIN]
        # (name, T1's access, the other access, T2's making or None for the main thread, the descriptor's making,
        #  the block's making, filed as)
        cases = [
            ("GLib's wake-up, written and closed by Qt's threads", closing, writing, by_qt, made_by_glib, None, "Qt's"),
            ("GLib's wake-up written by the main thread through Qt", closing, waking, None, made_by_glib, None, "ours"),
            ("a descriptor of ours", closing, writing, by_qt, made_by_us, None, "ours"),
            ("a descriptor our code opened through Qt", closing, writing, by_qt, opened_through_qt, None, "ours"),
            ("a block made under a frame of ours", writing, writing, by_qt, None, block_of_ours, "ours"),
            ("GLib's descriptor written by our own code", closing,
             [("write <null>", "libtsan.so.2"), ours("Worker::stop()"), MAIN], None, made_by_glib, None, "ours"),
        ]
        for name, current, previous, previous_made, location, block, where in cases:
            with self.subTest(name):
                code, out = summary(report(current, previous, by_qt, location=location,
                                           previous_made=previous_made, block=block))
                self.assertEqual(code, 1, out)  # known to no list
                self.assertTrue(filed(out, where), out)

    def test_reports_inside_qt_stay_listed_beside_ours(self):
        code, out = summary(report([TSAN, QT_INNER, SEND, LOOP, THREAD_START], [TSAN, QT_INNER, SEND, LOOP, MAIN]),
                            report([TSAN, ours("Worker::count()"), THREAD_START], [TSAN, ours("Worker::count()")]))
        self.assertEqual(code, 1, out)
        self.assertIn("1 data race (ours)", out)
        self.assertIn("1 data race (system)", out)
        self.assertIn("<- ours: Worker::count()", out)
        self.assertIn("verdict: FAILED, 2 report(s) not known", out)


class KnownMeetings(unittest.TestCase):
    """The verdict: a run passes when every report is a listed meeting, by its accesses' top frames
    and its first frame of ours; any other report fails it."""

    DBUS_START = [("QThread::start(QThread::Priority) <null>", "libQt6Core.so.6"),
                  ("QDBusConnectionManager::QDBusConnectionManager() <null>", "libQt6DBus.so.6"), MAIN]
    REGISTRY = [TSAN, ("QMetaType::registerHelper() <null>", "libQt6Core.so.6"),
                ("QDBusMetaType::registerMetaType() <null>", "libQt6DBus.so.6"), THREAD_START]
    NAMING = [TSAN, ("QMetaType::idHelper() <null>", "libQt6Core.so.6"), ours("LoginDialog::LoginDialog()"), MAIN]
    LISTED = ("type registry: data race: QThread @ QMetaType::registerHelper() (libQt6Core.so.6) < * "
              "| * @ QMetaType::idHelper() (libQt6Core.so.6) < * <- ours: LoginDialog::LoginDialog() (*)\n")

    def test_only_listed_meetings_pass(self):
        registry = report(self.REGISTRY, self.NAMING, self.DBUS_START)
        other_way = report(self.NAMING, self.REGISTRY, previous_made=self.DBUS_START)
        elsewhere = report(self.REGISTRY, [TSAN, ("QMetaType::idHelper() <null>", "libQt6Core.so.6"),
                                           ours("SettingsPage::show()"), MAIN], self.DBUS_START)
        race_of_ours = report([TSAN, ours("Worker::count()"), THREAD_START], [TSAN, ours("Worker::count()"), MAIN])
        # (name, reports, the list, passes)
        cases = [
            ("a listed meeting", [registry], self.LISTED, True),
            ("the same, its accesses the other way round", [other_way], self.LISTED, True),
            ("the listed meeting twice and commented lines", [registry, registry],
             "# a comment\n\n" + self.LISTED, True),
            ("the same tops, another first frame of ours", [elsewhere], self.LISTED, False),
            ("a new race of ours beside the listed meeting", [registry, race_of_ours], self.LISTED, False),
            ("a listed meeting of another kind", [registry], self.LISTED.replace("data race", "thread leak"), False),
            ("the same frames on another thread", [registry], self.LISTED.replace("QThread @", "QDBusConnection @"),
             False),
            ("no list", [registry], "", False),
        ]
        for name, reports, known, passes in cases:
            with self.subTest(name):
                code, out = summary(*reports, known=known)
                self.assertEqual(code, 0 if passes else 1, out)
                self.assertIn("verdict: passed" if passes else "verdict: FAILED", out)
                if passes:
                    self.assertIn(f"{len(reports)} type registry", out)

    def test_a_line_that_is_no_meeting_stops_the_summary(self):
        code, out = summary(report(self.REGISTRY, self.NAMING, self.DBUS_START), known="type registry\n")
        self.assertNotEqual(code, 0, out)
        self.assertIn("not a known meeting", out)


if __name__ == "__main__":
    unittest.main()
