#!/usr/bin/env python3
"""Checks the dynamic symbol table of a shared library against its interface.

check_exports.py LIBRARY --macro EXPORT_MACRO --headers DIR[|DIR...] [--runtime LIST] [--nm NM]

The interface is every function that a header (*.h) of the given folders declares with the
export macro. The check fails when the library defines a symbol outside the interface and the
runtime list (exact names, one a line, '#' starts a comment), and when an interface function is
missing from the library.
"""

import argparse
import pathlib
import re
import subprocess
import sys


def declared_functions(folders, macro):
    pattern = re.compile(r'\b' + re.escape(macro) + r'\b[^;(]*?\b([A-Za-z_]\w*)\s*\(', re.S)
    names = set()
    for folder in folders:
        for header in sorted(pathlib.Path(folder).glob('*.h')):
            text = header.read_text(encoding='utf-8', errors='replace')
            text = re.sub(r'//[^\n]*', '', text)
            text = re.sub(r'#\s*define[^\n]*', '', text)
            names.update(m.group(1) for m in pattern.finditer(text))
    return names


def defined_symbols(library, nm):
    def table(demangle):
        args = [nm, '-D', '--defined-only', '--format=posix'] + (['-C'] if demangle else []) + [library]
        out = subprocess.run(args, check=True, capture_output=True, text=True).stdout
        return [line.rsplit(' ', 3)[0] for line in out.splitlines() if line.strip()]

    # nm lists the symbols in the same order with and without demangling.
    return list(zip(table(False), table(True)))


def function_name(mangled, demangled):
    """The plain name of a C function or of a C++ function outside any namespace or class."""
    if mangled == demangled:
        return mangled
    head = demangled.split('(', 1)[0]
    return head if '::' not in head and ' ' not in head and '<' not in head else None


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('library')
    parser.add_argument('--macro', required=True)
    parser.add_argument('--headers', required=True, help='folders, separated by |')
    parser.add_argument('--nm', default='nm')
    parser.add_argument('--runtime', help='file of symbols the C++ runtime leaves exported')
    args = parser.parse_args()

    interface = declared_functions([f for f in args.headers.split('|') if f], args.macro)
    if not interface:
        print(f'no function is declared with {args.macro} in {args.headers}')
        return 1
    runtime = set()
    if args.runtime:
        for line in pathlib.Path(args.runtime).read_text().splitlines():
            line = line.split('#', 1)[0].strip()
            if line:
                runtime.add(line)

    found = set()
    extra = []
    for mangled, demangled in defined_symbols(args.library, args.nm):
        name = function_name(mangled, demangled)
        if name in interface:
            found.add(name)
        elif mangled not in runtime:
            extra.append(f'{mangled}  ({demangled})' if mangled != demangled else mangled)
    missing = sorted(interface - found)

    for symbol in extra:
        print(f'exported outside the interface: {symbol}')
    for name in missing:
        print(f'interface function not exported: {name}')
    print(f'{args.library}: {len(found)} interface functions, {len(extra)} symbols outside, {len(missing)} missing')
    return 1 if extra or missing else 0


if __name__ == '__main__':
    sys.exit(main())
