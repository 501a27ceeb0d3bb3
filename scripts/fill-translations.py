#!/usr/bin/env python3
"""Fills the translations of .ts files from the translation tables.

A table is resources/translations/tables/<Language>.txt (the .ts file's name without ".ts"),
UTF-8, one entry a line:

    source<TAB>translation                  any context
    @Context<TAB>source<TAB>translation     only that context (wins over the line above)

A text looked up with a count (tr(text, nullptr, n): a numerus text) takes one translation per
plural form of the language, in Qt's order, each in a field of its own:

    source<TAB>form 1<TAB>form 2[<TAB>form 3]
    @Context<TAB>source<TAB>form 1<TAB>form 2[<TAB>form 3]

In both fields "\\n", "\\t" and "\\\\" stand for a line break, a tab and a backslash. Lines that
are empty or start with "#" are ignored. The English file takes every source text as its
translation, except where the English table (if any) gives another: a source text that is a
name rather than words, such as a window title that names its class. Entries that no table
translates are marked unfinished.

    fill-translations.py --tables DIR FILE.ts ...     fill the files in place
    fill-translations.py --tables DIR --missing FILE.ts ...
                                                      list the sources no table translates,
                                                      one a line, escaped as in the tables
"""
import argparse
import html
import os
import re
import sys

MESSAGE = re.compile(r'(<message[^>]*>\s*<source>)(.*?)(</source>\s*(?:<comment>.*?</comment>\s*)?)'
                     r'(<translation[^>]*?(?:/>|>.*?</translation>))', re.S)
CONTEXT = re.compile(r'<context>\s*<name>(.*?)</name>(.*?)</context>', re.S)


def unescape_field(text):
    out, i = [], 0
    while i < len(text):
        c = text[i]
        if c == '\\' and i + 1 < len(text):
            n = text[i + 1]
            out.append({'n': '\n', 't': '\t', '\\': '\\'}.get(n, '\\' + n))
            i += 2
            continue
        out.append(c)
        i += 1
    return ''.join(out)


def escape_field(text):
    return text.replace('\\', '\\\\').replace('\t', '\\t').replace('\n', '\\n')


def xml_escape(text):
    # As lupdate writes texts.
    return (text.replace('&', '&amp;').replace('<', '&lt;').replace('>', '&gt;')
            .replace('"', '&quot;').replace("'", '&apos;'))


def read_table(path):
    generic, specific = {}, {}
    if not os.path.exists(path):
        return generic, specific
    with open(path, encoding='utf-8') as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip('\n')
            if not line or line.startswith('#'):
                continue
            parts = line.split('\t')
            if parts[0].startswith('@') and len(parts) >= 3:
                specific[(parts[0][1:], unescape_field(parts[1]))] = [unescape_field(p) for p in parts[2:]]
            elif not parts[0].startswith('@') and len(parts) >= 2:
                generic[unescape_field(parts[0])] = [unescape_field(p) for p in parts[1:]]
            else:
                sys.exit(f'{path}:{number}: expected source<TAB>translation')
    return generic, specific


def language_of(ts_path):
    return os.path.splitext(os.path.basename(ts_path))[0]


def fill(ts_path, tables, list_missing):
    language = language_of(ts_path)
    generic, specific = read_table(os.path.join(tables, language + '.txt'))
    with open(ts_path, encoding='utf-8') as f:
        text = f.read()
    missing = []

    def fill_context(cm):
        context = html.unescape(cm.group(1))

        def fill_message(m):
            source = html.unescape(m.group(2))
            numerus = 'numerus="yes"' in m.group(1)
            if language == 'English':
                forms = specific.get((context, source), generic.get(source, [source]))
            else:
                forms = specific.get((context, source), generic.get(source))
            if not forms or not forms[0]:
                missing.append(source)
                element = '<translation type="unfinished"></translation>'
            elif numerus:
                element = ('<translation>' + ''.join('\n            <numerusform>' + xml_escape(f) + '</numerusform>'
                                                     for f in forms) + '\n        </translation>')
            else:
                element = '<translation>' + xml_escape(forms[0]) + '</translation>'
            return m.group(1) + m.group(2) + m.group(3) + element

        return cm.group(0)[:cm.start(2) - cm.start(0)] + MESSAGE.sub(fill_message, cm.group(2)) + \
            cm.group(0)[cm.end(2) - cm.start(0):]

    filled = CONTEXT.sub(fill_context, text)
    if list_missing:
        return missing
    if filled != text:
        with open(ts_path, 'w', encoding='utf-8') as f:
            f.write(filled)
    return missing


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--tables', required=True)
    parser.add_argument('--missing', action='store_true')
    parser.add_argument('files', nargs='+')
    args = parser.parse_args()
    seen = set()
    for path in args.files:
        missing = fill(path, args.tables, args.missing)
        if args.missing:
            for source in missing:
                if source not in seen:
                    seen.add(source)
                    print(escape_field(source))
        elif missing:
            print(f'{path}: {len(missing)} texts without translation', file=sys.stderr)


if __name__ == '__main__':
    main()
