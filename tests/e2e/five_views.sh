#!/usr/bin/env bash
# The five views in the real window: application key 1 (F2) steps through
# the four calendar views, the toolbar's buttons reach them and the ToDo
# view; from each view Ctrl+I opens the input screen and an item typed
# there is stored. Keeps a screenshot of every view.
# Usage: five_views.sh PROGRAM TOOL SCREENSHOT_DIR     (exit 77 = skipped)
source "$(dirname "$0")/x_session.sh" "$@"
shot_prefix=views

start_program
id=$(program_window)
[ -n "$id" ] || { cat "$work/app.log"; fail "no window titled Pelrin++"; }
new_schedule "$work/plan.adb"

# The window's own picture, to tell one view from another.
view_picture() { sleep 0.7; import -window "$id" "$work/view_$1.png"; }
differs() { [ "$(compare -metric AE "$work/view_$1.png" "$work/view_$2.png" null: 2>&1)" != "0" ]; }
# Ctrl+I, a title, Enter: an item of that title is stored (a new one, or
# in the list views the selected one) and the view comes back.
type_item() {
  xdotool key ctrl+i
  sleep 0.5
  xdotool key ctrl+a
  xdotool type --delay 30 "From $1"
  xdotool key Return
  for _ in $(seq 50); do "$tool" list "$work/plan.adb" | grep -q $'\t'"From $1\$" && return 0; sleep 0.1; done
  fail "no item stored from the $1 view"
}

view_picture start
previous=start
# From the month view the key goes on to the week, schedule, three-month
# and month views.
for view in week day three_month month; do
  xdotool key F2
  view_picture "$view"
  differs "$view" "$previous" || fail "F2 did not change the view to $view"
  shoot "key_$view"
  type_item "$view"
  previous=$view
done

# The toolbar: ToDo, then the four calendar views, each a picture of its own.
click_toolbar() {
  read -r x y < <(window_origin "$id")
  xdotool mousemove $((x + $1)) $((y + 13)) click 1
}
click_toolbar 103
view_picture todo
differs todo month || fail "the ToDo button did not show the ToDo view"
shoot toolbar_todo
type_item todo
previous=todo
for button in "25 three_month_button" "42 month_button" "57 week_button" "72 day_button"; do
  read -r x name <<<"$button"
  click_toolbar "$x"
  view_picture "$name"
  differs "$name" "$previous" || fail "the toolbar button at $x did not change the view"
  shoot "toolbar_$name"
  previous=$name
done
echo "e2e five views: ok"
