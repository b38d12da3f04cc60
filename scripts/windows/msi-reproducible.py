#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes an MSI that wixl built the same bytes whenever the same files are
packed: wixl dates the summary information (created, last saved) by the
clock and draws the package code at random. The times become the release's
(SOURCE_DATE_EPOCH) and the package code a name-based one of everything else
the package holds, so that another package gets another code.

The summary is patched in place: every field keeps its size.

Usage: msi-reproducible.py MSI EPOCH
"""
import hashlib
import struct
import sys
import uuid

import olefile

SUMMARY = "\x05SummaryInformation"
PACKAGE_CODE, CREATED, LAST_SAVED = 9, 12, 13
VT_LPSTR, VT_FILETIME = 30, 64
# The upgrade code of wirecalc's packages, as a namespace of its package codes.
NAMESPACE = uuid.UUID("8968062b-4106-4664-91df-03b46b06bb74")
FILETIME_EPOCH_OFFSET = 11644473600  # seconds from 1601-01-01 to 1970-01-01


def property_values(stream):
    """Each property's id: its type and the offset of its value in the stream."""
    section = struct.unpack_from("<I", stream, 44)[0]
    count = struct.unpack_from("<I", stream, section + 4)[0]
    values = {}
    for index in range(count):
        pid, offset = struct.unpack_from("<II", stream, section + 8 + 8 * index)
        values[pid] = (struct.unpack_from("<I", stream, section + offset)[0], section + offset + 4)
    return values


def file_offsets(ole, entry):
    """The file offset of each byte of a stream kept in the mini stream."""
    ole.loadminifat()
    root_sectors, sector = [], ole.root.isectStart
    while sector < olefile.MAXREGSECT:
        root_sectors.append(sector)
        sector = ole.fat[sector]
    offsets, mini = [], entry.isectStart
    while mini < olefile.MAXREGSECT and len(offsets) < entry.size:
        for byte in range(ole.minisectorsize):
            in_root = mini * ole.minisectorsize + byte
            sector = root_sectors[in_root // ole.sectorsize]
            offsets.append((sector + 1) * ole.sectorsize + in_root % ole.sectorsize)
        mini = ole.minifat[mini]
    return offsets[: entry.size]


def main(path, epoch):
    ole = olefile.OleFileIO(path)
    entry = ole.direntries[ole._find(SUMMARY)]
    if entry.size >= ole.minisectorcutoff:
        sys.exit(f"{path}: the summary information is not in the mini stream")
    stream = bytearray(ole.openstream(SUMMARY).read())
    content = hashlib.sha256()
    for name in sorted(ole.listdir()):
        if name != [SUMMARY]:
            content.update("/".join(name).encode("utf-16-le") + b"\0\0")
            content.update(ole.openstream(name).read())
    values = property_values(stream)

    time = struct.pack("<Q", (epoch + FILETIME_EPOCH_OFFSET) * 10**7)
    for pid in (CREATED, LAST_SAVED):
        kind, at = values[pid]
        if kind != VT_FILETIME:
            sys.exit(f"{path}: summary property {pid} is no time")
        stream[at : at + 8] = time
    kind, at = values[PACKAGE_CODE]
    code = ("{%s}" % uuid.uuid5(NAMESPACE, content.hexdigest())).upper().encode() + b"\0"
    if kind != VT_LPSTR or struct.unpack_from("<I", stream, at)[0] != len(code):
        sys.exit(f"{path}: the package code is no GUID string")
    stream[at + 4 : at + 4 + len(code)] = code

    offsets = file_offsets(ole, entry)
    ole.close()
    with open(path, "r+b") as package:
        for index, byte in enumerate(stream):
            package.seek(offsets[index])
            package.write(bytes([byte]))


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("usage: msi-reproducible.py MSI EPOCH")
    main(sys.argv[1], int(sys.argv[2]))
