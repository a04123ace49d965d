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

shot_prefix=alarm
# A notice on the screen, as $notice.
find_notice() { notice=$(xdotool search --onlyvisible --name '予定のｱﾗｰﾑ' 2>/dev/null | head -n 1) && [ -n "$notice" ]; }
# Waits up to SECONDS for a notice; it must then show at the minute HH:MM.
wait_for_notice() {
  wait_until "$1" find_notice || fail "$2: no notice"
  [ "$(date +%-H:%M)" = "$3" ] || fail "$2: the notice came at $(date +%-H:%M), not $3"
}
no_notice() { ! find_notice; }
# Answers the notice with keys and waits for it to go.
answer_notice() {
  timeout 10 xdotool windowfocus --sync "$notice" 2>/dev/null || fail "the notice did not take the keyboard"
  xdotool key "$@"
  wait_until 10 no_notice || fail "the notice did not close on $*"
}
paste_item() {
  printf '表題:%s\r\n開始:%s\r\n有効:1\r\n事前:0\r\n' "$1" "$2" | xclip -selection clipboard -i >/dev/null 2>&1
  focus_window
  xdotool key ctrl+v
  wait_for_listed "$1 pasted" $'\t'"$1"'$'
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
wait_for_program_window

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

# The alarms ring at their real minutes, up to a minute and a half ahead.
wait_for_notice 90 "Tea" "$tea"
# Tab twice reaches the second snooze button.
answer_notice Tab Tab space

wait_for_notice 90 "Cake, inside the snooze" "$cake"
shoot notice
answer_notice Return

wait_for_notice 90 "the snoozed Tea" "$back"
answer_notice Return

# Started by hand with nothing due, the registered alarm shows.
timeout 20 "$program" AppRunAtTime >>"$work/second.log" 2>&1 || fail "the second start did not hand over"
wait_until 10 find_notice || fail "no alarm notice for AppRunAtTime"
answer_notice Return

kill -TERM "${app_pids[0]}"
wait_for_end "${app_pids[0]}" "SIGTERM"
ini=$XDG_CONFIG_HOME/Pelrin/Duzarodivaz.ini
grep -q '^AlarmText=Supper$' "$ini" || fail "the next alarm was not kept"
grep -q '^AlarmLastRun=' "$ini" || fail "the last run was not recorded"
echo "e2e alarm: ok"
