#!/usr/bin/env bash
# Find, jump and the options sheet in the real window: an item found by a
# word of its memo and a date jumped to (each proven by a new item typed on
# the cursor's day), then the 24-hour style and a background colour chosen
# on the options sheet and seen in the views. Keeps a screenshot of every
# step.
# Usage: find_options.sh PROGRAM TOOL SCREENSHOT_DIR     (exit 77 = skipped)
source "$(dirname "$0")/x_session.sh" "$@"

shot_prefix=find
# Waits for a stored item of that title on that date.
wait_for_item() { wait_for_listed "$3" "^$1"$'\t.*\t'"$2\$"; }
# A new item at 12:00 on the cursor's day, typed on the input screen.
type_item() {
  focus_window
  press ctrl+i
  xdotool type --delay 30 "$1"
  xdotool key Tab
  xdotool type --delay 30 "12"
  xdotool key Tab Return
}
# The colour of the view area's pixel at (x, y) of the window's client area.
pixel() {
  read -r wx wy < <(window_origin "$id")
  convert "$1" -crop "1x1+$((wx + $2))+$((wy + $3))" -depth 8 txt:- | awk 'NR == 2 { print $3 }'
}

"$tool" new "$work/plan.adb" >/dev/null || fail "no schedule"
printf '表題:Dentist\nﾒﾓ:bring the X-ray\n開始:14:00\n' | "$tool" add "$work/plan.adb" --date 2030/5/20 ||
  fail "the item to find was not stored"
start_program "$work/plan.adb"
wait_for_program_window
focus_window
shoot 1_month

# 検索 for a word of the memo, in other letters' case: the cursor goes to
# the item's day, where a new item then falls.
xdotool key ctrl+f
wait_for_dialog
shoot 2_find_dialog
xdotool type --delay 30 "x-RAY"
press Return
shoot 3_found
type_item "Found"
wait_for_item 2030/5/20 Found "検索"

# 日付 to a typed date, confirmed with OK (Enter would press 今日).
focus_window
xdotool key ctrl+j
wait_for_dialog
xdotool type --delay 30 "2031/2/14"
shoot 4_jump_dialog
press alt+o
shoot 5_jumped
type_item "Jumped"
wait_for_item 2031/2/14 Jumped "日付"

# The schedule view of the jumped-to day, in the 12-hour style.
focus_window
press ctrl+d
shoot 6_day_12h
before_day="$shots/find_6_day_12h.png"

# ｵﾌﾟｼｮﾝ: the last item of the 閲覧 menu. 24H on the first page, then an
# own background colour on ｶﾗｰ, the eighth. The places clicked are those
# of the sheet's controls in this virtual screen's fonts.
find_sheet() { sheet=$(xwininfo -root -tree | awk '/"Settings"/ { print $1; exit }') && [ -n "$sheet" ] && is_viewable "$sheet"; }
menu Down Down Down Right Up Return
wait_until 10 find_sheet || fail "no options sheet"
shoot 7_sheet
read -r sx sy < <(window_origin "$sheet")
click_sheet() { expect_redraw xdotool mousemove $((sx + $1)) $((sy + $2)) click 1; }
click_sheet 87 67    # 24H
click_sheet 397 24   # the ｶﾗｰ tab
click_sheet 35 66    # 背景's 規定値 off
for place in "116 255" "162 255" "209 0"; do
  read -r across value <<<"$place"
  # R, G and B of 背景: a click puts the text cursor in the field.
  xdotool mousemove $((sx + across)) $((sy + 66)) click 1
  xdotool type --delay 30 "$value"
done
shoot 8_colours
click_sheet 357 254  # OK
wait_for_window_gone "$sheet" "OK on the options sheet"
shoot 9_day_24h
same_picture "$before_day" "$shots/find_9_day_24h.png" && fail "the schedule view did not change"
[ "$(pixel "$shots/find_9_day_24h.png" 230 280)" = "#FFFF00" ] ||
  fail "the background is $(pixel "$shots/find_9_day_24h.png" 230 280), not the chosen yellow"

# Ended the orderly way, the program keeps what the sheet changed.
kill -TERM "${app_pids[0]}"
wait_for_end "${app_pids[0]}" "SIGTERM"
ini=$XDG_CONFIG_HOME/Pelrin/Duzarodivaz.ini
grep -qF 'TimeFormat=@ByteArray(\x1)' "$ini" || fail "the 24-hour style was not kept"
grep -qF 'BackColor=@ByteArray(\xff\xff\0\0)' "$ini" || fail "the background colour was not kept"
echo "e2e find and options: ok"
