#!/usr/bin/env python3
"""Fails when a source file includes a header of a higher layer.

Usage: check_layers.py [--root DIR] [--table FILE]

Prints one line per offending include:
  file:line: includes HEADER (layer L) from layer M
and exits with 1 when there is any. The layers and the folder of each are in
layers.txt beside this script.
"""

import argparse
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
SOURCE_EXT = ('.h', '.hpp', '.cpp', '.cc', '.inc', '.def')


def read_table(path):
    layers = []     # names, bottom to top
    apart = set()   # layers whose folders never include each other
    paths = {}      # path or "*.suffix" -> layer name
    with open(path, encoding='utf-8') as f:
        for number, raw in enumerate(f, 1):
            words = raw.split('#', 1)[0].split()
            if not words:
                continue
            if words[0] == 'layer':
                if len(words) not in (2, 3) or (len(words) == 3 and words[2] != 'apart'):
                    sys.exit(f'{path}:{number}: expected "layer NAME [apart]"')
                layers.append(words[1])
                if len(words) == 3:
                    apart.add(words[1])
            elif len(words) == 2:
                if words[1] not in layers:
                    sys.exit(f'{path}:{number}: unknown layer {words[1]}')
                paths[words[0].strip('/')] = words[1]
            else:
                sys.exit(f'{path}:{number}: expected "PATH LAYER"')
    return layers, apart, paths


def owner(path, paths):
    """The suffix entry that ends `path`, else the longest listed path that
    holds it, or None."""
    for p in paths:
        if p.startswith('*') and path.endswith(p[1:]):
            return p
    best = None
    for p in paths:
        if p.startswith('*'):
            continue
        if (path == p or path.startswith(p + '/')) and (best is None or len(p) > len(best)):
            best = p
    return best


def source_files(root, paths):
    """Paths (from root, with /) of the source files under the listed paths."""
    found = set()
    for p in paths:
        if p.startswith('*'):
            continue
        start = os.path.join(root, p)
        if os.path.isfile(start):
            found.add(p)
        for folder, _, files in os.walk(start):
            for name in files:
                if name.endswith(SOURCE_EXT):
                    rel = os.path.relpath(os.path.join(folder, name), root)
                    found.add(rel.replace(os.sep, '/'))
    return found


def check(root, table):
    layers, apart, paths = read_table(table)
    rank = {name: i for i, name in enumerate(layers)}
    offences = []
    for rel in sorted(source_files(root, paths)):
        src = owner(rel, paths)
        if src is None:
            continue
        with open(os.path.join(root, rel), encoding='utf-8', errors='replace') as f:
            for number, line in enumerate(f, 1):
                m = INCLUDE.match(line)
                if not m:
                    continue
                header = m.group(1)
                beside = os.path.join(os.path.dirname(rel), header)
                if os.path.isfile(os.path.join(root, beside)):
                    header = os.path.normpath(beside).replace(os.sep, '/')
                dst = owner(header, paths)
                if dst is None:
                    continue
                mine, theirs = paths[src], paths[dst]
                if rank[theirs] > rank[mine] or (
                        theirs == mine and mine in apart and src != dst):
                    offences.append(f'{rel}:{number}: includes {header} '
                                    f'(layer {theirs}) from layer {mine}')
    return offences


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--root', default=os.path.dirname(os.path.dirname(HERE)),
                        help='top of the source tree (default: this checkout)')
    parser.add_argument('--table', default=os.path.join(HERE, 'layers.txt'),
                        help='folder-to-layer table (default: layers.txt here)')
    args = parser.parse_args()
    offences = check(args.root, args.table)
    for line in offences:
        print(line)
    if offences:
        print(f'{len(offences)} include(s) against the layer order', file=sys.stderr)
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
