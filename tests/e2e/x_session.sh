# Shared by the end-to-end scripts: a virtual X server with a small window
# manager, a throw-away home with private settings and runtime folders, and
# helpers to find and photograph the program's window. Source it with the script's arguments
# (PROGRAM TOOL SCREENSHOT_DIR); it sets $program, $tool, $shots and $work,
# and cleans up.
set -u
program=$1
tool=$2
shots=$3
mkdir -p "$shots"
for needed in Xvfb twm xwininfo xdotool import; do
  if ! command -v "$needed" >/dev/null 2>&1; then
    echo "skipped: $needed is not installed"
    exit 77
  fi
done

work=$(mktemp -d)
xvfb= wm=
app_pids=()
cleanup() {
  kill "${app_pids[@]}" 2>/dev/null
  kill "$wm" "$xvfb" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM

# Xvfb picks a free display itself and writes its number once it listens,
# so that tests running side by side never meet on one display.
# A script may ask for another screen size by setting $screen first.
Xvfb -displayfd 3 -screen 0 "${screen:-640x480}x24" -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
display=:$(head -n 1 "$work/display")
export DISPLAY=$display
# Xvfb has only its built-in "fixed" font, so twm is told to use it.
printf 'RandomPlacement\nNoGrabServer\n' >"$work/twmrc"
for font in TitleFont ResizeFont MenuFont IconFont IconManagerFont; do
  printf '%s "fixed"\n' "$font" >>"$work/twmrc"
done
LC_ALL=C twm -f "$work/twmrc" >/dev/null 2>&1 &
wm=$!

fail() { echo "FAIL: $*"; exit 1; }

# The id of the window titled Pelrin++ once it is on the screen, waiting up
# to twenty seconds for it (a sanitizer build starts slowly).
program_window() {
  local id=
  for _ in $(seq 200); do
    id=$(xwininfo -root -tree 2>/dev/null | awk '/"Pelrin\+\+"/ { print $1; exit }')
    if [ -n "$id" ] && xwininfo -id "$id" 2>/dev/null | grep -q 'IsViewable'; then
      sleep 0.5  # let it draw its first picture
      echo "$id"
      return
    fi
    sleep 0.1
  done
}

# Absolute position of a window's client area: "x y".
window_origin() {
  xwininfo -id "$1" | awk '/Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 } END { print x, y }'
}

# An empty schedule $work/plan.adb, made by the tool, that the program
# opens when it starts.
schedule_opened_at_start() {
  "$tool" new "$work/plan.adb" || fail "no schedule"
  mkdir -p "$XDG_CONFIG_HOME/Pelrin"
  printf '[General]\nAppFileDir=%s/\nAppFileName=plan.adb\n' "$work" >"$XDG_CONFIG_HOME/Pelrin/Duzarodivaz.ini"
}

start_program() {
  "$program" "$@" >>"$work/app.log" 2>&1 &
  app_pids+=($!)
}

# Waits up to ten seconds for a dialog of the first program started and
# gives it the keyboard; $dialog is its window. A menu that is still closing
# is a visible window too, so only a window typed as a dialog counts.
wait_for_dialog() {
  local window
  for _ in $(seq 100); do
    for window in $(xdotool search --onlyvisible --pid "${app_pids[0]}" 2>/dev/null); do
      if xprop -id "$window" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _NET_WM_WINDOW_TYPE_DIALOG; then
        dialog=$window
        sleep 0.3
        timeout 5 xdotool windowfocus --sync "$dialog" 2>/dev/null
        return 0
      fi
    done
    sleep 0.1
  done
  fail "no dialog appeared"
}

# Opens the "＊" menu of the program's window $id and sends it the keys.
menu() {
  read -r x y < <(window_origin "$id")
  xdotool mousemove $((x + 8)) $((y + 8)) click 1
  sleep 0.5
  xdotool key "$@"
}

# 新規 through the menu (the first item of the first sub-menu), naming the
# new schedule FILE; then the keyboard is the main window's again.
new_schedule() {
  menu Down Right Return
  wait_for_dialog
  xdotool type --delay 20 "$1"
  xdotool key Return
  for _ in $(seq 100); do [ -f "$1" ] && break; sleep 0.1; done
  [ -f "$1" ] || fail "新規 did not create the schedule"
  timeout 5 xdotool windowfocus --sync "$id" 2>/dev/null
}

# A screenshot of the whole screen as $shots/${shot_prefix}_NAME.png, once
# the program had time to draw.
shoot() {
  sleep 0.7
  import -window root "$shots/${shot_prefix}_$1.png" || fail "no screenshot $1"
  echo "screenshot: $shots/${shot_prefix}_$1.png"
}
