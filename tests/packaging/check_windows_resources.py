#!/usr/bin/env python3
"""Checks the resources that a Windows program carries, as Windows reads them
from the file: the application manifest (well-formed, per-monitor DPI
awareness v2, Windows 10 and 11, common controls 6, no elevation) and the
version resource (numbers, version strings, maker, copyright).

    check_windows_resources.py <program.exe> <version> <company> <copyright>

Prints every fault and exits 1 when there is one."""

import struct
import sys
import xml.etree.ElementTree as ET

RT_VERSION = 16
RT_MANIFEST = 24


def resources(image):
    """{(type id, name id): data} of a PE file's resource section."""
    pe = struct.unpack_from("<I", image, 0x3C)[0]
    if image[pe:pe + 4] != b"PE\0\0":
        raise ValueError("not a PE file")
    sections = struct.unpack_from("<H", image, pe + 6)[0]
    optional_size = struct.unpack_from("<H", image, pe + 20)[0]
    optional = pe + 24
    if struct.unpack_from("<H", image, optional)[0] != 0x20B:
        raise ValueError("not a 64-bit program")
    rsrc_rva = struct.unpack_from("<I", image, optional + 112 + 2 * 8)[0]
    table = optional + optional_size

    def offset(rva):
        for i in range(sections):
            vsize, vaddr, rawsize, rawptr = struct.unpack_from("<IIII", image, table + 40 * i + 8)
            if vaddr <= rva < vaddr + max(vsize, rawsize):
                return rva - vaddr + rawptr
        raise ValueError("address 0x%x in no section" % rva)

    base = offset(rsrc_rva)

    def entries(directory):
        named, ids = struct.unpack_from("<HH", image, base + directory + 12)
        for i in range(named + ids):
            ident, target = struct.unpack_from("<II", image, base + directory + 16 + 8 * i)
            yield ident, target

    found = {}
    for type_id, type_dir in entries(0):
        for name_id, name_dir in entries(type_dir & 0x7FFFFFFF):
            for _, leaf in entries(name_dir & 0x7FFFFFFF):
                rva, size = struct.unpack_from("<II", image, base + leaf)
                found[(type_id, name_id)] = image[offset(rva):offset(rva) + size]
    return found


def version_strings(data):
    """The fixed file version and the strings of a version resource."""
    fixed = data.find(struct.pack("<I", 0xFEEF04BD))
    if fixed < 0:
        raise ValueError("no fixed file information")
    ms, ls = struct.unpack_from("<II", data, fixed + 8)
    numbers = (ms >> 16, ms & 0xFFFF, ls >> 16, ls & 0xFFFF)
    strings = {}

    def walk(pos, end):
        while pos < end:
            length, value_length, is_text = struct.unpack_from("<HHH", data, pos)
            if length == 0:
                break
            key_end = data.index(b"\0\0", pos + 6)
            key_end += (key_end - pos) % 2  # the key's terminating NUL is UTF-16
            key = data[pos + 6:key_end].decode("utf-16-le")
            value = (key_end + 2 + 3) & ~3
            if is_text and value_length:
                strings[key] = data[value:value + 2 * value_length].decode("utf-16-le").rstrip("\0")
            else:
                walk(value + (value_length if not is_text else 0), pos + length)
            pos = (pos + length + 3) & ~3

    walk(0, len(data))
    return numbers, strings


def main():
    exe, version, company, copyright_line = sys.argv[1:5]
    faults = []
    with open(exe, "rb") as f:
        found = resources(f.read())

    manifest = found.get((RT_MANIFEST, 1))
    if manifest is None:
        faults.append("no application manifest (type 24, id 1)")
    else:
        ns = {"v1": "urn:schemas-microsoft-com:asm.v1", "v3": "urn:schemas-microsoft-com:asm.v3",
              "c": "urn:schemas-microsoft-com:compatibility.v1",
              "ws2016": "http://schemas.microsoft.com/SMI/2016/WindowsSettings"}
        try:
            root = ET.fromstring(manifest)
        except ET.ParseError as e:
            faults.append("the manifest is not well-formed XML: %s" % e)
            root = None
        if root is not None:
            identity = root.find("v1:assemblyIdentity", ns)
            if identity is None or identity.get("version") != version + ".0":
                faults.append("the manifest's own version is not %s.0" % version)
            level = root.find(".//v3:requestedExecutionLevel", ns)
            if level is None or level.get("level") != "asInvoker":
                faults.append("the manifest does not ask to run as the invoker")
            ids = [e.get("Id") for e in root.findall(".//c:supportedOS", ns)]
            if "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}" not in ids:
                faults.append("the manifest does not name Windows 10 and 11: %s" % ids)
            awareness = root.find(".//ws2016:dpiAwareness", ns)
            if awareness is None or awareness.text.split(",")[0].strip() != "PerMonitorV2":
                faults.append("the manifest does not ask for per-monitor DPI awareness v2 first")
            controls = [e for e in root.findall(".//v1:dependentAssembly/v1:assemblyIdentity", ns)
                        if e.get("name") == "Microsoft.Windows.Common-Controls"]
            if not controls or controls[0].get("version") != "6.0.0.0":
                faults.append("the manifest does not ask for the common controls 6")

    info = found.get((RT_VERSION, 1))
    if info is None:
        faults.append("no version resource")
    else:
        numbers, strings = version_strings(info)
        expected = tuple(int(n) for n in version.split(".")) + (0,)
        if numbers != expected:
            faults.append("file version %s, not %s" % (numbers, expected))
        for key, value in (("FileVersion", version), ("ProductVersion", version),
                           ("CompanyName", company), ("LegalCopyright", copyright_line),
                           ("OriginalFilename", "ex-report.exe")):
            if strings.get(key) != value:
                faults.append("%s is %r, not %r" % (key, strings.get(key), value))

    for fault in faults:
        print("%s: %s" % (exe, fault))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
