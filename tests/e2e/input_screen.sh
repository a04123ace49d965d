#!/usr/bin/env bash
# A new user types an appointment: a new schedule, Ctrl+I, a title, a start
# time whose end follows it, Enter; the item is stored and the month view is
# back. Then Ctrl+I and Esc store nothing. Keeps a screenshot of every step.
# Usage: input_screen.sh PROGRAM TOOL SCREENSHOT_DIR     (exit 77 = skipped)
source "$(dirname "$0")/x_session.sh" "$@"

shot_prefix=input

start_program
wait_for_program_window

new_schedule "$work/plan.adb"

press ctrl+i
xdotool type --delay 30 "Lunch"
xdotool key Tab
xdotool type --delay 30 "12"
xdotool key Tab
shoot 1_typed
xdotool key Return
wait_for_listed "the typed item at 12:00" $'12:00\t.*\tLunch$'
shoot 2_stored
stored=$shown

# The input screen opens and closes again: the month view is as it was.
press ctrl+i
xdotool type --delay 30 "Dropped"
xdotool key Escape Escape
wait_for_picture "$stored" "Esc on the input screen"
shoot 3_left
[ "$(listed .)" -eq 1 ] || fail "Esc stored an item"
echo "e2e input screen: ok"
