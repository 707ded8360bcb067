#!/usr/bin/env bash
# Installs Plexiva from a build folder into a temporary prefix, as a user
# does with `cmake --install <build> --prefix <folder>`, and checks it as an
# installed Linux desktop program:
# - the program is in bin/, its Read Me in share/plexiva/, and its desktop
#   entry in share/applications/ passes desktop-file-validate and starts the
#   installed program;
# - the installed program, started on a desktop of its own
#   (tests/x11/on-desktop.sh), opens its Read Me from share/plexiva when the
#   user chooses Help > Read Me. A stand-in for xdg-open records what the
#   program asks the system to open.
#
#   bash tests/install/installed-program.sh build/test
#
# The prefix holds a space, a dollar and a percent sign, which the desktop
# entry must quote and escape.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Runs on the desktop: starts the installed program, chooses Help > Read Me
# (a click on the File menu's title, Left to the Help menu, Return on its
# first item) and waits for the document to be asked for.
if [ "${1:-}" = "--on-desktop" ]; then
  prefix="$2"
  work="$3"
  mkdir -p "$work/tools" "$work/config"
  cat >"$work/tools/xdg-open" <<TOOL
#!/bin/sh
printf '%s\n' "\$*" >>"$work/opened"
TOOL
  chmod +x "$work/tools/xdg-open"
  export PATH="$work/tools:$PATH" XDG_CONFIG_HOME="$work/config"
  "$prefix/bin/plexiva" >"$work/program.log" 2>&1 &
  pid=$!
  trap 'kill $pid 2>/dev/null || true; wait $pid 2>/dev/null || true' EXIT
  window="$(timeout 60 xdotool search --sync --onlyvisible --pid "$pid" | head -n 1)" ||
    fail "the installed program showed no window: $(cat "$work/program.log")"
  windows_shown() { xdotool search --onlyvisible --pid "$pid" 2>/dev/null | wc -l; }
  xdotool mousemove --window "$window" 12 10 click 1
  for _ in $(seq 100); do
    [ "$(windows_shown)" -gt 1 ] && break
    sleep 0.1
  done
  [ "$(windows_shown)" -gt 1 ] || fail "the File menu did not open"
  xdotool key Left
  sleep 0.5
  xdotool key Return
  expected="$prefix/share/plexiva/en.lproj/Plexiva readme.rtf"
  for _ in $(seq 150); do
    [ -s "$work/opened" ] && break
    sleep 0.1
  done
  [ -s "$work/opened" ] || fail "Help > Read Me asked the system to open nothing: $(cat "$work/program.log")"
  # The file URL that the program hands on, as a path (%XX decoded).
  url="$(cat "$work/opened")"
  path="${url#file://}"
  opened="$(printf '%b' "${path//%/\\x}")"
  [ "$opened" = "$expected" ] || fail "Help > Read Me opened $(cat "$work/opened"), not $expected"
  echo "Help > Read Me opened $expected"
  exit 0
fi

if [ $# -ne 1 ]; then
  echo "usage: $0 build-folder" >&2
  exit 2
fi
build="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
prefix="$work/Plexiva \$pre%fix"

# What the set-up installs for the program's Help menu: the opener of
# documents and web pages (the desktop run below puts a stand-in first).
command -v xdg-open >/dev/null || fail "no xdg-open: Help could open neither the Read Me nor the web page"

cmake --install "$build" --prefix "$prefix" >"$work/install.log" || fail "$(cat "$work/install.log")"
[ -x "$prefix/bin/plexiva" ] || fail "no program in $prefix/bin"
[ -f "$prefix/share/plexiva/en.lproj/Plexiva readme.rtf" ] || fail "no Read Me in $prefix/share/plexiva"

entry="$prefix/share/applications/plexiva.desktop"
[ -f "$entry" ] || fail "no desktop entry in $prefix/share/applications"
report="$(desktop-file-validate "$entry" 2>&1)" || fail "desktop-file-validate: $report"
[ -z "$report" ] || fail "desktop-file-validate: $report"
# The Exec line names the installed program as one quoted argument: the
# dollar escaped, the percent sign doubled.
exec_line="Exec=\"${prefix//\$/\\\\\$}/bin/plexiva\""
exec_line="${exec_line//%/%%}"
grep -qxF -- "$exec_line" "$entry" || fail "the desktop entry does not start the installed program: $(grep '^Exec=' "$entry")"
grep -qxF -- "TryExec=$prefix/bin/plexiva" "$entry" || fail "TryExec: $(grep '^TryExec=' "$entry")"

bash "$here/../x11/on-desktop.sh" bash "$here/installed-program.sh" --on-desktop "$prefix" "$work"
