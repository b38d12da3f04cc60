# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the real-window check and the screenshot script: the program's
# window on a private X server with openbox (xsession.sh),
# its frame's place on the screen, and the typical road typed and clicked
# through real X key and mouse events.

. "$(dirname "${BASH_SOURCE[0]}")/xsession.sh"

readonly window_title=$xsession_window_title

# Starts `program` in the C.UTF-8 locale ("." as decimal separator) and
# sets window_pid and window_id once its window is mapped and active.
window_start() {
  LC_ALL=C.UTF-8 xsession_launch "$1"
  window_pid=$xsession_program_pid
  window_id=$(xsession_window_of "$window_pid" "$window_title")
}

# The window's frame as the window manager draws it: "x y width height".
window_frame() {
  local left right top bottom x y width height
  read -r left right top bottom < <(timeout 5 xprop -id "$window_id" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  read -r x y width height < <(timeout 5 xwininfo -id "$window_id" |
    awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
         /Width:/ {w = $2} /Height:/ {h = $2} END {print x, y, w, h}')
  echo "$((x - left)) $((y - top)) $((width + left + right)) $((height + top + bottom))"
}

window_frame_is() {
  [ "$(window_frame)" = "$1" ]
}

# Clicks the middle of a control given by its place in the window's client
# area (left top width height, as the layout stores them).
window_click() {
  local x y
  read -r x y < <(timeout 5 xwininfo -id "$window_id" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4} END {print x, y}')
  xsession_bounded xdotool mousemove --sync $((x + $1 + $3 / 2)) $((y + $2 + $4 / 2)) click 1
}

# The typical road: diameter 1, length 10, voltage 220, current 10, copper
# and two conductors left checked, then "Вычислить".
window_typical_road() {
  xsession_bounded xdotool type --delay 20 1                    # over the selected 0.001
  window_click $((8 + 24)) $((8 + 192)) 89 17                   # "диаметр, мм"
  xsession_bounded xdotool key --delay 20 Tab Tab Tab           # on to the voltage field
  xsession_bounded xdotool type --delay 20 220
  xsession_bounded xdotool key Tab
  xsession_bounded xdotool type --delay 20 10                   # current
  xsession_bounded xdotool key --delay 20 Tab Tab               # past the cross-section field
  xsession_bounded xdotool type --delay 20 10                   # length
  xsession_bounded xdotool key --delay 20 Tab Return            # Enter on "Вычислить"
}
