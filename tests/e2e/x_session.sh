# Shared by the end-to-end scripts: a virtual X server with a small window
# manager, a throw-away home with private settings, data, cache and runtime
# folders, and helpers that find, drive and photograph the program's window,
# each waiting for what it needs to see. Source it with the script's arguments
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
shown= shown_before=
cleanup() {
  kill "${app_pids[@]}" 2>/dev/null
  kill "$wm" "$xvfb" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache \
  XDG_STATE_HOME=$work/state XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM

# Fails the test; the program's output, if any, goes with the reason, and
# a screenshot shows the screen as it was.
fail() {
  echo "FAIL: $*"
  [ -n "${DISPLAY:-}" ] && import -window root "$shots/${shot_prefix:-e2e}_failed.png" 2>/dev/null &&
    echo "screenshot: $shots/${shot_prefix:-e2e}_failed.png"
  [ -s "$work/app.log" ] && { echo "--- the program's output:"; cat "$work/app.log"; }
  exit 1
}

# Every step waits for what it needs to see, not for a span of time:
# COMMAND is tried every tenth of a second until it succeeds, for at most
# SECONDS; false when it never did. The caller fails with the reason.
wait_until() {
  local seconds=$1
  shift
  local deadline=$((${EPOCHREALTIME//[!0-9]/} + seconds * 1000000))
  until "$@"; do
    ((${EPOCHREALTIME//[!0-9]/} < deadline)) || return 1
    sleep 0.1
  done
}
is_filled() { [ -s "$1" ]; }

# Xvfb picks a free display itself and writes its number once it listens,
# so that tests running side by side never meet on one display.
# A script may ask for another screen size by setting $screen first. The
# server keeps running between clients: a check that connects and leaves
# before twm has connected must not make it start over under twm.
Xvfb -displayfd 3 -screen 0 "${screen:-640x480}x24" -nolisten tcp -noreset 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
wait_until 10 is_filled "$work/display" || fail "Xvfb did not start"
display=:$(head -n 1 "$work/display")
export DISPLAY=$display
# Xvfb has only its built-in "fixed" font, so twm is told to use it.
printf 'RandomPlacement\nNoGrabServer\n' >"$work/twmrc"
for font in TitleFont ResizeFont MenuFont IconFont IconManagerFont; do
  printf '%s "fixed"\n' "$font" >>"$work/twmrc"
done
LC_ALL=C twm -f "$work/twmrc" >"$work/twm.log" 2>&1 &
wm=$!
# twm makes its own windows once it runs; a window shown before that would
# not be managed.
has_windows() { xwininfo -root -children 2>/dev/null | grep -q '^ *0x'; }
wait_until 10 has_windows || { cat "$work/twm.log"; fail "twm did not start"; }

is_viewable() { xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; }
is_gone() { ! is_viewable "$1"; }
has_ended() { ! kill -0 "$1" 2>/dev/null; }

# Waits up to ten seconds for the window to leave the screen.
wait_for_window_gone() { wait_until 10 is_gone "$1" || fail "$2: the window is still on the screen"; }
# Waits up to ten seconds for a process to end.
wait_for_end() { wait_until 10 has_ended "$1" || fail "$2: the program did not end"; }
# Waits up to ten seconds for a file with something in it.
wait_for_file() { wait_until 10 is_filled "$1" || fail "$2: no file $1"; }

# How many lines of the tool's list of a schedule ($work/plan.adb unless
# another is named) match the pattern: listed PATTERN [SCHEDULE].
listed() { "$tool" list "${2:-$work/plan.adb}" | grep -c -- "$1"; }
# Whether COUNT lines, or with COUNT empty any, match: is_listed PATTERN COUNT [SCHEDULE].
is_listed() {
  local n
  n=$(listed "$1" "${3:-}")
  if [ -n "$2" ]; then [ "$n" -eq "$2" ]; else [ "$n" -gt 0 ]; fi
}
# Waits up to ten seconds for the list to hold COUNT (or some) lines
# matching the pattern: wait_for_listed WHAT PATTERN [COUNT [SCHEDULE]].
wait_for_listed() {
  wait_until 10 is_listed "$2" "${3:-}" "${4:-}" && return
  "$tool" list "${4:-$work/plan.adb}"
  fail "$1: $(listed "$2" "${4:-}") lines of the list match \"$2\", ${3:-some} expected"
}

window_size() { xwininfo -id "$1" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w, h }'; }
has_size() { [ "$(window_size "$1")" = "$2 $3" ]; }
# Waits up to ten seconds for the program's window $id to be W x H.
wait_for_size() { wait_until 10 has_size "$id" "$1" "$2" || fail "$3: the window is $(window_size "$id"), not $1 x $2"; }

# A digest of the screen's pixels, the same for the same picture: quick
# enough to be taken many times a second.
screen_digest() {
  if [ -x "${DZ_SCREEN_DIGEST:-}" ]; then
    "$DZ_SCREEN_DIGEST"
  else
    import -window root -depth 8 rgb:- 2>/dev/null | md5sum
  fi
}
# A new digest in $shown; true when it is the same as the one before, that
# is, the program has finished drawing.
screen_settled() {
  local now
  now=$(screen_digest)
  [ "$now" = "$shown" ] && return 0
  shown=$now
  return 1
}
# Whether the settled screen shows a picture other than $shown_before.
screen_redrawn() { screen_settled && [ "$shown" != "$shown_before" ]; }
# Waits up to ten seconds for the screen to stop changing.
settle_screen() {
  shown=$(screen_digest)
  wait_until 10 screen_settled || fail "the screen kept changing"
}
# Waits up to ten seconds for the screen to show a new picture, drawn to
# the end, after the one of $shown_before.
wait_for_redraw() {
  shown=$(screen_digest)
  wait_until 10 screen_redrawn || fail "$1: the screen did not change"
}
# Runs a command that changes what the screen shows, and waits for the
# new picture.
expect_redraw() {
  shown_before=$(screen_digest)
  "$@"
  wait_for_redraw "after $*"
}
# Keys that change what the screen shows.
press() { expect_redraw xdotool key "$@"; }
# Waits up to ten seconds for the screen to show again a picture whose
# digest was kept from $shown.
shows_picture() { [ "$(screen_digest)" = "$1" ]; }
wait_for_picture() { wait_until 10 shows_picture "$1" || fail "$2: the screen is not as it was"; }
# Whether two pictures have the same pixels.
same_picture() { [ "$(compare -metric AE "$1" "$2" null: 2>&1)" = "0" ]; }

# The window titled Pelrin++ once it is on the screen with a picture, as
# $id, waiting up to twenty seconds for it (a sanitizer build starts slowly).
find_program_window() {
  id=$(xwininfo -root -tree 2>/dev/null | awk '/"Pelrin\+\+"/ { print $1; exit }')
  [ -n "$id" ] && is_viewable "$id"
}
has_drawn() { [ "$(import -window "$id" -format %k info: 2>/dev/null)" -gt 1 ]; }
wait_for_program_window() {
  wait_until 20 find_program_window || fail "no window titled Pelrin++"
  wait_until 10 has_drawn || fail "the window drew no picture"
}

# Gives the keyboard to the program's window: twm gives it to the window
# under the pointer, which a closed dialog or a shrunk window leaves nowhere.
focus_window() { timeout 10 xdotool windowfocus --sync "$id" 2>/dev/null || fail "the window did not take the keyboard"; }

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

# The windows of the first program started that are on the screen.
shown_windows() { xdotool search --onlyvisible --pid "${app_pids[0]}" 2>/dev/null; }
# A dialog of the first program started, as $dialog. A menu that is still
# closing is a visible window too, so only a window typed as a dialog counts.
find_dialog() {
  local window
  for window in $(shown_windows); do
    if xprop -id "$window" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _NET_WM_WINDOW_TYPE_DIALOG; then
      dialog=$window
      return 0
    fi
  done
  return 1
}
# Waits up to ten seconds for a dialog and gives it the keyboard.
wait_for_dialog() {
  wait_until 10 find_dialog || fail "no dialog appeared"
  timeout 10 xdotool windowfocus --sync "$dialog" 2>/dev/null || fail "the dialog did not take the keyboard"
}
# Whether COUNT windows of the program are on the screen: the main window
# and each open menu or sub-menu.
shows_windows() { [ "$(shown_windows | wc -l)" -eq "$1" ]; }

# Opens the "＊" menu of the program's window $id and sends it the keys.
menu() {
  read -r x y < <(window_origin "$id")
  xdotool mousemove $((x + 8)) $((y + 8)) click 1
  wait_until 10 shows_windows 2 || fail "the ＊ menu did not open"
  xdotool key "$@"
}

# 新規 through the menu (the first item of the first sub-menu), naming the
# new schedule FILE; then the keyboard is the main window's again.
new_schedule() {
  menu Down Right Return
  wait_for_dialog
  xdotool type --delay 20 "$1"
  xdotool key Return
  wait_for_file "$1" "新規"
  wait_for_window_gone "$dialog" "新規's dialog"
  focus_window
}

# A screenshot of the whole screen as $shots/${shot_prefix}_NAME.png, once
# the program has finished drawing.
shoot() {
  settle_screen
  import -window root "$shots/${shot_prefix}_$1.png" || fail "no screenshot $1"
  echo "screenshot: $shots/${shot_prefix}_$1.png"
}
