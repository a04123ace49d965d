#!/usr/bin/env bash
# The window and a script on one schedule: the window is open on it when
# the tool adds an item; the window shows that item by itself, before any
# key is pressed, and an item then typed in the window is stored beside it.
# Keeps a screenshot of each step.
# Usage: two_writers.sh PROGRAM TOOL SCREENSHOT_DIR     (exit 77 = skipped)
source "$(dirname "$0")/x_session.sh" "$@"

shot_prefix=two_writers
today=$(date +%Y/%-m/%-d)
window_pixels() { import -window "$id" rgb:- 2>/dev/null | md5sum; }

schedule_opened_at_start

start_program
id=$(program_window)
[ -n "$id" ] || { cat "$work/app.log"; fail "no window titled Pelrin++"; }
xdotool windowfocus "$id"
sleep 0.5
before=$(window_pixels)
[ "$before" = "$(window_pixels)" ] || fail "the window changes by itself"
shoot 1_open

printf '表題:FromScript\n期日:%s\n開始:9:00\n' "$today" | "$tool" add "$work/plan.adb" || fail "the tool could not add"
shown=
for _ in $(seq 30); do
  sleep 0.1
  [ "$(window_pixels)" != "$before" ] && { shown=yes; break; }
done
[ -n "$shown" ] || fail "the window did not show the tool's item"
shoot 2_tool_item_shown

xdotool key ctrl+i
sleep 0.5
xdotool type --delay 30 "FromWindow"
xdotool key Return
for _ in $(seq 50); do "$tool" list "$work/plan.adb" | grep -q $'\tFromWindow$' && break; sleep 0.1; done
shoot 3_window_item
list=$("$tool" list "$work/plan.adb")
grep -q $'\tFromScript$' <<<"$list" || { echo "$list"; fail "the window's change dropped the tool's item"; }
grep -q $'\tFromWindow$' <<<"$list" || { echo "$list"; fail "the window's item was not stored"; }
"$tool" check "$work/plan.adb" || fail "the schedule is not sound"
echo "e2e two writers: ok"
