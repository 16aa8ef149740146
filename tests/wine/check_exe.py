#!/usr/bin/env python3
"""Checks the resources of m716.exe: version record, manifest and icon."""
import struct
import sys

RT_ICON, RT_GROUP_ICON, RT_VERSION, RT_MANIFEST = 3, 14, 16, 24
DESCRIPTION = '範囲選択した線分の交点に矩形を作図します'


def resources(pe):
    """{type: {name: bytes}} of the first language of every resource."""
    pe_off = struct.unpack_from('<I', pe, 0x3C)[0]
    nsec, opt_size = struct.unpack_from('<H', pe, pe_off + 6)[0], struct.unpack_from('<H', pe, pe_off + 20)[0]
    opt = pe_off + 24
    magic = struct.unpack_from('<H', pe, opt)[0]
    dirs = opt + (112 if magic == 0x20B else 96)
    rsrc_rva = struct.unpack_from('<I', pe, dirs + 2 * 8)[0]
    sections = []
    for i in range(nsec):
        s = opt + opt_size + 40 * i
        vsize, va, rsize, raw = struct.unpack_from('<IIII', pe, s + 8)
        sections.append((va, max(vsize, rsize), raw))

    def at(rva):
        for va, size, raw in sections:
            if va <= rva < va + size:
                return raw + rva - va
        raise ValueError('rva outside the sections')

    base = at(rsrc_rva)

    def entries(off):
        named, ids = struct.unpack_from('<HH', pe, off + 12)
        for i in range(named + ids):
            name, target = struct.unpack_from('<II', pe, off + 16 + 8 * i)
            yield name & 0x7FFFFFFF if not name & 0x80000000 else ('named', name), target

    out = {}
    for rtype, t in entries(base):
        for name, n in entries(base + (t & 0x7FFFFFFF)):
            lang = next(entries(base + (n & 0x7FFFFFFF)))[1]
            rva, size = struct.unpack_from('<II', pe, base + lang)
            out.setdefault(rtype, {})[name] = pe[at(rva):at(rva) + size]
    return out


def main():
    pe = open(sys.argv[1], 'rb').read()
    res = resources(pe)
    errors = []

    version = next(iter(res.get(RT_VERSION, {}).values()), b'')
    fixed = version.find(struct.pack('<I', 0xFEEF04BD))
    if fixed < 0:
        errors.append('no version record')
    else:
        fv = struct.unpack_from('<IIII', version, fixed + 8)
        if fv != (0x10001, 0, 0x10001, 0):
            errors.append('file/product version is not 1.1.0.0: %r' % (fv,))
        tokens = [t for t in version[:len(version) // 2 * 2].decode('utf-16-le', 'replace').split('\0') if t]
        want = {'FileDescription': DESCRIPTION, 'FileVersion': '1.1.0.0', 'ProductVersion': '1.1.0.0',
                'InternalName': 'm716', 'OriginalFilename': 'm716', 'ProductName': 'm716'}
        # each key is preceded by its header words, and followed by its value
        for key, value in want.items():
            got = next((tokens[i + 1] for i, t in enumerate(tokens[:-1]) if t.endswith(key)), None)
            if got != value:
                errors.append('%s is %r, not %r' % (key, got, value))

    manifest = res.get(RT_MANIFEST, {}).get(1, b'').decode('utf-8', 'replace')
    for needle in ('Microsoft.Windows.Common-Controls', 'version="6.0.0.0"', 'level="asInvoker"'):
        if needle not in manifest:
            errors.append('manifest 1 lacks %s' % needle)

    if not res.get(RT_GROUP_ICON) or not res.get(RT_ICON):
        errors.append('no icon')

    for e in errors:
        print('m716.exe resources:', e)
    sys.exit(1 if errors else 0)


if __name__ == '__main__':
    main()
