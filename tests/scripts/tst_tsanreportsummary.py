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


def report(current, previous, made=None, location=None):
    """A race of thread T1 (current) and the main thread (previous); T1 made by main() unless made;
    location: the frames that made the raced file descriptor, if it is one."""
    lines = ["==================", "WARNING: ThreadSanitizer: data race (pid=7)"]
    for header, frames in (("  Write of size 8 at 0x7b0400000010 by thread T1:", current),
                           ("  Previous write of size 8 at 0x7b0400000010 by main thread:", previous)):
        lines.append(header)
        lines += [f"    #{n} {text} ({module}+0x1f2e)" for n, (text, module) in enumerate(frames)]
        lines.append("")
    if location:
        lines.append("  Location is file descriptor 19 created by thread T1 at:")
        lines += [f"    #{n} {text} ({module}+0x10)" for n, (text, module) in enumerate(location)]
        lines.append("")
    made = made or [MAIN]
    lines += ["  Thread T1 'QThread' (tid=9, running) created by main thread at:",
              f"    #0 pthread_create <null> (libtsan.so.2+0x5f9f)"]
    lines += [f"    #{n} {text} ({module}+0x10)" for n, (text, module) in enumerate(made, 1)]
    lines += ["",
              "SUMMARY: ThreadSanitizer: data race", "=================="]
    return "\n".join(lines) + "\n"


def summary(*reports):
    folder = tempfile.mkdtemp()
    with open(os.path.join(folder, "r.7"), "w") as log:
        log.write("".join(reports))
    run = subprocess.run([sys.executable, SCRIPT, folder, "--list"], capture_output=True, text=True)
    return run.returncode, run.stdout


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
                self.assertEqual(code, 1 if failing else 0, out)
                self.assertIn("data race (ours)" if failing else "data race (system)", out)

    def test_a_meeting_inside_qt_of_qts_own_thread_and_a_call_of_ours_is_filed_as_qts(self):
        start = ("QThread::start(QThread::Priority) <null>", "libQt6Core.so.6")
        by_qt = [start, ("QDBusConnectionManager::QDBusConnectionManager() <null>", "libQt6DBus.so.6"),
                 ours("LoginDialog::LoginDialog()"), MAIN]
        qt_thread = [TSAN, QT_INNER, SEND, LOOP, THREAD_START]
        call_of_ours = [TSAN, QT_INNER, ours("LoginDialog::show()"), MAIN]
        cases = [
            ("Qt's thread, ours calling into Qt", qt_thread, call_of_ours, by_qt, "Qt's"),
            ("Qt's thread, the access of ours in our own code", qt_thread,
             [TSAN, ours("LoginDialog::show()"), MAIN], by_qt, "ours"),
            ("a thread Qt made that runs a frame of ours", [TSAN, QT_INNER, ours("Worker::run()"), THREAD_START],
             call_of_ours, by_qt, "ours"),
            ("a thread of ours that runs only Qt", qt_thread, call_of_ours, [start, ours("Worker::start()")], "ours"),
        ]
        for name, current, previous, made, where in cases:
            with self.subTest(name):
                code, out = summary(report(current, previous, made))
                self.assertEqual(code, 1 if where == "ours" else 0, out)
                self.assertIn(f"1 data race ({where})", out)
                if where == "Qt's":
                    self.assertIn("<- ours: LoginDialog::show()", out)

    def test_a_race_on_a_descriptor_that_glib_made_is_qts_only_inside_qt_or_glib(self):
        glib = ("<null> <null>", "libglib-2.0.so.0")
        made_by_glib = [("eventfd <null>", "libtsan.so.2"), glib, QT_INNER]
        made_by_us = [("eventfd <null>", "libtsan.so.2"), ours("Worker::makeWakeUp()")]
        closing = [("close <null>", "libtsan.so.2"), glib, QT_INNER, THREAD_START]
        waking = [("write <null>", "libtsan.so.2"), glib, ours("Worker::stop()"), MAIN]
        cases = [
            ("GLib's wake-up, written and closed inside GLib", closing, waking, made_by_glib, "Qt's"),
            ("a descriptor of ours", closing, waking, made_by_us, "ours"),
            ("GLib's descriptor written by our own code", closing,
             [("write <null>", "libtsan.so.2"), ours("Worker::stop()"), MAIN], made_by_glib, "ours"),
        ]
        for name, current, previous, location, where in cases:
            with self.subTest(name):
                code, out = summary(report(current, previous, location=location))
                self.assertEqual(code, 1 if where == "ours" else 0, out)
                self.assertIn(f"1 data race ({where})", out)

    def test_reports_inside_qt_stay_listed_beside_ours(self):
        code, out = summary(report([TSAN, QT_INNER, SEND, LOOP, THREAD_START], [TSAN, QT_INNER, SEND, LOOP, MAIN]),
                            report([TSAN, ours("Worker::count()"), THREAD_START], [TSAN, ours("Worker::count()")]))
        self.assertEqual(code, 1, out)
        self.assertIn("1 data race (ours)", out)
        self.assertIn("1 data race (system)", out)
        self.assertIn("<- ours: Worker::count()", out)
        self.assertIn("verdict: FAILED, 1 report(s)", out)


if __name__ == "__main__":
    unittest.main()
