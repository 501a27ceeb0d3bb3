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


def report(current, previous):
    lines = ["==================", "WARNING: ThreadSanitizer: data race (pid=7)"]
    for header, frames in (("  Write of size 8 at 0x7b0400000010 by thread T1:", current),
                           ("  Previous write of size 8 at 0x7b0400000010 by main thread:", previous)):
        lines.append(header)
        lines += [f"    #{n} {text} ({module}+0x1f2e)" for n, (text, module) in enumerate(frames)]
        lines.append("")
    lines += ["  Thread T1 (tid=9, running) created by main thread at:",
              f"    #0 pthread_create <null> (libtsan.so.2+0x5f9f)",
              f"    #1 {MAIN[0]} ({MAIN[1]}+0x10)", "",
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
