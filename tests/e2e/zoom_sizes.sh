#!/usr/bin/env bash
# The five views in a window that grows from the pocket size to full screen
# and back, at the zooms 100 %, 150 % and 200 % chosen with Ctrl+0 and
# Ctrl+=. Full screen draws more and larger as the zoom grows; back at the
# pocket size every view is the same picture whatever the zoom. Keeps a
# screenshot of every view at both sizes and every zoom.
# Usage: zoom_sizes.sh PROGRAM TOOL SCREENSHOT_DIR     (exit 77 = skipped)
screen=1920x1080
source "$(dirname "$0")/x_session.sh" "$@"
shot_prefix=zoom

window_size() { xwininfo -id "$1" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w, h }'; }
focus_window() { xdotool windowfocus "$id"; sleep 0.3; }
same() { [ "$(compare -metric AE "$1" "$2" null: 2>&1)" = "0" ]; }

# The sample schedule of the README's pictures, opened at the start.
schedule_opened_at_start
awk -v RS= -v dir="$work" '{ file = sprintf("%s/item%02d.txt", dir, NR); printf "%s\n", $0 > file; close(file) }' \
  "$(dirname "$0")/../../docs/sample_items.txt"
for item in "$work"/item*.txt; do "$tool" add "$work/plan.adb" <"$item" || fail "sample item not stored"; done

start_program
id=$(program_window)
[ -n "$id" ] || { cat "$work/app.log"; fail "no window titled Pelrin++"; }
focus_window
xdotool key ctrl+j
wait_for_dialog
xdotool type --delay 30 "2001/11/20"
xdotool key alt+o
sleep 0.5
focus_window

# The window's own picture of each view as $shots/zoom_ZOOM_SIZE_VIEW.png.
shoot_views() {
  local view key
  for view in month:ctrl+m week:ctrl+w day:ctrl+d three:ctrl+h todo:ctrl+t; do
    key=${view#*:} view=${view%%:*}
    xdotool key "$key"
    sleep 0.8
    import -window "$id" "$shots/zoom_$1_$2_$view.png" || fail "no screenshot of $view"
    echo "screenshot: $shots/zoom_$1_$2_$view.png"
    # The ToDo view is left with Esc, back to the view it came from.
    [ "$view" = todo ] && xdotool key Escape && sleep 0.5
  done
}
expect_size() {
  read -r w h < <(window_size "$id")
  [ "$w" = "$1" ] && [ "$h" = "$2" ] || fail "$3: the window is $w x $h, not $1 x $2"
}

xdotool key ctrl+0
for zoom in 100 150 200; do
  shoot_views "$zoom" pocket
  expect_size 240 294 "at the pocket size, zoom $zoom"
  xdotool key F6
  sleep 1
  expect_size 1920 1080 "full screen, zoom $zoom"
  shoot_views "$zoom" full
  xdotool key F6
  sleep 1
  focus_window
  # 100 → 110 → 125 → 150 → 175 → 200
  case $zoom in 100) steps=3 ;; 150) steps=2 ;; *) steps=0 ;; esac
  for _ in $(seq "$steps"); do xdotool key ctrl+equal; sleep 0.3; done
done
grep -q '^Zoom=200$' "$XDG_CONFIG_HOME/Pelrin/Duzarodivaz.ini" || fail "the zoom of 200 % was not kept"

for view in month week day three todo; do
  for zoom in 150 200; do
    same "$shots/zoom_100_pocket_$view.png" "$shots/zoom_${zoom}_pocket_$view.png" ||
      fail "the $view view at the pocket size changed with the zoom $zoom"
    same "$shots/zoom_100_full_$view.png" "$shots/zoom_${zoom}_full_$view.png" &&
      fail "the $view view at full screen did not change with the zoom $zoom"
  done
done
echo "e2e zoom sizes: ok"
