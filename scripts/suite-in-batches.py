#!/usr/bin/env python3
"""Builds a configured tree and runs its whole test suite a batch of tests at a time.

  suite-in-batches.py TREE JOBS TEST_JOBS [VARIABLE=VALUE ...] [--report REGEX] [-- ctest options...]

The variables are set for the tests only (not for the build and the generators it runs). A test
whose output (its own and what the programs it starts write to its standard error) has a line
that REGEX matches fails too, even when its own checks passed: a sanitizer report.

A sanitized tree links the whole library into every test executable, some 190 MB each under
AddressSanitizer: the suite's executables together would take some 40 GB. So everything the
tests need but their own executables is built first (the libraries, the programs, the emulator
and the helpers, the generated resources; not the benchmarks and the screenshot programs, which
no test runs), then the tests in batches in the suite's order: while a batch runs, the next one's
executables are built, and a batch's executables are deleted once it has run (an executable that
a later test runs stays until then).

The exit code is 1 when a test failed or could not be built (their names are printed last),
0 otherwise.
"""

import json
import os
import re
import subprocess
import sys
import time

# Executables that no test runs and that the suite does not need.
NOT_FOR_THE_SUITE = re.compile(r'^(?:bench|shots)/')


def query(tree, targets):
    """The direct inputs of each target, from ninja."""
    listing = subprocess.run(['ninja', '-C', tree, '-t', 'query'] + targets, check=True, capture_output=True,
                             text=True).stdout
    inputs, target, reading = {}, None, False
    for line in listing.splitlines():
        if not line.startswith(' '):
            target, reading = line.rstrip(':'), False
            inputs[target] = []
        elif line.strip().startswith('input:'):
            reading = True
        elif line.strip().startswith('outputs:'):
            reading = False
        elif reading and not line.strip().startswith('|'):
            inputs[target].append(line.strip())
    return inputs


def default_outputs(tree):
    """What the tree's default build makes: every folder's "all" taken apart into its targets."""
    outputs, folders = [], ['all']
    while folders:
        found = query(tree, folders)
        folders = []
        for target in found.values():
            for item in target:
                (folders if item == 'all' or item.endswith('/all') else outputs).append(item)
    return outputs


def executables_of_tree(tree):
    """The executables the tree links."""
    listing = subprocess.run(['ninja', '-C', tree, '-t', 'targets', 'all'], check=True, capture_output=True,
                             text=True).stdout
    return {line.rpartition(': ')[0] for line in listing.splitlines() if '_EXECUTABLE_LINKER__' in line}


def tests_of(tree, executables):
    """The suite's tests in order, each with the executable of the tree that its command runs (none
    when ctest cannot name the command before it is built: that executable is built first and kept)."""
    shown = subprocess.run(['ctest', '--show-only=json-v1'], cwd=tree, check=True, capture_output=True,
                           text=True).stdout
    root = os.path.realpath(tree)
    tests = []
    for test in json.loads(shown)['tests']:
        runs = []
        for word in test.get('command', []):
            path = os.path.relpath(os.path.realpath(word), root) if os.path.isabs(word) else word
            if path in executables:
                runs.append(path)
                break  # the program the test runs; a later word is its argument
        tests.append((test['name'], runs))
    return tests


def build(tree, jobs, outputs):
    """Builds these outputs (none: nothing; ninja alone would build everything)."""
    return subprocess.Popen(['ninja', '-C', tree, '-j', str(jobs)] + outputs if outputs else ['true'])


TESTING = re.compile(r'^\d+/\d+ Testing: (.+)$', re.M)


def reported_in_output(tree, report):
    """The tests of the last ctest run whose output has a line that report matches."""
    log = os.path.join(tree, 'Testing', 'Temporary', 'LastTest.log')
    if not os.path.exists(log):
        return []
    with open(log, errors='replace') as listing:
        text = listing.read()
    starts = list(TESTING.finditer(text))
    found = []
    for k, start in enumerate(starts):
        end = starts[k + 1].start() if k + 1 < len(starts) else len(text)
        line = report.search(text, start.end(), end)
        if line:
            name = start.group(1).strip()
            print(f'suite-in-batches: {name}: a report in its output: {line.group(0).strip()}', file=sys.stderr,
                  flush=True)
            found.append(f'{name} (a report in its output)')
    return found


def main():
    tree, jobs, test_jobs = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
    rest_of_line = sys.argv[4:]
    split = rest_of_line.index('--') if '--' in rest_of_line else len(rest_of_line)
    ours, ctest_options = rest_of_line[:split], rest_of_line[split + 1:]
    report = None
    if '--report' in ours:
        at = ours.index('--report')
        report = re.compile(ours[at + 1], re.M)
        ours = ours[:at] + ours[at + 2:]
    test_environment = dict(os.environ)
    test_environment.update(item.split('=', 1) for item in ours)
    outputs, executables = default_outputs(tree), executables_of_tree(tree)
    tests = tests_of(tree, executables)
    test_executables = {path for _, runs in tests for path in runs}
    rest = [o for o in outputs if o not in test_executables and not NOT_FOR_THE_SUITE.match(o)]
    print(f'suite-in-batches: building what the {len(tests)} tests need but their own executables', flush=True)
    start = time.monotonic()
    if build(tree, jobs, rest).wait() != 0:
        print('suite-in-batches: the build failed', file=sys.stderr)
        return 1
    print(f'suite-in-batches: built in {time.monotonic() - start:.0f} s; the tests, built a batch ahead', flush=True)
    start = time.monotonic()
    last_use = {}
    for n, (_, runs) in enumerate(tests):
        for path in runs:
            last_use[path] = n
    size = max(2 * test_jobs, 4)
    batches = [list(range(start, min(start + size, len(tests)))) for start in range(0, len(tests), size)]

    def executables_of(batch):
        return sorted({path for n in batch for path in tests[n][1]})

    failed = []
    building = build(tree, jobs, executables_of(batches[0])) if batches else None
    for k, batch in enumerate(batches):
        built = building.wait() == 0
        building = build(tree, jobs, executables_of(batches[k + 1])) if k + 1 < len(batches) else None
        names = [tests[n][0] for n in batch]
        if not built:
            print('suite-in-batches: a test of this batch did not build', file=sys.stderr, flush=True)
        print(f'suite-in-batches: batch {k + 1} of {len(batches)}: {" ".join(names)}', flush=True)
        pattern = '^(' + '|'.join(re.escape(name) for name in names) + ')$'
        failing_before = set(failed)
        log = os.path.join(tree, 'Testing', 'Temporary', 'LastTestsFailed.log')
        if os.path.exists(log):
            os.remove(log)
        status = subprocess.run(['ctest', '-R', pattern, '-j', str(test_jobs)] + ctest_options, cwd=tree,
                                env=test_environment).returncode
        if status != 0:
            if os.path.exists(log):
                with open(log) as listing:
                    failed += [line.split(':', 1)[1].strip() for line in listing if ':' in line]
            if set(failed) == failing_before:
                failed += [f'(batch {k + 1}: ctest exited {status})']
        if report:
            failed += reported_in_output(tree, report)
        for n in batch:
            for path in tests[n][1]:
                if last_use[path] == n and os.path.exists(os.path.join(tree, path)):
                    os.remove(os.path.join(tree, path))
    print(f'suite-in-batches: the tests took {time.monotonic() - start:.0f} s', flush=True)
    if failed:
        print('suite-in-batches: failed: ' + ' '.join(failed), file=sys.stderr)
        return 1
    print(f'suite-in-batches: all {len(tests)} tests passed')
    return 0


if __name__ == '__main__':
    sys.exit(main())
