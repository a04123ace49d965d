#!/usr/bin/env bash
# The week view: a schedule holding items today, Ctrl+W from the month
# view, the keys moving through days and cells, the input screen opened
# from a cell with Enter and by typing, and the way back. Keeps a
# screenshot of every step.
# Usage: week_view.sh PROGRAM TOOL SCREENSHOT_DIR     (exit 77 = skipped)
source "$(dirname "$0")/x_session.sh" "$@"

shot_prefix=week
today=$(date +%Y/%-m/%-d)

"$tool" new "$work/plan.adb" >/dev/null || fail "no schedule"
printf '表題:Meeting\r\n開始:10:00\r\n終了:11:30\r\n' | "$tool" add "$work/plan.adb" --date "$today" >/dev/null \
  || fail "no meeting"
printf '表題:Lunch\r\n開始:12:00\r\n終了:13:00\r\n' | "$tool" add "$work/plan.adb" --date "$today" >/dev/null \
  || fail "no lunch"
start_program "$work/plan.adb"
wait_for_program_window
focus_window

press ctrl+w
shoot 1_week
# A day on and back, then down the cursor day's ladder.
press Right Right Left Left Down Down
shoot 2_moved

# Enter opens the selected cell in the input screen: on the empty untimed
# row a new item, which is stored on today; then the week comes back.
press Home Return
xdotool type --delay 30 "Call"
xdotool key Tab
xdotool type --delay 30 "14"
xdotool key Tab
shoot 3_input
xdotool key Return
wait_for_listed "the item typed from the week view at 14:00" $'14:00\t.*\tCall$'
"$tool" list "$work/plan.adb" --from "$today" | grep -q $'\tCall$' || fail "the item is not on today"
shoot 4_back
week=$shown

# Typing on the week starts a new item; Esc leaves it unsaved.
press x
shoot 5_typed
xdotool key Escape Escape
wait_for_picture "$week" "Esc on the input screen"
shoot 6_left
[ "$("$tool" list "$work/plan.adb" | wc -l)" -eq 3 ] || fail "leaving the input screen stored something"

press Escape
shoot 7_month
echo "e2e week view: ok"
