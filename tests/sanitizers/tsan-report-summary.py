#!/usr/bin/env python3
"""Sums up the ThreadSanitizer logs of a run (TSAN_OPTIONS=log_path=DIR/r, see docs/sanitizers.md).

  tsan-report-summary.py DIR [--list] [--known FILE]

Reports: their count, split into "ours", "Qt's" and "system", and the known meetings they are.

The verdict: a run passes when every report is a known meeting inside Qt or a system library,
one of the list in tsan-known-meetings.txt beside this script (or FILE), each read whole once,
named in docs/sanitizers.md with why it is not ours; any other report fails it, whichever
of the three it is filed as. A meeting is known by the top frames of each racing access and by
the first frame of ours (or what made it ours): a list line is

  NAME: KIND: ACCESS | ACCESS <- ours: OURS

where each ACCESS matches one access's thread (its name, "main" for the main thread) and top
frames, "thread @ function (module) < caller (module) < ...", in either order, OURS matches the report's first frame of ours ("-" when there is none), and each
is a shell-style pattern (* and ?). Lines starting with # are comments.

A report is "Qt's" only when all of this holds: it is a data race of two accesses; neither
access's thread is ours; no frame of ours is on either access stack; and the raced object (a heap
block, a file descriptor) was not made under a frame of ours. A thread is ours when our code
started it (the first frame of its making past pthread_create, std::thread and QThread::start is
ours), when it is the main thread or its making is not shown, or when its access stack runs a
function of ours: a frame of ours, a pool task of ours (the checker's support runs every task
that our code hands to the thread pool, a QtConcurrent one among them, inside
HandedOverRunnable::run), or a function of ours whose own frame the checker drops (below).
"Qt's" reports stay listed and do not fail the run.

A report that is not Qt's is "ours" (it fails the run) when a function of ours is on an access
stack above Qt's event loop (read from the top, before the first frame of the event loop or of
its delivery of posted events), when an access is made by a thread of ours outside any event loop
(its run(), its thread function, main()), or when the raced object was made under a frame of ours
above the event loop; else it is "system" (Qt's event loop racing by itself, nothing of ours on
either side) and stays listed.

A frame of ours is one of a module built by the tree (its path lies below the checkout) from a
source of ours (not a system header inlined there, nor the checker's support). The checker
shows a function only by the call it made into checked code: a function of ours that calls
straight into Qt (a lambda, a run()) has no frame of its own. It is seen by its caller: a frame
of Qt's or the system's is followed by one of a system header inlined in our module (the std::
or Qt template that called our functor), by the support's HandedOverRunnable::run or OurSlot's
call (which run our task or slot), or by QThreadPrivate::start (which calls a QThread subclass's
run()).
Suppressions: the matched count of each suppression line, summed over every process.
--list prints the top frames of every report, and the first frame of ours of each "ours".

The exit code is 1 when a report is not a known meeting (the run's verdict), 0 otherwise.
"""

import collections
import fnmatch
import os
import re
import sys

ACCESS = re.compile(r'^  (?:Previous )?(?:[Aa]tomic )?(?:[Rr]ead|[Ww]rite) of size')
STACK_HEADER = re.compile(r'^  \S.*:$')
MAKING = re.compile(r'(created by|created at|allocated by|allocated at)')
FRAME = re.compile(r'^    #\d+ (.*) \((\S+)\+0x[0-9a-f]+\)$')
MATCHED = re.compile(r'^\s*(\d+) (\w+):(.*)$')

# Qt's event loop and its delivery of posted events: what a thread runs below here is Qt's own,
# unless a frame of ours comes above.
EVENT_LOOP = re.compile(
    r'^(?:QEventLoop::(?:exec|processEvents)|Q(?:Core|Gui)?Application::exec|QCoreApplication::processEvents'
    r'|QThread::exec|QEventDispatcher\w*::processEvents|QCoreApplication(?:Private)?::sendPostedEvents'
    r'|g_main_context_(?:dispatch|iterate|iteration)|g_main_loop_run)\b')
