#!/usr/bin/env bash
# A new user types an appointment: a new schedule, Ctrl+I, a title, a start
# time whose end follows it, Enter; the item is stored and the month view is
# back. Then Ctrl+I and Esc store nothing. Keeps a screenshot of every step.
# Usage: input_screen.sh PROGRAM TOOL SCREENSHOT_DIR     (exit 77 = skipped)
source "$(dirname "$0")/x_session.sh" "$@"

shot_prefix=input
records() { "$tool" list "$work/plan.adb" | wc -l; }

start_program
id=$(program_window)
[ -n "$id" ] || { cat "$work/app.log"; fail "no window titled Pelrin++"; }

new_schedule "$work/plan.adb"

xdotool key ctrl+i
sleep 0.5
xdotool type --delay 30 "Lunch"
xdotool key Tab
xdotool type --delay 30 "12"
xdotool key Tab
shoot 1_typed
xdotool key Return
for _ in $(seq 50); do "$tool" list "$work/plan.adb" | grep -q $'\tLunch$' && break; sleep 0.1; done
"$tool" list "$work/plan.adb" | grep -q $'12:00\t.*\tLunch$' || { "$tool" list "$work/plan.adb"; fail "the typed item was not stored at 12:00"; }
shoot 2_stored

xdotool key ctrl+i
sleep 0.5
xdotool type --delay 30 "Dropped"
xdotool key Escape Escape
shoot 3_left
[ "$(records)" -eq 1 ] || fail "Esc stored an item"
echo "e2e input screen: ok"
