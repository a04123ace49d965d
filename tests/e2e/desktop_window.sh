#!/usr/bin/env bash
# The window as a desktop user meets it under a window manager: full screen
# on a large screen with the whole month grid, a sharp picture at a device
# pixel ratio of 2, typing a letter in the month view, Esc on a dialog and a
# menu, and the end by SIGTERM even when the settings cannot be saved.
# Keeps a screenshot of every step.
# Usage: desktop_window.sh PROGRAM TOOL SCREENSHOT_DIR     (exit 77 = skipped)
screen=1280x800
source "$(dirname "$0")/x_session.sh" "$@"

shot_prefix=desktop
# Rows of the picture's area (x y w h) that are black from its left edge
# across 95 % of its width: the month grid's full-width lines.
black_rows() {
  convert "$1" -crop "$(( $4 * 95 / 100 ))x$5+$2+$3" +repage -colorspace gray -threshold 50% \
    -scale "1x$5!" -depth 8 txt:- | grep -c '#000000'
}
# The window $id is $1 x $2 and its screenshot $3 shows the title line and
# the six grid lines of the five week rows, each one pixel thin.
expect_whole_grid() {
  wait_for_size "$1" "$2" "$4"
  shoot "$3"
  read -r x y < <(window_origin "$id")
  lines=$(black_rows "$shots/desktop_$3.png" "$x" "$y" "$1" "$2")
  [ "$lines" = 7 ] || fail "$4: $lines full-width black rows, not the 7 thin grid lines"
}
settings_file=$XDG_CONFIG_HOME/Pelrin/Duzarodivaz.ini

"$tool" new "$work/plan.adb" >/dev/null || fail "no schedule"

# Full screen (F6, the device's taskbar toggle) on a 1280 x 800 screen: the
# title line and all six lines of the five week rows are on the screen.
start_program "$work/plan.adb"
app=${app_pids[-1]}
wait_for_program_window
shoot 1_window
focus_window
xdotool key F6
expect_whole_grid 1280 800 2_full_screen "full screen"

# A letter typed on a day opens the input screen with it, and the program
# stays responsive; Esc takes the letter back, a second Esc leaves the
# input screen unsaved.
press a
xdotool key F6
has_width() { [ "$(window_size "$id" | cut -d' ' -f1)" = "$1" ]; }
wait_until 10 has_width 240 ||
  fail "after typing, the window did not come back from full screen ($(window_size "$id"))"
# The window has shrunk from under the pointer.
focus_window
press Escape
press Escape
[ -z "$("$tool" list "$work/plan.adb")" ] || fail "Esc on the input screen stored the item"

# Esc that closes a dialog or a menu is not also an Esc for the view, which
# would close the window.
# Whatever the Esc did, it did while it took the dialog or the menu away.
xdotool key ctrl+a
wait_for_dialog
shoot 3_about
xdotool key Escape
wait_for_window_gone "$dialog" "Esc on the dialog"
is_viewable "$id" || fail "an Esc on a dialog closed the window"
menu Escape
wait_until 10 shows_windows 1 || fail "Esc did not close the menu"
is_viewable "$id" && kill -0 "$app" 2>/dev/null || fail "an Esc on a menu closed the program"

# SIGTERM ends it and saves the settings.
kill -TERM "$app"
wait_for_end "$app" "SIGTERM"
grep -q '^AppFileName=plan.adb$' "$settings_file" || fail "settings were not saved at SIGTERM"

# With a device pixel ratio of 2 the window is twice as large and the views
# draw at its pixels: grid lines are one pixel thin, not doubled.
QT_SCALE_FACTOR=2 start_program
app=${app_pids[-1]}
wait_for_program_window
expect_whole_grid 480 588 4_device_pixel_ratio_2 "at a device pixel ratio of 2"

# Settings that cannot be saved at a SIGTERM: the reason goes to standard
# error, and the program ends without waiting for a click.
rm -rf "$XDG_CONFIG_HOME/Pelrin"
echo "a file where the settings folder should be" >"$XDG_CONFIG_HOME/Pelrin"
: >"$work/app.log"
kill -TERM "$app"
wait_for_end "$app" "SIGTERM with unsavable settings"
grep -q . "$work/app.log" || fail "the failure to save the settings was not written to standard error"
echo "e2e desktop window: ok"
