#!/usr/bin/env python3
"""No two source files call each other: for every pair of object files in
the given static libraries, at most one uses a function the other defines.
(Calls through a view interface go through its virtual table, which no
file defines, so a model and its window stay apart.)

Usage: file_calls.py LIBRARY.a..."""
import collections
import re
import subprocess
import sys


LINE = re.compile(r"^.*?:([^:]+\.o(?:bj)?):\s*[0-9a-fA-F]*\s+([A-Za-z])\s+(\S+)$")


def symbols(library):
    """member -> {(kind, mangled name)} for the functions it defines or uses."""
    out = subprocess.run(["nm", "-A", library], capture_output=True, text=True, check=True).stdout
    found = collections.defaultdict(set)
    for line in out.splitlines():
        m = LINE.match(line)
        if m and m.group(2) in ("T", "W", "U"):
            found[m.group(1)].add((m.group(2), m.group(3)))
    return found


defined = collections.defaultdict(set)
used = collections.defaultdict(set)
for library in sys.argv[1:]:
    for member, entries in symbols(library).items():
        for kind, name in entries:
            (used if kind == "U" else defined)[member].add(name)

owners = collections.defaultdict(set)
for member, names in defined.items():
    for name in names:
        owners[name].add(member)
calls = collections.defaultdict(dict)
for member, names in used.items():
    for name in names:
        for owner in owners.get(name, ()):
            if owner != member:
                calls[member].setdefault(owner, name)

faults = 0
for a in sorted(calls):
    for b in sorted(calls[a]):
        if a < b and a in calls.get(b, {}):
            name_ab = subprocess.run(["c++filt", calls[a][b]], capture_output=True, text=True).stdout.strip()
            name_ba = subprocess.run(["c++filt", calls[b][a]], capture_output=True, text=True).stdout.strip()
            print(f"FAIL: {a} calls {name_ab} of {b}, and {b} calls {name_ba} of {a}")
            faults += 1
if faults:
    sys.exit(1)
print(f"no two of {len(set(defined) | set(used))} files call each other")