# The checker's support, linked into every executable of the tree: its frames are not the code
# under test (TsanRaceFixture.cpp is, on purpose).
SUPPORT = re.compile(r'tests/sanitizers/Tsan(?:Clone|QtThreads|QueuedCalls|Allocations|PostedEvents)\.cpp')
# The support's frames that call a task or a slot of ours that it carries.
SUPPORT_CARRIER = re.compile(r'^(?:\(anonymous namespace\)::)?(?:HandedOverRunnable::run|OurSlot::impl)\b')
POOL_TASK = re.compile(r'^(?:\(anonymous namespace\)::)?HandedOverRunnable::run\b')
# Qt's start of a thread: the checked function it calls is a QThread subclass's run().
THREAD_RUN = re.compile(r'^QThreadPrivate::start\b')

SYSTEM_FOLDERS = ('/lib/x86_64-linux-gnu', '/usr/lib/x86_64-linux-gnu', '/lib64', '/usr/lib')
# Below these, the system's plugins and drivers (Qt's platform plugins, the GL drivers, PulseAudio).
SYSTEM_TREES = ('/usr/lib/x86_64-linux-gnu/qt6', '/usr/lib/x86_64-linux-gnu/dri', '/usr/lib/x86_64-linux-gnu/pulseaudio')
_system_plugins = None


def system_plugins():
    global _system_plugins
    if _system_plugins is None:
        _system_plugins = {name for tree in SYSTEM_TREES for _, _, names in os.walk(tree) for name in names}
    return _system_plugins


def is_ours(module, root):
    """The checker names a module by its file name alone: ours unless the system has it."""
    if os.path.isabs(module):
        return os.path.realpath(module).startswith(root + os.sep)
    if any(os.path.exists(os.path.join(folder, module)) for folder in SYSTEM_FOLDERS):
        return False
    return module not in system_plugins()


def frame_is_ours(text, module, root, modules):
    if module not in modules:
        modules[module] = is_ours(module, root)
    if not modules[module] or SUPPORT.search(text):
        return False
    # A function of a system header inlined in our module: its caller decides.
    source = text.rsplit(' ', 1)[-1] if ' ' in text else ''
    return not source.startswith('/usr/')


def built_here(module, root, modules):
    if module not in modules:
        modules[module] = is_ours(module, root)
    return modules[module]


SOURCE = re.compile(r'^(?:<null>|.*/.*|.*:\d+(?::\d+)?)$')


def name_of(text, module):
    """A frame's function (without its source, absolute, relative or unknown) and module."""
    function, _, source = text.rpartition(' ')
    if not function or not SOURCE.match(source):
        function = text
    return function + ' (' + os.path.basename(module) + ')'


def dropped_function_of_ours(frames, k, root, modules):
    """Whether a function of ours, with no frame of its own, ran between frames k and k + 1: it
    called straight into Qt or the system at frame k and was called at frame k + 1."""
    if k + 1 >= len(frames) or built_here(frames[k][1], root, modules):
        return False
    text, module = frames[k + 1]
    if SUPPORT.search(text):
        return bool(SUPPORT_CARRIER.match(text))
    if built_here(module, root, modules):
        return True  # a system header inlined in our module called it: our functor
    return bool(THREAD_RUN.match(text))


def ours_above_event_loop(frames, root, modules):
    """The first frame of ours above the event loop (or the caller of a function of ours whose
    frame the checker dropped), or None."""
    for k, (text, module) in enumerate(frames):
        if EVENT_LOOP.match(text):
            return None
        if frame_is_ours(text, module, root, modules):
            return name_of(text, module)
        if dropped_function_of_ours(frames, k, root, modules) and not frame_is_ours(*frames[k + 1], root, modules):
            return 'a function of ours called at ' + name_of(*frames[k + 1])
    return None


def in_event_loop(frames):
    return any(EVENT_LOOP.match(text) for text, _ in frames)


def top_is_ours(frames, root, modules):
    """Whether the access itself is made in our code: its first frame past the checker's support."""
    for text, module in frames:
        if SUPPORT.search(text):
            continue
        return frame_is_ours(text, module, root, modules)
    return False


def runs_nothing_of_ours(frames, root, modules):
    return not any(
        frame_is_ours(text, module, root, modules) or POOL_TASK.match(text)
        or dropped_function_of_ours(frames, k, root, modules) for k, (text, module) in enumerate(frames))


