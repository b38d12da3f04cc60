#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Turns a program's --help text into its manual page, so that the page
says what the program itself says.

The help text is read as blocks separated by blank lines. A block whose first
line starts with a short label and a colon ("Exit status: ...") opens a
section; "Usage" becomes SYNOPSIS, and the first untitled block after it
DESCRIPTION. Indented lines that start with "-" are options; other indented
runs are literal text when they show commands ("$ ...") or share one
indentation, otherwise items whose deeper-indented lines continue them.

Usage: help_to_man.py PAGE PROGRAM VERSION DATE SUMMARY SEE_ALSO
  e.g. help_to_man.py wirecalc-cli.1 cli/wirecalc-cli "wirecalc 1.0.0" 2026-12-15 \
       "what it does" "wirecalc(1)"
"""
import os
import re
import subprocess
import sys

HEADING = re.compile(r"^([A-Z][a-z]+(?: [a-z]+){0,2}):(?: +(.*))?$")
OPTION = re.compile(r"^(-[^\s,]*(?:, -\S+)*)(?: +(.*))?$")


def escape(text):
    text = text.replace("\\", "\\e")
    if text.startswith((".", "'")):
        text = "\\&" + text
    return text


def minus(text):
    """Dashes that start a word (options, negative numbers) as minus signs, so
    that what the page shows can be typed."""
    return re.sub(r"(?<![\w\\])-+(?=\w)", lambda dashes: "\\-" * len(dashes.group()), text)


def option_tag(option):
    """--entry=area|diameter: the name bold, fixed values bold, a placeholder italic."""
    parts = []
    for word in option.split(", "):
        name, equals, value = word.partition("=")
        tag = "\\fB" + minus(name) + "\\fR"
        if equals:
            values = value.split("|")
            style = "\\fI" if len(values) == 1 and value.isupper() else "\\fB"
            tag += equals + "|".join(style + minus(v) + "\\fR" for v in values)
        parts.append(tag)
    return ", ".join(parts)


def synopsis(lines, program):
    out = []
    for line in lines:
        line = line.strip()
        if line.startswith("Usage:"):
            line = line[len("Usage:"):].strip()
        if line.startswith(program + " ") or line == program:
            out += [".PP" if out else ".nh\n.ad l", ".B " + program]
            line = line[len(program):].strip()
        words = re.findall(r"\[[^\]]*\]|<|>|\S+", line)
        text = " ".join(synopsis_word(w) for w in words)
        if text:
            out.append(text)
    out += [".ad b", ".hy"]
    return out


def synopsis_word(word):
    if word.startswith("[") and word.endswith("]"):
        return "[" + option_tag(word[1:-1]) + "]"
    if word.startswith("-"):
        return option_tag(word)
    return "\\fI" + escape(word) + "\\fR" if word.islower() else escape(word)


def indent_of(line):
    return len(line) - len(line.lstrip(" "))


def body(lines):
    """Roff for a block's lines after its heading."""
    out = []
    i = 0
    while i < len(lines):
        line = lines[i]
        if not line.startswith(" "):
            out.append(".PP")
            while i < len(lines) and not lines[i].startswith(" "):
                out.append(minus(escape(lines[i])))
                i += 1
            continue
        run_start = i
        while i < len(lines) and lines[i].startswith(" "):
            i += 1
        out += indented(lines[run_start:i])
    return out


def indented(run):
    base = min(indent_of(line) for line in run)
    items = []
    for line in run:
        if indent_of(line) == base:
            items.append([line.strip()])
        else:
            items[-1].append(line.strip())
    if any(line.lstrip().startswith("$ ") for line in run) or len(items) == len(run) and not all(
        OPTION.match(item[0]) for item in items
    ):
        return [".PP", ".RS 4", ".EX"] + [escape(line[base:]) for line in run] + [".EE", ".RE"]
    out = []
    for item in items:
        match = OPTION.match(item[0]) if item[0].startswith("-") else None
        if match:
            first = match.group(2)
            out += [".TP", option_tag(match.group(1))]
            text = ([first] if first else []) + item[1:]
        else:
            out += [".IP \"\" 4"]
            text = item
        out += [minus(escape(line)) for line in text]
    return out


def blocks(text):
    block = []
    for line in text.splitlines():
        if line.strip():
            block.append(line.rstrip())
        elif block:
            yield block
            block = []
    if block:
        yield block


def page(help_text, program, version, date, summary, see_also):
    out = [
        '.TH "%s" "1" "%s" "%s" "User Commands"' % (program.upper(), date, version),
        ".SH NAME",
        "%s \\- %s" % (program, escape(summary)),
    ]
    section = None
    for block in blocks(help_text):
        heading = HEADING.match(block[0])
        if heading:
            title, rest = heading.group(1), heading.group(2)
            lines = ([rest] if rest else []) + block[1:]
            if title == "Usage":
                out += [".SH SYNOPSIS"] + synopsis(block, program)
                section = "SYNOPSIS"
                continue
            name = title.upper()
            if section == "OPTIONS" and name.endswith("OPTIONS"):
                out.append(".SS " + title)
            else:
                out.append(".SH " + name)
                section = name
            out += body(lines)
            continue
        if section == "SYNOPSIS":
            out.append(".SH DESCRIPTION")
            section = "DESCRIPTION"
        elif section == "DESCRIPTION" and any(OPTION.match(line.strip()) for line in block if line.startswith(" ")):
            out.append(".SH OPTIONS")
            section = "OPTIONS"
        out += body(block)
    if see_also:
        out += [".SH SEE ALSO", ",\n".join(".BR %s (%s)" % tuple(ref[:-1].split("(")) for ref in see_also.split())]
    return "\n".join(out) + "\n"


def main():
    output, program_path, version, date, summary, see_also = sys.argv[1:7]
    help_text = subprocess.run([program_path, "--help"], check=True, capture_output=True, text=True).stdout
    program = os.path.basename(program_path)
    with open(output, "w", encoding="utf-8") as file:
        file.write(page(help_text, program, version, date, summary, see_also))


if __name__ == "__main__":
    main()
