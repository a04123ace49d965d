#!/usr/bin/env bash
# The window and a script on one schedule: the window is open on it when
# the tool adds an item; the window shows that item by itself, before any
# key is pressed, and an item then typed in the window is stored beside it.
# Keeps a screenshot of each step.
# Usage: two_writers.sh PROGRAM TOOL SCREENSHOT_DIR     (exit 77 = skipped)
source "$(dirname "$0")/x_session.sh" "$@"

shot_prefix=two_writers
today=$(date +%Y/%-m/%-d)

schedule_opened_at_start

start_program
wait_for_program_window
focus_window
# Once drawn, the window keeps its picture until something changes.
shoot 1_open
shown_before=$shown

printf '表題:FromScript\n期日:%s\n開始:9:00\n' "$today" | "$tool" add "$work/plan.adb" || fail "the tool could not add"
wait_for_redraw "the window showing the tool's item by itself"
shoot 2_tool_item_shown

press ctrl+i
xdotool type --delay 30 "FromWindow"
xdotool key Return
wait_for_listed "the window's item" $'\tFromWindow$'
shoot 3_window_item
list=$("$tool" list "$work/plan.adb")
grep -q $'\tFromScript$' <<<"$list" || { echo "$list"; fail "the window's change dropped the tool's item"; }
grep -q $'\tFromWindow$' <<<"$list" || { echo "$list"; fail "the window's item was not stored"; }
"$tool" check "$work/plan.adb" || fail "the schedule is not sound"
echo "e2e two writers: ok"