STARTING = re.compile(r'^(?:pthread_create|std::thread::_M_start_thread|QThread::start)\b')
ACCESS_THREAD = re.compile(r' by (main thread|thread (T\d+))')
THREAD_MADE = re.compile(r"^  Thread (T\d+) (?:'([^']*)' )?.*created by .* at:$")


def started_by_qt(frames, root, modules):
    """Whether the thread's making, past the thread start functions, begins outside our code."""
    for text, module in frames:
        if STARTING.match(text):
            continue
        return not frame_is_ours(text, module, root, modules)
    return False


def started_by_us(header, makers, root, modules):
    """The main thread, a thread whose making is not shown, or one that our code started."""
    thread = ACCESS_THREAD.search(header or '')
    if not thread or not thread.group(2) or thread.group(2) not in makers:
        return True
    return not started_by_qt(makers[thread.group(2)], root, modules)


def qts_own(header, frames, makers, root, modules):
    """A thread of Qt's or the system's, running nothing of ours at this access."""
    return not started_by_us(header, makers, root, modules) and runs_nothing_of_ours(frames, root, modules)


def stacks_of(lines, start):
    """The report's stacks from line start on: (header, frames without the checker's own)."""
    stacks = []
    header = None
    frames = []
    for line in lines[start:]:
        if line.startswith('SUMMARY: ThreadSanitizer'):
            break
        frame = FRAME.match(line)
        if frame:
            if not os.path.basename(frame.group(2)).startswith('libtsan'):
                frames.append((frame.group(1), frame.group(2)))
            continue
        if frames or header is not None:
            stacks.append((header, frames))
        header, frames = (line if STACK_HEADER.match(line) else ''), []
    if frames:
        stacks.append((header, frames))
    return [(h, f) for h, f in stacks if f]


# The top frames of an access that a known meeting names.
TOP_FRAMES = 3
KNOWN_LINE = re.compile(r'^([^:]+):\s*([^:]+):\s*(.*?)\s*<-\s*ours:\s*(.*?)\s*$')


def read_known(path):
    """The known meetings: (name, kind, access patterns, pattern of the first frame of ours)."""
    known = []
    with open(path) as listing:
        for number, line in enumerate(listing, 1):
            line = line.strip()
            if not line or line.startswith('#'):
                continue
            match = KNOWN_LINE.match(line)
            if not match:
                raise SystemExit(f'{path}:{number}: not a known meeting: {line}')
            name, kind, accesses, ours = match.groups()
            known.append((name.strip(), kind.strip(), [a.strip() for a in accesses.split(' | ')], ours))
    return known


def top_frames(header, frames, names):
    """An access's thread and top frames past the checker's support:
    "thread @ function (module) < caller (module) ..." (the thread by its name, "main" for the main thread)."""
    thread = ACCESS_THREAD.search(header or '')
    if thread and thread.group(2):
        thread = names.get(thread.group(2)) or thread.group(2)
    else:
        thread = 'main' if thread else '?'
    shown = [name_of(text, module) for text, module in frames if not SUPPORT.search(text)][:TOP_FRAMES]
    return thread + ' @ ' + ' < '.join(shown)


def known_meeting(known, kind, tops, ours):
    """The name of the known meeting a report is, or None."""
    for name, known_kind, patterns, ours_pattern in known:
        if known_kind != kind or len(patterns) != len(tops):
            continue
        if not fnmatch.fnmatchcase(ours or '-', ours_pattern):
            continue
        if len(tops) == 2:
            orders = (tops, tops[::-1])
        else:
            orders = (tops,)
        if any(all(fnmatch.fnmatchcase(top, pattern) for top, pattern in zip(order, patterns)) for order in orders):
            return name
    return None


