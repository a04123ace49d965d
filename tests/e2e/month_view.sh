#!/usr/bin/env bash
# A new user's first steps: create a schedule, paste an item copied as text
# from another program, see it in the month view with its colour and icon,
# move with the keys and the stylus, close, start again and find the same
# schedule open. Keeps a screenshot of every step.
# Usage: month_view.sh PROGRAM TOOL SCREENSHOT_DIR     (exit 77 = skipped)
source "$(dirname "$0")/x_session.sh" "$@"
command -v xclip >/dev/null 2>&1 || { echo "skipped: xclip is not installed"; exit 77; }

shot_prefix=month
# Pixels of the light-green colour category in the last screenshot.
green_pixels() {
  convert "$shots/month_$1.png" -fill black +opaque '#8CFF91' -fill white -opaque '#8CFF91' \
    -format '%[fx:round(mean*w*h)]' info:
}

start_program
id=$(program_window)
[ -n "$id" ] || { cat "$work/app.log"; fail "no window titled Pelrin++"; }
shoot 1_started

new_schedule "$work/plan.adb"
shoot 2_new

# An item copied as text by another program, pasted onto today.
printf '表題:Meeting\r\n開始:10:00\r\n終了:11:00\r\n場所:Room 3\r\nﾒﾓ:Bring notes<icn#003><col#005>\r\n' |
  xclip -selection clipboard -i >/dev/null 2>&1
xdotool windowfocus "$id"
sleep 0.3
xdotool key ctrl+v
for _ in $(seq 50); do "$tool" list "$work/plan.adb" | grep -q $'\tMeeting$' && break; sleep 0.1; done
"$tool" list "$work/plan.adb" | grep -q $'\tMeeting$' || fail "the pasted item was not stored"
shoot 3_pasted

# The keys and the stylus move the selection; off its day, the item shows
# in its own colour rather than inverted as the selection.
xdotool key Right Down
shoot 4_keys
[ "$(green_pixels 4_keys)" -gt 20 ] || fail "the pasted item's colour is not shown"
import -window "$id" "$shots/month_window.png" || fail "no picture of the window"
read -r x y < <(window_origin "$id")
xdotool mousemove $((x + 40)) $((y + 200)) click 1
shoot 5_tap

# 終了: the last item of the menu. The settings remember the schedule.
menu Up Return
for _ in $(seq 100); do kill -0 "${app_pids[0]}" 2>/dev/null || break; sleep 0.1; done
kill -0 "${app_pids[0]}" 2>/dev/null && fail "終了 did not end the program"
grep -q '^AppFileName=plan.adb$' "$XDG_CONFIG_HOME/Pelrin/Duzarodivaz.ini" ||
  fail "the schedule was not remembered"

start_program
id=$(program_window)
[ -n "$id" ] || fail "no window after the second start"
xdotool windowfocus "$id"
sleep 0.3
xdotool key Right
shoot 6_restarted
[ "$(green_pixels 6_restarted)" -gt 20 ] || fail "the schedule was not open again"
echo "e2e month view: ok"
