#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Brings the Russian texts' Qt Linguist source up to date with the texts of
# ui/sizing: a new text comes in unfinished, for a translator to fill; a
# text gone from the code goes from the file. No line numbers are kept, so
# an edit elsewhere in a file does not change it.
# lupdate writes the file anew: its licence line goes back after it.
#   ui/sizing/translations/update.sh [TS_FILE]   (default: the one beside it)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
ts=${1:-$here/wirecalc-sizing_ru.ts}
lupdate=$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)
"$lupdate" -silent -locations none -no-obsolete -source-language en -target-language ru \
  -extensions cpp,h -I "$here/../../.." "$here/.." -ts "$ts"
grep -q 'SPDX-License-Identifier' "$ts" || sed -i '1a <!-- SPDX-License-Identifier: GPL-3.0-or-later -->' "$ts"
