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
wait_for_program_window
shoot 1_started

new_schedule "$work/plan.adb"
shoot 2_new

# An item copied as text by another program, pasted onto today.
printf '表題:Meeting\r\n開始:10:00\r\n終了:11:00\r\n場所:Room 3\r\nﾒﾓ:Bring notes<icn#003><col#005>\r\n' |
  xclip -selection clipboard -i >/dev/null 2>&1
focus_window
press ctrl+v
wait_for_listed "the paste" $'\tMeeting$'
shoot 3_pasted

# The keys and the stylus move the selection; off its day, the item shows
# in its own colour rather than inverted as the selection.
press Right Down
shoot 4_keys
[ "$(green_pixels 4_keys)" -gt 20 ] || fail "the pasted item's colour is not shown"
import -window "$id" "$shots/month_window.png" || fail "no picture of the window"
read -r x y < <(window_origin "$id")
expect_redraw xdotool mousemove $((x + 40)) $((y + 200)) click 1
shoot 5_tap

# 終了: the last item of the menu. The settings remember the schedule.
menu Up Return
wait_for_end "${app_pids[0]}" "終了"
grep -q '^AppFileName=plan.adb$' "$XDG_CONFIG_HOME/Pelrin/Duzarodivaz.ini" ||
  fail "the schedule was not remembered"

start_program
wait_for_program_window
focus_window
press Right
shoot 6_restarted
[ "$(green_pixels 6_restarted)" -gt 20 ] || fail "the schedule was not open again"
echo "e2e month view: ok"
