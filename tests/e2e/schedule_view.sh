#!/usr/bin/env bash
# A day opened from the month view: a schedule holding items, Enter on the
# day, the keys moving through days, an item copied to the next day and the
# copy taken back, then the item deleted. Keeps a screenshot of every step.
# Usage: schedule_view.sh PROGRAM TOOL SCREENSHOT_DIR     (exit 77 = skipped)
source "$(dirname "$0")/x_session.sh" "$@"
command -v xclip >/dev/null 2>&1 || { echo "skipped: xclip is not installed"; exit 77; }

shot_prefix=day
meetings() { "$tool" list "$work/plan.adb" | grep -c $'\tMeeting$'; }
# Waits up to five seconds for the number of stored meetings.
wait_for_meetings() {
  for _ in $(seq 50); do [ "$(meetings)" -eq "$1" ] && return 0; sleep 0.1; done
  fail "$2: $(meetings) meetings stored, $1 expected"
}
paste_item() {
  printf '%s' "$1" | xclip -selection clipboard -i >/dev/null 2>&1
  xdotool windowfocus "$id"
  sleep 0.3
  xdotool key ctrl+v
}

"$tool" new "$work/plan.adb" >/dev/null || fail "no schedule"
start_program "$work/plan.adb"
id=$(program_window)
[ -n "$id" ] || { cat "$work/app.log"; fail "no window titled Pelrin++"; }

# Two items on today, pasted in the month view.
paste_item $'表題:Meeting\r\n開始:10:00\r\n終了:11:00\r\n場所:Room 3\r\n'
wait_for_meetings 1 "the first paste"
paste_item $'表題:Lunch\r\n開始:12:00\r\n終了:13:00\r\n'
for _ in $(seq 50); do "$tool" list "$work/plan.adb" | grep -q $'\tLunch$' && break; sleep 0.1; done
shoot 1_month

# Enter opens today in the schedule view, at 8:00; two steps down is the
# 10:00 meeting.
xdotool key Return
shoot 2_day
xdotool key Right Right Left Left Down Down
shoot 3_keys

# Copied to tomorrow at the same time, then taken back.
xdotool key ctrl+c Right ctrl+v
wait_for_meetings 2 "the copy"
shoot 4_copied
xdotool key ctrl+z
wait_for_meetings 1 "戻す"
shoot 5_undone

# Back on today, the meeting goes: the question is answered with OK.
xdotool key Left
sleep 0.5
xdotool key Delete
wait_for_dialog
xdotool key Return
wait_for_meetings 0 "the delete"
shoot 6_deleted
"$tool" list "$work/plan.adb" | grep -q $'\tLunch$' || fail "the delete took the wrong item"

xdotool key Escape
shoot 7_month
echo "e2e schedule view: ok"
