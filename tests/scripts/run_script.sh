#!/usr/bin/env bash
# scripts/run hands the program its arguments with relative paths taken
# from the folder it was started in, although it builds elsewhere. Setup,
# cmake and the program are stand-ins that only record what they got.
# Usage: run_script.sh SOURCE_DIR
set -u
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

mkdir -p "$work/tree/scripts" "$work/tree/build/src" "$work/bin" "$work/documents/plans"
cp "$source_dir/scripts/run" "$work/tree/scripts/run"
printf '#!/bin/sh\nexit 0\n' >"$work/tree/scripts/setup"
printf '#!/bin/sh\nexit 0\n' >"$work/bin/cmake"
printf '#!/bin/sh\nfor a in "$@"; do echo "$a"; done >"%s/arguments"\n' "$work" >"$work/tree/build/src/duzarodivaz"
chmod +x "$work/tree/scripts/"* "$work/bin/cmake" "$work/tree/build/src/duzarodivaz"

check() {
  local expected=$1
  shift
  rm -f "$work/arguments"
  (cd "$work/documents" && PATH="$work/bin:$PATH" "$work/tree/scripts/run" "$@") || fail "run $* failed"
  [ "$(cat "$work/arguments" 2>/dev/null)" = "$expected" ] ||
    fail "run $* gave the program '$(cat "$work/arguments" 2>/dev/null)', not '$expected'"
}
check "$work/documents/plans/week.adb" plans/week.adb
check "$work/documents/../x.adb" ../x.adb
check "/srv/plan.adb" /srv/plan.adb
check "Update" Update
check "" 
echo "scripts/run: ok"
