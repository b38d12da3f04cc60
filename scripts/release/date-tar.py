#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Copies a tar archive from standard input to standard output with every
member dated EPOCH (git archive dates them by the commit, or by the clock for
a tree that is no commit). Everything else, the order and git's comment of
the commit among it, stays.

Usage: git archive --format=tar ... | date-tar.py EPOCH | gzip -9n >SOURCE.tar.gz
"""
import io
import sys
import tarfile


def main(epoch):
    source = tarfile.open(fileobj=io.BytesIO(sys.stdin.buffer.read()), mode="r:")
    members = source.getmembers()
    with tarfile.open(fileobj=sys.stdout.buffer, mode="w|", format=tarfile.PAX_FORMAT,
                      pax_headers=source.pax_headers) as copy:
        for member in members:
            member.mtime = epoch
            copy.addfile(member, source.extractfile(member) if member.isfile() else None)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: date-tar.py EPOCH")
    main(int(sys.argv[1]))
