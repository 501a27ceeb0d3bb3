#!/usr/bin/env python3
"""Sums up the ThreadSanitizer logs of a run (TSAN_OPTIONS=log_path=DIR/r, see docs/sanitizers.md).

  tsan-report-summary.py DIR [--list]

Reports: their count, split by where the top frames of the racing accesses lie (the first frame
below the checker's interceptors): "ours" when one
of them is in a module built by the tree (its path lies below the checkout), "system" when all
are in system libraries. --list prints the top frames of every report.
Suppressions: the matched count of each suppression line, summed over every process.
"""

import collections
import os
import re
import sys

ACCESS = re.compile(r'^  (?:Previous )?(?:[Aa]tomic )?(?:[Rr]ead|[Ww]rite) of size')
FRAME = re.compile(r'^    #\d+ (.*) \((\S+)\+0x[0-9a-f]+\)$')
MATCHED = re.compile(r'^\s*(\d+) (\w+):(.*)$')


SYSTEM_FOLDERS = ('/lib/x86_64-linux-gnu', '/usr/lib/x86_64-linux-gnu', '/usr/lib/x86_64-linux-gnu/pulseaudio',
                  '/lib64', '/usr/lib')


def is_ours(module, root):
    """The checker names a module by its file name alone: ours unless the system has it."""
    if os.path.isabs(module):
        return os.path.realpath(module).startswith(root + os.sep)
    return not any(os.path.exists(os.path.join(folder, module)) for folder in SYSTEM_FOLDERS)


def main():
    folder = sys.argv[1]
    listing = '--list' in sys.argv
    root = os.path.realpath(os.path.join(os.path.dirname(__file__), '..', '..'))
    kinds = collections.Counter()
    suppressed = collections.Counter()
    seen = collections.Counter()
    for name in sorted(os.listdir(folder)):
        with open(os.path.join(folder, name), errors='replace') as log:
            lines = log.read().splitlines()
        report = None
        in_matched = False
        for i, line in enumerate(lines):
            if line.startswith('WARNING: ThreadSanitizer:'):
                report = {'kind': line.split('ThreadSanitizer: ')[1].split(' (')[0], 'tops': []}
            elif report is not None and ACCESS.match(line):
                # The first frame below the checker's own interceptors (malloc, free, pthread_*).
                for following in lines[i + 1:]:
                    frame = FRAME.match(following)
                    if not frame:
                        break
                    if not os.path.basename(frame.group(2)).startswith('libtsan'):
                        report['tops'].append((frame.group(1), frame.group(2)))
                        break
            elif report is not None and line.startswith('SUMMARY: ThreadSanitizer'):
                ours = any(is_ours(m, root) for _, m in report['tops']) or not report['tops']
                where = 'ours' if ours else 'system'
                kinds[(report['kind'], where)] += 1
                key = ' | '.join(f.split(' /')[0] + ' (' + os.path.basename(m) + ')' for f, m in report['tops'])
                seen[(where, report['kind'], key)] += 1
                report = None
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
    if listing:
        for (where, kind, key), n in sorted(seen.items(), key=lambda item: -item[1]):
            print(f'{n:5d} {where:6s} {kind}: {key}')
    return 0


if __name__ == '__main__':
    sys.exit(main())
