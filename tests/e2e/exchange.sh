#!/usr/bin/env bash
# Items move between schedules through CSV files, by keys alone: the
# schedule's items from the cursor day on go out with ｴｸｽﾎﾟｰﾄ (the save
# dialog, then the range dialog with 設定日以後 checked), a new schedule
# takes them in with ｲﾝﾎﾟｰﾄ (the open dialog, then the import choices as
# they stand), and the tool lists them there. Keeps a screenshot of the
# range dialog and of the end.
# Usage: exchange.sh PROGRAM TOOL SCREENSHOT_DIR     (exit 77 = skipped)
source "$(dirname "$0")/x_session.sh" "$@"

shot_prefix=exchange
# Types a path into the file dialog that is opening and waits for the
# dialog to take it and close.
choose_file() {
  wait_for_dialog
  xdotool type --delay 20 "$1"
  # The dialog's completer may open its list as the path is typed; once
  # the screen is still, Return reaches the dialog.
  settle_screen
  xdotool key Return
  wait_for_window_gone "$dialog" "the file dialog for $1"
}

"$tool" new "$work/plan.adb" >/dev/null || fail "the tool made no schedule"
printf '表題:Lunch\n開始:12:00\n' | "$tool" add "$work/plan.adb" || fail "the tool stored no item"
printf '表題:Trip\n期日:2030/1/2\n' | "$tool" add "$work/plan.adb" || fail "the tool stored no item"
printf '表題:Old\n期日:2001/1/2\n' | "$tool" add "$work/plan.adb" || fail "the tool stored no item"

start_program "$work/plan.adb"
wait_for_program_window

# ﾌｧｲﾙ, then up from 新規 past 削除, 同期, ｶﾚﾝﾀﾞｰ取込 and OutLookへ出力 to ｴｸｽﾎﾟｰﾄ.
menu Down Right Up Up Up Up Up Return
choose_file "$work/out.csv"
wait_for_dialog
press space
shoot 1_range
xdotool key Return
wait_for_file "$work/out.csv" "ｴｸｽﾎﾟｰﾄ"

wait_for_window_gone "$dialog" "the range dialog"
focus_window
menu Down Right Return
choose_file "$work/copy.adb"
wait_for_file "$work/copy.adb" "新規"
focus_window
# ｲﾝﾎﾟｰﾄ lies just above ｴｸｽﾎﾟｰﾄ.
menu Down Right Up Up Up Up Up Up Return
choose_file "$work/out.csv"
wait_for_dialog
xdotool key Return
wait_for_listed "ｲﾝﾎﾟｰﾄ" . 2 "$work/copy.adb"
shoot 2_imported

listed=$("$tool" list "$work/copy.adb")
echo "$listed"
echo "$listed" | grep -q $'12:00\t.*\tLunch$' || fail "Lunch did not arrive"
echo "$listed" | grep -q $'^2030/1/2\t.*\tTrip$' || fail "Trip did not arrive"
echo "$listed" | grep -q $'\tOld$' && fail "an item before the cursor day was exported"
[ "$(echo "$listed" | wc -l)" -eq 2 ] || fail "the new schedule holds other items"
echo "e2e exchange: ok"
