#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every text of the sizing window has its Russian translation: the Qt
# Linguist file, brought up to date with the code in a copy, holds no
# unfinished text, and each translation keeps its source's %1, %2 … and
# its one mnemonic (&) when the source has one.
#   tests/ui_sizing/window_translations_check.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$source_dir/ui/sizing/translations/wirecalc-sizing_ru.ts" "$work/ru.ts"
"$source_dir/ui/sizing/translations/update.sh" "$work/ru.ts"
python3 - "$work/ru.ts" <<'PY'
import re, sys, xml.etree.ElementTree as ET

messages = ET.parse(sys.argv[1]).getroot().iter("message")
problems, count = [], 0
for message in messages:
    count += 1
    source = message.findtext("source")
    translation = message.find("translation")
    text = translation.text or ""
    if translation.get("type") == "unfinished" or not text:
        problems.append(f"not translated: {source!r}")
        continue
    if sorted(re.findall(r"%\d", source)) != sorted(re.findall(r"%\d", text)):
        problems.append(f"other placeholders: {source!r} -> {text!r}")
    mnemonics = lambda s: len(re.findall(r"&(?!&)", s.replace("&&", "")))
    if mnemonics(source) != mnemonics(text):
        problems.append(f"other mnemonics: {source!r} -> {text!r}")
if count == 0:
    problems.append("no text at all: the update found no source")
for problem in problems:
    print(problem)
print(f"{count} texts, {len(problems)} problems")
sys.exit(1 if problems else 0)
PY
