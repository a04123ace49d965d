#!/usr/bin/env bash
# The five views in the real window: application key 1 (F2) steps through
# the four calendar views, the toolbar's buttons reach them and the ToDo
# view; from each view Ctrl+I opens the input screen and an item typed
# there is stored. Keeps a screenshot of every view.
# Usage: five_views.sh PROGRAM TOOL SCREENSHOT_DIR     (exit 77 = skipped)
source "$(dirname "$0")/x_session.sh" "$@"
shot_prefix=views

start_program
wait_for_program_window
new_schedule "$work/plan.adb"

# The window's own picture, to tell one view from another, once drawn.
view_picture() { settle_screen && import -window "$id" "$work/view_$1.png"; }
differs() { ! same_picture "$work/view_$1.png" "$work/view_$2.png"; }
# Ctrl+I, a title, Enter: an item of that title is stored (a new one, or
# in the list views the selected one) and the view comes back.
type_item() {
  press ctrl+i
  xdotool key ctrl+a
  xdotool type --delay 30 "From $1"
  xdotool key Return
  wait_for_listed "an item stored from the $1 view" $'\t'"From $1\$"
}

view_picture start
previous=start
# From the month view the key goes on to the week, schedule, three-month
# and month views.
for view in week day three_month month; do
  press F2
  view_picture "$view"
  differs "$view" "$previous" || fail "F2 did not change the view to $view"
  shoot "key_$view"
  type_item "$view"
  previous=$view
done

# The toolbar: ToDo, then the four calendar views, each a picture of its own.
# The places clicked are the middles of the buttons at the pocket size.
click_toolbar() {
  read -r x y < <(window_origin "$id")
  expect_redraw xdotool mousemove $((x + $1)) $((y + 13)) click 1
}
click_toolbar 150
view_picture todo
differs todo month || fail "the ToDo button did not show the ToDo view"
shoot toolbar_todo
type_item todo
previous=todo
for button in "40 three_month_button" "61 month_button" "81 week_button" "102 day_button"; do
  read -r across name <<<"$button"
  click_toolbar "$across"
  view_picture "$name"
  differs "$name" "$previous" || fail "the toolbar button at $across did not change the view"
  shoot "toolbar_$name"
  previous=$name
done
echo "e2e five views: ok"
