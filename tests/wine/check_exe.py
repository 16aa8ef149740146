#!/usr/bin/env python3
"""Checks m716.exe as it is shipped: version record, manifest and icon; no
symbols (a stripped release); no DLL beyond those of Windows.
With --imports-only, another program for the host (the example built from
the installed library): only that it needs no DLL beyond those of Windows."""
import struct
import sys

RT_ICON, RT_GROUP_ICON, RT_VERSION, RT_MANIFEST = 3, 14, 16, 24
DESCRIPTION = '範囲選択した線分の交点に矩形を作図します'
VERSION = '1.3.0.0'

# DLLs every Windows has; a MinGW runtime DLL (libstdc++-6, libgcc_s,
# libwinpthread) would be missing on the user's machine.
SYSTEM_DLLS = {'kernel32.dll', 'user32.dll', 'gdi32.dll', 'comctl32.dll', 'imm32.dll', 'msvcrt.dll',
               'advapi32.dll', 'shell32.dll', 'ole32.dll', 'ucrtbase.dll'}


class Pe:
    def __init__(self, data):
        self.data = data
        off = struct.unpack_from('<I', data, 0x3C)[0]
        nsec, opt_size = struct.unpack_from('<H', data, off + 6)[0], struct.unpack_from('<H', data, off + 20)[0]
        self.symbols = struct.unpack_from('<I', data, off + 16)[0]
        opt = off + 24
        magic = struct.unpack_from('<H', data, opt)[0]
        self.dirs = opt + (112 if magic == 0x20B else 96)
        self.sections = []
        for i in range(nsec):
            s = opt + opt_size + 40 * i
            name = data[s:s + 8].rstrip(b'\0').decode('latin-1')
            vsize, va, rsize, raw = struct.unpack_from('<IIII', data, s + 8)
            self.sections.append((name, va, max(vsize, rsize), raw))

    def directory(self, index):
        return struct.unpack_from('<I', self.data, self.dirs + 8 * index)[0]

    def at(self, rva):
        for _, va, size, raw in self.sections:
            if va <= rva < va + size:
                return raw + rva - va
        raise ValueError('rva outside the sections')

    def text(self, rva):
        start = self.at(rva)
        return self.data[start:self.data.index(b'\0', start)].decode('latin-1')


def imports(pe):
    """Names of the DLLs of the import table."""
    off, names = pe.at(pe.directory(1)), []
    while True:
        name = struct.unpack_from('<I', pe.data, off + 12)[0]
        if name == 0:
            return names
        names.append(pe.text(name))
        off += 20


def resources(pe):
    """{type: {name: bytes}} of the first language of every resource."""
    at, data = pe.at, pe.data
    base = at(pe.directory(2))

    def entries(off):
        named, ids = struct.unpack_from('<HH', data, off + 12)
        for i in range(named + ids):
            name, target = struct.unpack_from('<II', data, off + 16 + 8 * i)
            yield name & 0x7FFFFFFF if not name & 0x80000000 else ('named', name), target

    out = {}
    for rtype, t in entries(base):
        for name, n in entries(base + (t & 0x7FFFFFFF)):
            lang = next(entries(base + (n & 0x7FFFFFFF)))[1]
            rva, size = struct.unpack_from('<II', data, base + lang)
            out.setdefault(rtype, {})[name] = data[at(rva):at(rva) + size]
    return out


def shipped(pe):
    res = resources(pe)
    errors = []

    version = next(iter(res.get(RT_VERSION, {}).values()), b'')
    fixed = version.find(struct.pack('<I', 0xFEEF04BD))
    if fixed < 0:
        errors.append('no version record')
    else:
        fv = struct.unpack_from('<IIII', version, fixed + 8)
        major, minor, patch, build = (int(v) for v in VERSION.split('.'))
        want_fv = ((major << 16) | minor, (patch << 16) | build)
        if fv != want_fv * 2:
            errors.append('file/product version is not %s: %r' % (VERSION, fv))
        tokens = [t for t in version[:len(version) // 2 * 2].decode('utf-16-le', 'replace').split('\0') if t]
        want = {'FileDescription': DESCRIPTION, 'FileVersion': VERSION, 'ProductVersion': VERSION,
                'InternalName': 'm716', 'OriginalFilename': 'm716', 'ProductName': 'm716'}
        # each key is preceded by its header words, and followed by its value
        for key, value in want.items():
            got = next((tokens[i + 1] for i, t in enumerate(tokens[:-1]) if t.endswith(key)), None)
            if got != value:
                errors.append('%s is %r, not %r' % (key, got, value))

    manifest = res.get(RT_MANIFEST, {}).get(1, b'').decode('utf-8', 'replace')
    for needle in ('name="m716" version="%s"' % VERSION, 'Microsoft.Windows.Common-Controls',
                   'version="6.0.0.0"', 'level="asInvoker"', '>PerMonitorV2'):
        if needle not in manifest:
            errors.append('manifest 1 lacks %s' % needle)

    if not res.get(RT_GROUP_ICON) or not res.get(RT_ICON):
        errors.append('no icon')

    if pe.symbols or any(name.startswith(('/', '.debug')) for name, *_ in pe.sections):
        errors.append('not stripped: %d symbols, sections %s' % (pe.symbols, [n for n, *_ in pe.sections]))
    return errors


def main():
    only_imports = sys.argv[1] == '--imports-only'
    path = sys.argv[-1]
    pe = Pe(open(path, 'rb').read())
    errors = [] if only_imports else shipped(pe)
    for dll in imports(pe):
        if dll.lower() not in SYSTEM_DLLS and not dll.lower().startswith('api-ms-win-'):
            errors.append('imports %s, which Windows lacks' % dll)

    name = path.replace('\\', '/').rsplit('/', 1)[-1]
    for e in errors:
        print('%s: %s' % (name, e))
    sys.exit(1 if errors else 0)


if __name__ == '__main__':
    main()
