#!/usr/bin/env bash
# A new user's first repeating appointment, with real keys and clicks: a
# new schedule, Ctrl+I, a title, the times picked on the clock faces, an
# icon, a colour and a monthly repeat, Enter; every occurrence is stored
# and shows in the month view and the schedule view. Then one occurrence is
# opened again, its title changed for all days, and 戻す takes it back.
# Keeps a screenshot of every step.
# Usage: input_walk.sh PROGRAM TOOL SCREENSHOT_DIR     (exit 77 = skipped)
source "$(dirname "$0")/x_session.sh" "$@"
# The item repeats monthly on today's day of the month for a year: one
# occurrence in each of the thirteen months that has the day. On 29
# February the year-later end date does not exist, as the dialog says.
[ "$(date +%m/%d)" = "02/29" ] && { echo "skipped: the end date a year from 29 February does not exist"; exit 77; }
day=$(date +%-d)
expected=0
for m in $(seq 0 12); do
  month=$(date -d "$(date +%Y-%m-01) +$m month" +%Y-%m)
  date -d "$month-$day" >/dev/null 2>&1 && expected=$((expected + 1))
done

shot_prefix=walk
# A point of the program's window, in pixels of its pocket size (240 × 294,
# as it starts), on the screen: "x y".
window_point() {
  local x y
  read -r x y < <(window_origin "$id")
  echo $((x + $1)) $((y + $2))
}
# Clicks a point of the window that changes what it shows; a third
# argument 2 double-clicks.
click_window() {
  expect_redraw xdotool mousemove $(window_point "$1" "$2") click --repeat "${3:-1}" 1
}
# Clicks the middle of a dialog control given in dialog units (x y width
# height) in the dialog titled NAME, which is WIDTH × HEIGHT units large.
click_dialog() {
  local name=$1 units_across=$2 units_down=$3 x y width height
  wait_until 10 find_named_dialog "$name" || fail "no dialog $name"
  read -r x y < <(window_origin "$dialog")
  read -r width height < <(window_size "$dialog")
  expect_redraw xdotool mousemove $((x + ($4 + $6 / 2) * width / units_across)) \
    $((y + ($5 + $7 / 2) * height / units_down)) click 1
}
find_named_dialog() { dialog=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1) && [ -n "$dialog" ]; }

start_program
wait_for_program_window

new_schedule "$work/plan.adb"

press ctrl+i
xdotool type --delay 30 "Review"
shoot 1_title

# The time button opens the clock faces: 10:30 to 11:45.
click_window 162 61
click_dialog 時刻の設定 143 158 62 24 12 12   # 10 o'clock
click_dialog 時刻の設定 143 158 86 133 12 12  # 30 minutes
click_dialog 時刻の設定 143 158 7 49 44 13    # the end time
click_dialog 時刻の設定 143 158 74 15 12 12   # 11 o'clock
click_dialog 時刻の設定 143 158 62 118 12 12  # 40 minutes
shoot 2_clock
click_dialog 時刻の設定 143 158 4 136 29 14   # OK
wait_for_window_gone "$dialog" "OK on the clock faces"
# An icon, and the next colour of the list.
click_window 210 113
click_dialog ICONの指定 83 156 25 6 17 16      # the second icon
wait_for_window_gone "$dialog" "the icon chosen"
# The wheel over the colour list picks the next colour without opening it.
expect_redraw xdotool mousemove $(window_point 210 88) click 5
# A monthly repeat on the item's day of the month (by date, as it opens).
click_window 210 137
click_dialog 繰り返し指定 156 174 97 11 26 10  # 月
shoot 3_repeat
click_dialog 繰り返し指定 156 174 42 156 34 14 # OK
wait_for_window_gone "$dialog" "OK on the repeat"
shoot 4_filled
# Return stores the item from the title field.
xdotool mousemove $(window_point 160 38) click 1
xdotool key Return
wait_for_listed "a monthly item for a year" $'\tReview$' "$expected"
"$tool" list "$work/plan.adb" | grep -q $'10:30\t.*\tReview$' || fail "the item does not start at 10:30"
shoot 5_month

# The day in the schedule view: its 10:30 row holds the item.
press Return
shoot 6_day

# A double click opens that occurrence; the new title goes to every day.
click_window 150 81 2
xdotool mousemove $(window_point 160 38) click 1
xdotool key ctrl+a
xdotool type --delay 30 "Board review"
shoot 7_retitled
xdotool key Return
wait_for_dialog
shoot 8_all_days
xdotool key Return
wait_for_listed "the new title on every day" $'\tBoard review$' "$expected"
wait_for_listed "an occurrence kept the old title" $'\tReview$' 0
shoot 9_changed

# 戻す brings the old title back on every day.
xdotool key ctrl+z
wait_for_listed "戻す" $'\tReview$' "$expected"
shoot 10_undone
echo "e2e input walk: ok"
