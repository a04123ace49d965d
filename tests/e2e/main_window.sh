#!/usr/bin/env bash
# Starts the real program in a virtual X server, checks that it is the one
# window called "Pelrin++" and that a second start hands over and ends, and
# keeps a screenshot of the window.
# Usage: main_window.sh PROGRAM TOOL SCREENSHOT_DIR     (exit 77 = skipped)
source "$(dirname "$0")/x_session.sh" "$@"

start_program
app=${app_pids[0]}
id=$(program_window)
if [ -z "$id" ]; then
  echo "FAIL: no window titled Pelrin++"; cat "$work/app.log"; exit 1
fi
size=$(xwininfo -id "$id" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }')
echo "window $id, $size"
[ "$size" = "240x294" ] || { echo "FAIL: window is $size, not 240x294"; exit 1; }

# A second start must hand its command line to the first and end at once.
timeout 20 "$program" Update >"$work/second.log" 2>&1
rc=$?
[ "$rc" = 0 ] || { echo "FAIL: second start ended with $rc"; cat "$work/second.log"; exit 1; }
count=$(xwininfo -root -tree | grep -c '"Pelrin++"')
[ "$count" = 1 ] || { echo "FAIL: $count windows titled Pelrin++"; exit 1; }
kill -0 "$app" || { echo "FAIL: the first instance ended"; exit 1; }

sleep 0.5
import -window root "$shots/main_window.png" || { echo "FAIL: no screenshot"; exit 1; }
echo "screenshot: $shots/main_window.png"

# Open the "＊" menu and its first sub-menu for a second picture.
read -r x y < <(window_origin "$id")
xdotool mousemove $((x + 8)) $((y + 8)) click 1
sleep 0.5
xdotool mousemove $((x + 30)) $((y + 30))
sleep 0.5
import -window root "$shots/main_window_menu.png" || { echo "FAIL: no menu screenshot"; exit 1; }
echo "screenshot: $shots/main_window_menu.png"
xdotool key Escape key Escape

# SIGTERM ends the program the orderly way: settings are written.
kill -TERM "$app"
for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$app" 2>/dev/null; then echo "FAIL: SIGTERM did not end the program"; exit 1; fi
grep -q '^ToDoRange=' "$XDG_CONFIG_HOME/Pelrin/Duzarodivaz.ini" ||
  { echo "FAIL: settings were not saved at exit"; exit 1; }
echo "e2e main window: ok"
