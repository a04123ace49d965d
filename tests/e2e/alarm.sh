#!/usr/bin/env bash
# An alarm end to end: an item pasted with its alarm on is found as the next
# alarm, and a later start with AppRunAtTime makes the running program show
# the notice, which OK closes. Keeps a screenshot of the notice.
# Usage: alarm.sh PROGRAM TOOL SCREENSHOT_DIR     (exit 77 = skipped)
source "$(dirname "$0")/x_session.sh" "$@"
command -v xclip >/dev/null 2>&1 || { echo "skipped: xclip is not installed"; exit 77; }
[ "$(date +%H:%M)" = "23:59" ] && { echo "skipped: the item's alarm minute is now"; exit 77; }
# Wake-ups stay inside the program under test: no user systemd is reached.
unset DBUS_SESSION_BUS_ADDRESS

notice_window() {
  for _ in $(seq 100); do
    id=$(xdotool search --name '予定のｱﾗｰﾑ' 2>/dev/null | head -n 1)
    [ -n "$id" ] && { echo "$id"; return; }
    sleep 0.1
  done
}

schedule_opened_at_start

start_program
id=$(program_window)
[ -n "$id" ] || { cat "$work/app.log"; fail "no window titled Pelrin++"; }

printf '表題:Tea\r\n開始:23:59\r\n場所:Kitchen\r\n有効:1\r\n事前:0\r\n' | xclip -selection clipboard -i >/dev/null 2>&1
xdotool windowfocus "$id"
sleep 0.3
xdotool key ctrl+v
for _ in $(seq 50); do "$tool" list "$work/plan.adb" | grep -q $'\tTea$' && break; sleep 0.1; done
expected="$(date +%Y/%-m/%-d)"$'\t23:59\tTea @Kitchen'
[ "$("$tool" next-alarm "$work/plan.adb")" = "$expected" ] || fail "next-alarm: $("$tool" next-alarm "$work/plan.adb")"

timeout 20 "$program" AppRunAtTime >>"$work/second.log" 2>&1 || fail "the second start did not hand over"
notice=$(notice_window)
[ -n "$notice" ] || { cat "$work/app.log"; fail "no alarm notice"; }
sleep 0.5
import -window root "$shots/alarm_notice.png" || fail "no screenshot"
echo "screenshot: $shots/alarm_notice.png"

xdotool windowfocus "$notice"
sleep 0.3
xdotool key Return
for _ in $(seq 50); do xdotool search --name '予定のｱﾗｰﾑ' >/dev/null 2>&1 || break; sleep 0.1; done
xdotool search --name '予定のｱﾗｰﾑ' >/dev/null 2>&1 && fail "OK did not close the notice"

kill -TERM "${app_pids[0]}"
for _ in $(seq 100); do kill -0 "${app_pids[0]}" 2>/dev/null || break; sleep 0.1; done
grep -q '^AlarmText=Tea @Kitchen$' "$XDG_CONFIG_HOME/Pelrin/Duzarodivaz.ini" || fail "the alarm text was not kept"
echo "e2e alarm: ok"
