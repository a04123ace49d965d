#!/usr/bin/env bash
# The ToDo view and the three-month view in the real window: a ToDo item
# due today marked done with Delete, Esc back to the month view, then the
# three-month view walking its calendars. Keeps a screenshot of every step.
# Usage: todo_three_month.sh PROGRAM TOOL SCREENSHOT_DIR     (exit 77 = skipped)
source "$(dirname "$0")/x_session.sh" "$@"

shot_prefix=todo
today=$(date +%Y/%-m/%-d)

"$tool" new "$work/plan.adb" >/dev/null || fail "no schedule"
printf '表題:Report\n開始:10:00\n期日:%s\n有効:1\nTo:1\n' "$today" | "$tool" add "$work/plan.adb" ||
  fail "no ToDo item"
start_program "$work/plan.adb"
wait_for_program_window
focus_window

press ctrl+t
shoot 1_todo
# Delete asks "削除しますか？"; OK marks the item done.
xdotool key Delete
wait_for_dialog
xdotool key Return
wait_for_listed "marked done" "Report(Done $today)"
wait_for_window_gone "$dialog" "the question"
shoot 2_done

focus_window
press ctrl+h
shoot 3_three_month
press Right Right shift+Down ctrl+Down ctrl+Up Down
shoot 4_keys
is_viewable "$id" || fail "the window is gone"
echo "e2e ToDo and three-month views: ok"
