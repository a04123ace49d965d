#!/usr/bin/env bash
# Starts the real program in a virtual X server, checks that it is the one
# window called "Pelrin++" and that a second start hands over and ends, and
# keeps a screenshot of the window.
# Usage: main_window.sh PROGRAM TOOL SCREENSHOT_DIR     (exit 77 = skipped)
source "$(dirname "$0")/x_session.sh" "$@"
shot_prefix=main

start_program
app=${app_pids[0]}
wait_for_program_window
size=$(window_size "$id")
echo "window $id, $size"
[ "$size" = "240 294" ] || fail "window is $size, not 240 294"

# A second start must hand its command line to the first and end at once.
timeout 20 "$program" Update >"$work/second.log" 2>&1
rc=$?
[ "$rc" = 0 ] || { cat "$work/second.log"; fail "second start ended with $rc"; }
count=$(xwininfo -root -tree | grep -c '"Pelrin++"')
[ "$count" = 1 ] || fail "$count windows titled Pelrin++"
kill -0 "$app" || fail "the first instance ended"
shoot window

# Open the "＊" menu and its first sub-menu for a second picture.
read -r x y < <(window_origin "$id")
xdotool mousemove $((x + 8)) $((y + 8)) click 1
wait_until 10 shows_windows 2 || fail "the ＊ menu did not open"
xdotool mousemove $((x + 30)) $((y + 30))
wait_until 10 shows_windows 3 || fail "the sub-menu did not open under the pointer"
shoot window_menu
xdotool key Escape key Escape

# SIGTERM ends the program the orderly way: settings are written.
kill -TERM "$app"
wait_for_end "$app" "SIGTERM"
grep -q '^ToDoRange=' "$XDG_CONFIG_HOME/Pelrin/Duzarodivaz.ini" || fail "settings were not saved at exit"
echo "e2e main window: ok"
