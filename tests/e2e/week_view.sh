#!/usr/bin/env bash
# The week view: a schedule holding items today, Ctrl+W from the month
# view, the keys moving through days and cells, the input screen opened
# from a cell with Enter and by typing, and the way back. Keeps a
# screenshot of every step.
# Usage: week_view.sh PROGRAM TOOL SCREENSHOT_DIR     (exit 77 = skipped)
source "$(dirname "$0")/x_session.sh" "$@"

shot_prefix=week
today=$(date +%Y/%-m/%-d)
# Waits up to five seconds for a line of the schedule's list.
wait_for_item() {
  for _ in $(seq 50); do "$tool" list "$work/plan.adb" | grep -q "$1" && return 0; sleep 0.1; done
  "$tool" list "$work/plan.adb"
  fail "$2"
}

"$tool" new "$work/plan.adb" >/dev/null || fail "no schedule"
printf '表題:Meeting\r\n開始:10:00\r\n終了:11:30\r\n' | "$tool" add "$work/plan.adb" --date "$today" >/dev/null \
  || fail "no meeting"
printf '表題:Lunch\r\n開始:12:00\r\n終了:13:00\r\n' | "$tool" add "$work/plan.adb" --date "$today" >/dev/null \
  || fail "no lunch"
start_program "$work/plan.adb"
id=$(program_window)
[ -n "$id" ] || { cat "$work/app.log"; fail "no window titled Pelrin++"; }
xdotool windowfocus "$id"
sleep 0.3

xdotool key ctrl+w
shoot 1_week
# A day on and back, then down the cursor day's ladder.
xdotool key Right Right Left Left Down Down
shoot 2_moved

# Enter opens the selected cell in the input screen: on the empty untimed
# row a new item, which is stored on today; then the week comes back.
xdotool key Home Return
sleep 0.5
xdotool type --delay 30 "Call"
xdotool key Tab
xdotool type --delay 30 "14"
xdotool key Tab
shoot 3_input
xdotool key Return
wait_for_item $'14:00\t.*\tCall$' "the item typed from the week view was not stored at 14:00"
"$tool" list "$work/plan.adb" --from "$today" | grep -q $'\tCall$' || fail "the item is not on today"
shoot 4_back

# Typing on the week starts a new item; Esc leaves it unsaved.
xdotool key x
sleep 0.5
shoot 5_typed
xdotool key Escape Escape
shoot 6_left
[ "$("$tool" list "$work/plan.adb" | wc -l)" -eq 3 ] || fail "leaving the input screen stored something"

xdotool key Escape
shoot 7_month
echo "e2e week view: ok"
