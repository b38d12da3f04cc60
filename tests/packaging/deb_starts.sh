#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package with CPack, unpacks it into a scratch root, and
# starts each unpacked window program on a private X server, the calculator
# and then the sizing window: its window must appear, of the class its
# desktop entry names, and closing it with Alt+F4 must end the program with
# exit code 0.
# Usage: deb_starts.sh CPACK BUILD_DIR
set -euo pipefail
cpack=$1 build=$2
. "$(dirname "$0")/../real_window/xsession.sh"
scratch=$xsession_scratch

# CPack first brings the build up to date (its preinstall step), so on a
# build that is not, this is a build; it may take what is left of the budget.
timeout --kill-after=5 "$(xsession_seconds_left)" \
  "$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$scratch/package" >"$scratch/cpack.log" 2>&1 ||
  { echo "cpack failed or did not finish within the test's time"; exit 1; }
debs=("$scratch"/package/*.deb)
[ ${#debs[@]} -eq 1 ] || { echo "expected one package, found: ${debs[*]}"; exit 1; }
deb=${debs[0]}

[ "$(dpkg-deb --field "$deb" Package)" = wirecalc ] || { echo "the package is not named wirecalc"; exit 1; }
depends=$(dpkg-deb --field "$deb" Depends)
for needed in libqt6widgets6 fonts-wine; do
  [[ $depends == *"$needed"* ]] || { echo "the package does not depend on $needed: $depends"; exit 1; }
done
contents=$(dpkg-deb --contents "$deb")
for path in ./usr/bin/wirecalc ./usr/bin/wirecalc-cli ./usr/bin/wirecalc-sizing ./usr/share/applications/ ./usr/share/metainfo/ \
  ./usr/share/icons/hicolor/32x32/apps/ ./usr/share/icons/hicolor/scalable/apps/; do
  grep -q " $path\$" <<<"$contents" || { echo "the package has nothing at $path"; exit 1; }
done

dpkg -x "$deb" "$scratch/root"
xsession_start
xsession_launch "$scratch/root/usr/bin/wirecalc"
program=$xsession_program_pid
window=$(xsession_window_of "$program" "$xsession_window_title")
# The desktop ties a window to its menu entry and icon by its class.
class_is_the_entrys() {  # window program
  local wm_class class
  wm_class=$(grep -lx "Exec=$2" "$scratch"/root/usr/share/applications/*.desktop |
    xargs grep -h '^StartupWMClass=' | cut -d= -f2)
  [ -n "$wm_class" ] || { echo "the desktop entry of $2 names no StartupWMClass"; return 1; }
  class=$(xsession_bounded xprop -id "$1" WM_CLASS)
  [[ $class == *"\"$wm_class\""* ]] || { echo "the window of $2 is not of the class $wm_class: $class"; return 1; }
}
# Both windows show their program's 32 x 32 icon, where the desktop has none of its own.
shows_its_icon() {  # window program
  local icon
  icon=$(xsession_bounded xprop -id "$1" _NET_WM_ICON)
  [[ $icon == *"Icon (32 x 32)"* ]] || { echo "the window of $2 shows no 32x32 icon"; return 1; }
}
class_is_the_entrys "$window" wirecalc || exit 1
shows_its_icon "$window" wirecalc || exit 1
xsession_close_program "$program" "$window"

# The sizing window's title names its schedule, so its window is the one of
# its process with a title (Qt's leader window has none).
xsession_launch "$scratch/root/usr/bin/wirecalc-sizing"
program=$xsession_program_pid
window=$(xsession_window_of "$program" '.+') || { echo "wirecalc-sizing showed no window"; exit 1; }
class_is_the_entrys "$window" wirecalc-sizing || exit 1
shows_its_icon "$window" wirecalc-sizing || exit 1
xsession_close_program "$program" "$window"
echo "$(basename "$deb"): installs, both windows start and close with exit code 0"