def main():
    folder = sys.argv[1]
    listing = '--list' in sys.argv
    known_file = os.path.join(os.path.dirname(os.path.realpath(__file__)), 'tsan-known-meetings.txt')
    if '--known' in sys.argv:
        known_file = sys.argv[sys.argv.index('--known') + 1]
    known = read_known(known_file)
    meetings = collections.Counter()
    unknown = collections.Counter()
    root = os.path.realpath(os.path.join(os.path.dirname(__file__), '..', '..'))
    modules = {}
    kinds = collections.Counter()
    suppressed = collections.Counter()
    seen = collections.Counter()
    for name in sorted(os.listdir(folder)):
        with open(os.path.join(folder, name), errors='replace') as log:
            lines = log.read().splitlines()
        in_matched = False
        for i, line in enumerate(lines):
            if line.startswith('WARNING: ThreadSanitizer:'):
                kind = line.split('ThreadSanitizer: ')[1].split(' (')[0]
                stacks = stacks_of(lines, i + 1)
                accesses = [f for h, f in stacks if h and ACCESS.match(h)]
                access_stacks = [(h, f) for h, f in stacks if h and ACCESS.match(h)]
                makers, names = {}, {}
                for h, f in stacks:
                    made = THREAD_MADE.match(h or '')
                    if made:
                        makers[made.group(1)] = f
                        names[made.group(1)] = made.group(2)
                if not accesses:
                    accesses = [f for h, f in stacks if not (h and MAKING.search(h))]
                locations = [f for h, f in stacks if (h or '').startswith('  Location is')]
                first_ours = None
                for frames in accesses:
                    first_ours = first_ours or ours_above_event_loop(frames, root, modules)
                for h, f in access_stacks:
                    if not first_ours and not in_event_loop(f) and started_by_us(h, makers, root, modules):
                        first_ours = 'a thread of ours outside the event loop'
                for frames in locations:
                    made = ours_above_event_loop(frames, root, modules)
                    first_ours = first_ours or (made and 'the raced object made under ' + made)
                where = 'ours' if first_ours else 'system'
                if (kind == 'data race' and len(access_stacks) == 2
                        and all(qts_own(h, f, makers, root, modules) for h, f in access_stacks)
                        and all(runs_nothing_of_ours(f, root, modules) for f in locations)):
                    where = "Qt's"
                kinds[(kind, where)] += 1
                tops = [next((f for f in frames if not SUPPORT.search(f[0])), frames[0]) for frames in accesses]
                key = ' | '.join(f.split(' /')[0] + ' (' + os.path.basename(m) + ')' for f, m in tops)
                if first_ours:
                    key += ' <- ours: ' + first_ours
                seen[(where, kind, key)] += 1
                access_headers = [h for h, f in access_stacks] if len(access_stacks) == len(accesses) else [''] * len(
                    accesses)
                frames_key = [top_frames(h, frames, names) for h, frames in zip(access_headers, accesses)]
                meeting = known_meeting(known, kind, frames_key, first_ours)
                if meeting:
                    meetings[meeting] += 1
                else:
                    unknown[f'{where:6s} {kind}: ' + ' | '.join(frames_key) + ' <- ours: ' + (first_ours or '-')] += 1
            if 'ThreadSanitizer: Matched' in line:
                in_matched = True
            elif in_matched:
                match = MATCHED.match(line)
                if match:
                    suppressed[match.group(2) + ':' + match.group(3)] += int(match.group(1))
                else:
                    in_matched = False
    print('reports:')
    for (kind, where), n in sorted(kinds.items()):
        print(f'  {n:6d} {kind} ({where})')
    print('suppressed, by line:')
    for line, n in sorted(suppressed.items(), key=lambda item: -item[1]):
        print(f'  {n:6d} {line}')
    print('known meetings:')
    for name, n in sorted(meetings.items(), key=lambda item: -item[1]):
        print(f'  {n:6d} {name}')
    if listing:
        print('reports, by their top frames:')
        for (where, kind, key), n in sorted(seen.items(), key=lambda item: -item[1]):
            print(f'{n:5d} {where:6s} {kind}: {key}')
    if unknown:
        print('not known (each fails the run; its top frames and first frame of ours):')
        for key, n in sorted(unknown.items(), key=lambda item: -item[1]):
            print(f'{n:5d} {key}')
    ours = sum(n for (kind, where), n in kinds.items() if where == 'ours')
    failing = sum(unknown.values())
    print(f'{ours} report(s) with a frame of ours above the event loop')
    print(f'verdict: {"FAILED" if failing else "passed"}, {failing} report(s) not known')
    return 1 if failing else 0


if __name__ == '__main__':
    sys.exit(main())
