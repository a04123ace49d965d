#!/usr/bin/env bash
# Alarms end to end, in real time: three items pasted with their alarms on,
# Tea a minute ahead, Cake the minute after and Supper late in the evening.
# Tea rings and is snoozed for two minutes; Cake, inside the snooze, must
# still ring at its minute, and Tea come back a minute later. Then a later
# start with AppRunAtTime makes the running program show its registered
# alarm. Keeps a screenshot of a notice.
# Usage: alarm.sh PROGRAM TOOL SCREENSHOT_DIR     (exit 77 = skipped)
source "$(dirname "$0")/x_session.sh" "$@"
command -v xclip >/dev/null 2>&1 || { echo "skipped: xclip is not installed"; exit 77; }
# The alarms lie up to three minutes ahead, before Supper at 23:59.
[ "$(date +%H%M)" -ge 2353 ] && { echo "skipped: too close to midnight"; exit 77; }
# Wake-ups stay inside the program under test: no user systemd is reached.
unset DBUS_SESSION_BUS_ADDRESS

# The id of a notice once one shows, waiting up to $1 tenths of a second.
notice_window() {
  for _ in $(seq "$1"); do
    id=$(xdotool search --name '予定のｱﾗｰﾑ' 2>/dev/null | head -n 1)
    [ -n "$id" ] && { echo "$id"; return; }
    sleep 0.1
  done
}

# Answers the notice with keys and waits for it to go.
answer_notice() {
  xdotool windowfocus "$1"
  sleep 0.3
  xdotool key "${@:2}"
  for _ in $(seq 50); do xdotool search --name '予定のｱﾗｰﾑ' >/dev/null 2>&1 || return 0; sleep 0.1; done
  fail "the notice did not close on ${*:2}"
}

paste_item() {
  printf '表題:%s\r\n開始:%s\r\n有効:1\r\n事前:0\r\n' "$1" "$2" | xclip -selection clipboard -i >/dev/null 2>&1
  xdotool windowfocus "$id"
  sleep 0.3
  xdotool key ctrl+v
  for _ in $(seq 50); do "$tool" list "$work/plan.adb" | grep -q $'\t'"$1"'$' && return 0; sleep 0.1; done
  fail "$1 was not pasted"
}

"$tool" new "$work/plan.adb" || fail "no schedule"
mkdir -p "$XDG_CONFIG_HOME/Pelrin"
# A two-minute second snooze, no self-close, no sound, and times read in
# the 24-hour style the times below are written in.
{
  printf '[General]\nAppFileDir=%s/\nAppFileName=plan.adb\n' "$work"
  printf '%s\n' 'AlarmSuspendTime=@ByteArray(\x2)' 'AlarmDispTime=@ByteArray(\0)' 'SoundVolume=@ByteArray(\0)' \
    'TimeFormat=@ByteArray(\x1)'
} >"$XDG_CONFIG_HOME/Pelrin/Duzarodivaz.ini"

start_program
id=$(program_window)
[ -n "$id" ] || { cat "$work/app.log"; fail "no window titled Pelrin++"; }

# Paste early in a minute, so that both items lie ahead when they are stored.
while [ "$(date +%-S)" -gt 40 ]; do sleep 1; done
now=$(date +%s)
tea=$(date -d "@$((now + 60))" +%-H:%M)
cake=$(date -d "@$((now + 120))" +%-H:%M)
back=$(date -d "@$((now + 180))" +%-H:%M)
paste_item Tea "$tea"
paste_item Cake "$cake"
paste_item Supper 23:59
expected="$(date +%Y/%-m/%-d)"$'\t'"$tea"$'\tTea'
[ "$("$tool" next-alarm "$work/plan.adb")" = "$expected" ] || fail "next-alarm: $("$tool" next-alarm "$work/plan.adb")"

notice=$(notice_window 900)
[ -n "$notice" ] || { cat "$work/app.log"; fail "Tea did not ring"; }
[ "$(date +%-H:%M)" = "$tea" ] || fail "Tea rang at $(date +%-H:%M), not $tea"
# Tab twice reaches the second snooze button.
answer_notice "$notice" Tab Tab space

notice=$(notice_window 900)
[ -n "$notice" ] || { cat "$work/app.log"; fail "Cake, inside the snooze, did not ring"; }
[ "$(date +%-H:%M)" = "$cake" ] || fail "the notice at $(date +%-H:%M) is not Cake's ($cake)"
import -window root "$shots/alarm_notice.png" || fail "no screenshot"
echo "screenshot: $shots/alarm_notice.png"
answer_notice "$notice" Return

notice=$(notice_window 900)
[ -n "$notice" ] || { cat "$work/app.log"; fail "the snoozed Tea did not come back"; }
[ "$(date +%-H:%M)" = "$back" ] || fail "the snoozed notice came at $(date +%-H:%M), not $back"
answer_notice "$notice" Return

# Started by hand with nothing due, the registered alarm shows.
timeout 20 "$program" AppRunAtTime >>"$work/second.log" 2>&1 || fail "the second start did not hand over"
notice=$(notice_window 100)
[ -n "$notice" ] || { cat "$work/app.log"; fail "no alarm notice for AppRunAtTime"; }
answer_notice "$notice" Return

kill -TERM "${app_pids[0]}"
for _ in $(seq 100); do kill -0 "${app_pids[0]}" 2>/dev/null || break; sleep 0.1; done
ini=$XDG_CONFIG_HOME/Pelrin/Duzarodivaz.ini
grep -q '^AlarmText=Supper$' "$ini" || fail "the next alarm was not kept"
grep -q '^AlarmLastRun=' "$ini" || fail "the last run was not recorded"
echo "e2e alarm: ok"
