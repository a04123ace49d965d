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
titled() { "$tool" list "$work/plan.adb" | grep -c $'\t'"$1"'$'; }
# Waits up to five seconds for COUNT records titled TITLE.
wait_for_titled() {
  for _ in $(seq 50); do [ "$(titled "$1")" -eq "$2" ] && return 0; sleep 0.1; done
  "$tool" list "$work/plan.adb"
  fail "$3: $(titled "$1") records titled $1, $2 expected"
}
# Clicks a point of the program's window, in pixels of its pocket size
# (240 × 294, as it starts); a third argument 2 double-clicks.
click_window() {
  read -r x y < <(window_origin "$id")
  xdotool mousemove $((x + $1)) $((y + $2)) click --repeat "${3:-1}" 1
  sleep 0.5
}
# Clicks the middle of a dialog control given in dialog units (x y width
# height) in the dialog titled NAME, which is WIDTH × HEIGHT units large.
click_dialog() {
  local name=$1 units_across=$2 units_down=$3 dialog width height
  dialog=$(timeout 10 xdotool search --sync --onlyvisible --name "^$name\$" | head -n 1)
  [ -n "$dialog" ] || fail "no dialog $name"
  read -r x y < <(window_origin "$dialog")
  read -r width height < <(xwininfo -id "$dialog" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w, h }')
  xdotool mousemove $((x + ($4 + $6 / 2) * width / units_across)) $((y + ($5 + $7 / 2) * height / units_down)) click 1
  sleep 0.3
}

start_program
id=$(program_window)
[ -n "$id" ] || { cat "$work/app.log"; fail "no window titled Pelrin++"; }

new_schedule "$work/plan.adb"

xdotool key ctrl+i
sleep 0.5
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
# An icon, and the next colour of the list.
click_window 210 113
click_dialog ICONの指定 83 156 25 6 17 16      # the second icon
# The wheel over the colour list picks the next colour without opening it.
read -r x y < <(window_origin "$id")
xdotool mousemove $((x + 210)) $((y + 88)) click 5
sleep 0.3
# A monthly repeat on the item's day of the month (by date, as it opens).
click_window 210 137
click_dialog 繰り返し指定 156 174 97 11 26 10  # 月
shoot 3_repeat
click_dialog 繰り返し指定 156 174 42 156 34 14 # OK
shoot 4_filled
click_window 160 38
xdotool key Return
wait_for_titled Review "$expected" "a monthly item for a year"
"$tool" list "$work/plan.adb" | grep -q $'10:30\t.*\tReview$' || fail "the item does not start at 10:30"
shoot 5_month

# The day in the schedule view: its 10:30 row holds the item.
xdotool key Return
shoot 6_day

# A double click opens that occurrence; the new title goes to every day.
click_window 150 81 2
click_window 160 38
xdotool key ctrl+a
xdotool type --delay 30 "Board review"
shoot 7_retitled
xdotool key Return
sleep 0.5
shoot 8_all_days
xdotool key Return
wait_for_titled "Board review" "$expected" "the new title on every day"
[ "$(titled Review)" -eq 0 ] || fail "an occurrence kept the old title"
shoot 9_changed

# 戻す brings the old title back on every day.
xdotool key ctrl+z
wait_for_titled Review "$expected" "undo"
shoot 10_undone
echo "e2e input walk: ok"
