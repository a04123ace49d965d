#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a desktop needs:
# the two commands on the path, the programs beside their icon folder, the
# desktop entry, the schedule file type and the icon.
# Usage: install_layout.sh BUILD_DIR VERSION
set -u
build=$1
version=$2
prefix=$(mktemp -d "${TMPDIR:-/tmp}/dz-install-XXXXXX")
trap 'rm -rf "$prefix"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
expect_file() { [ -f "$prefix/$1" ] || fail "missing $1"; }

cmake --install "$build" --prefix "$prefix" >/dev/null || { echo "FAIL: cmake --install"; exit 1; }
for program in duzarodivaz duzarodivaz-tool; do
  grep -qxF "$prefix/bin/$program" "$build/install_manifest.txt" || fail "the manifest misses bin/$program"
done
libdir=$(cd "$prefix" && ls -d lib*/duzarodivaz 2>/dev/null | head -n 1)
[ -n "$libdir" ] || { echo "FAIL: no program folder under $prefix"; exit 1; }

for program in duzarodivaz duzarodivaz-tool; do
  link="$prefix/bin/$program"
  [ -L "$link" ] || fail "bin/$program is not a link"
  [ "$(readlink -f "$link")" = "$(readlink -f "$prefix/$libdir/$program")" ] || fail "bin/$program leads elsewhere"
  case "$(readlink "$link")" in /*) fail "bin/$program is an absolute link" ;; esac
done
[ -x "$prefix/$libdir/duzarodivaz-render" ] || fail "the render companion is not beside the tool"
[ -x "$prefix/$libdir/duzarodivaz-sound" ] || fail "the sound player is not beside the program"
for number in $(seq 0 31); do expect_file "$libdir/PAICON/ICON$number.BMP"; done

answer=$("$prefix/bin/duzarodivaz" --version) || fail "--version failed"
[ "$answer" = "duzarodivaz $version" ] || fail "--version said '$answer'"
"$prefix/bin/duzarodivaz" --help | head -n 1 | grep -q '^Usage: duzarodivaz' || fail "--help shows no usage"
"$prefix/bin/duzarodivaz-tool" new "$prefix/plan.adb" || fail "the installed tool cannot create a schedule"
[ "$("$prefix/bin/duzarodivaz-tool" check "$prefix/plan.adb")" = "0 records" ] || fail "the installed tool cannot check"

entry="$prefix/share/applications/duzarodivaz.desktop"
expect_file share/applications/duzarodivaz.desktop
for line in 'Type=Application' 'Name=Pelrin++' 'Exec=duzarodivaz %f' 'Icon=duzarodivaz' \
            'MimeType=application/x-duzarodivaz-schedule;'; do
  grep -qxF "$line" "$entry" || fail "the desktop entry lacks '$line'"
done
if command -v desktop-file-validate >/dev/null 2>&1; then
  desktop-file-validate "$entry" || fail "the desktop entry does not validate"
fi

mime="$prefix/share/mime/packages/duzarodivaz.xml"
expect_file share/mime/packages/duzarodivaz.xml
grep -q '<mime-type type="application/x-duzarodivaz-schedule">' "$mime" || fail "no schedule type"
grep -q '<glob pattern="\*.adb"/>' "$mime" || fail "no *.adb pattern"
grep -q 'value="Pelr"' "$mime" || fail "no magic"
if command -v xmllint >/dev/null 2>&1; then xmllint --noout "$mime" || fail "the MIME file is not well-formed"; fi

icon="$prefix/share/icons/hicolor/32x32/apps/duzarodivaz.png"
expect_file share/icons/hicolor/32x32/apps/duzarodivaz.png
head -c 8 "$icon" | od -An -tx1 | tr -d ' \n' | grep -q '^89504e470d0a1a0a$' || fail "the icon is not a PNG"

[ "$failures" -eq 0 ] && echo "installed layout as expected under $prefix"
exit $((failures > 0))
