#!/usr/bin/env bash
# Starts the real program in a virtual X server, checks that it is the one
# window called "Pelrin++" and that a second start hands over and ends, and
# keeps a screenshot of the window.
# Usage: main_window.sh PROGRAM SCREENSHOT_DIR     (exit 77 = skipped)
set -u
program=$1
shots=$2
for tool in Xvfb twm xwininfo xdotool import; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "skipped: $tool is not installed"
    exit 77
  fi
done

work=$(mktemp -d)
app= wm= xvfb=
trap 'kill "$app" "$wm" "$xvfb" 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM

display=:$(( (RANDOM % 400) + 100 ))
Xvfb "$display" -screen 0 640x480x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=$display
for _ in $(seq 50); do xwininfo -root >/dev/null 2>&1 && break; sleep 0.1; done
# A window manager, so that the screenshot shows the title bar.
# Xvfb has only its built-in "fixed" font, so twm is told to use it.
printf 'RandomPlacement\nNoGrabServer\n' >"$work/twmrc"
for font in TitleFont ResizeFont MenuFont IconFont IconManagerFont; do
  printf '%s "fixed"\n' "$font" >>"$work/twmrc"
done
LC_ALL=C twm -f "$work/twmrc" >/dev/null 2>&1 &
wm=$!

"$program" >"$work/app.log" 2>&1 &
app=$!

window_id() { xwininfo -root -tree 2>/dev/null | awk '/"Pelrin\+\+"/ { print $1; exit }'; }
for _ in $(seq 100); do [ -n "$(window_id)" ] && break; sleep 0.1; done
id=$(window_id)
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

mkdir -p "$shots"
sleep 0.5
import -window root "$shots/main_window.png" || { echo "FAIL: no screenshot"; exit 1; }
echo "screenshot: $shots/main_window.png"

# Open the "＊" menu and its first sub-menu for a second picture.
read -r x y < <(xwininfo -id "$id" | awk '/Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 } END { print x, y }')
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
