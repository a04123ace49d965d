#!/usr/bin/env bash
# A day opened from the month view: a schedule holding items, Enter on the
# day, the keys moving through days, an item copied to the next day and the
# copy taken back, then the item deleted. Keeps a screenshot of every step.
# Usage: schedule_view.sh PROGRAM TOOL SCREENSHOT_DIR     (exit 77 = skipped)
source "$(dirname "$0")/x_session.sh" "$@"
command -v xclip >/dev/null 2>&1 || { echo "skipped: xclip is not installed"; exit 77; }

shot_prefix=day
meeting=$'\tMeeting$'
paste_item() {
  printf '%s' "$1" | xclip -selection clipboard -i >/dev/null 2>&1
  focus_window
  xdotool key ctrl+v
}

"$tool" new "$work/plan.adb" >/dev/null || fail "no schedule"
start_program "$work/plan.adb"
wait_for_program_window

# Two items on today, pasted in the month view.
paste_item $'表題:Meeting\r\n開始:10:00\r\n終了:11:00\r\n場所:Room 3\r\n'
wait_for_listed "the first paste" "$meeting" 1
paste_item $'表題:Lunch\r\n開始:12:00\r\n終了:13:00\r\n'
wait_for_listed "the second paste" $'\tLunch$'
shoot 1_month

# Enter opens today in the schedule view, at 8:00; two steps down is the
# 10:00 meeting.
press Return
shoot 2_day
press Right Right Left Left Down Down
shoot 3_keys

# Copied to tomorrow at the same time, then taken back.
xdotool key ctrl+c Right ctrl+v
wait_for_listed "the copy" "$meeting" 2
shoot 4_copied
xdotool key ctrl+z
wait_for_listed "戻す" "$meeting" 1
shoot 5_undone

# Back on today, the meeting goes: the question is answered with OK.
press Left
xdotool key Delete
wait_for_dialog
xdotool key Return
wait_for_listed "the delete" "$meeting" 0
shoot 6_deleted
wait_for_listed "the delete took the wrong item" $'\tLunch$' 1

press Escape
shoot 7_month
echo "e2e schedule view: ok"
