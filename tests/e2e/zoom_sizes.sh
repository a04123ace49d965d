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

settings_file=$XDG_CONFIG_HOME/Pelrin/Duzarodivaz.ini
# The zoom is stored as soon as it is chosen.
has_zoom() { grep -q "^Zoom=$1\$" "$settings_file"; }
choose_zoom() {
  xdotool key "$1"
  wait_until 10 has_zoom "$2" || fail "$1 did not choose the zoom of $2 %"
}

# The sample schedule of the README's pictures, opened at the start.
schedule_opened_at_start
awk -v RS= -v dir="$work" '{ file = sprintf("%s/item%02d.txt", dir, NR); printf "%s\n", $0 > file; close(file) }' \
  "$(dirname "$0")/../../docs/sample_items.txt"
for item in "$work"/item*.txt; do "$tool" add "$work/plan.adb" <"$item" || fail "sample item not stored"; done

start_program
wait_for_program_window
focus_window
xdotool key ctrl+j
wait_for_dialog
xdotool type --delay 30 "2001/11/20"
press alt+o
focus_window
view=month

# The window's own picture of each view as $shots/zoom_ZOOM_SIZE_VIEW.png;
# $view is the view shown, where a key for it changes nothing.
shoot_views() {
  local next key
  for next in month:ctrl+m week:ctrl+w day:ctrl+d three:ctrl+h todo:ctrl+t; do
    key=${next#*:} next=${next%%:*}
    if [ "$next" = "$view" ]; then
      xdotool key "$key"
      settle_screen
    else
      press "$key"
    fi
    view=$next
    import -window "$id" "$shots/zoom_$1_$2_$view.png" || fail "no screenshot of $view"
    echo "screenshot: $shots/zoom_$1_$2_$view.png"
  done
  # The ToDo view is left with Esc, back to the view it came from.
  press Escape
  view=three
}

choose_zoom ctrl+0 100
for zoom in 100 150 200; do
  shoot_views "$zoom" pocket
  wait_for_size 240 294 "at the pocket size, zoom $zoom"
  xdotool key F6
  wait_for_size 1920 1080 "full screen, zoom $zoom"
  shoot_views "$zoom" full
  xdotool key F6
  wait_for_size 240 294 "back from full screen, zoom $zoom"
  focus_window
  case $zoom in 100) steps="110 125 150" ;; 150) steps="175 200" ;; *) steps= ;; esac
  for step in $steps; do choose_zoom ctrl+equal "$step"; done
done

for view in month week day three todo; do
  for zoom in 150 200; do
    same_picture "$shots/zoom_100_pocket_$view.png" "$shots/zoom_${zoom}_pocket_$view.png" ||
      fail "the $view view at the pocket size changed with the zoom $zoom"
    same_picture "$shots/zoom_100_full_$view.png" "$shots/zoom_${zoom}_full_$view.png" &&
      fail "the $view view at full screen did not change with the zoom $zoom"
  done
done
echo "e2e zoom sizes: ok"
