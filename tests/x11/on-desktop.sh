#!/usr/bin/env bash
# Runs a command on a desktop of its own: a virtual X server (Xvfb) on a free
# display with a window manager (openbox) that frames the windows with title
# bars, as a user's desktop does. Waits until both are ready, runs the command
# with QT_QPA_PLATFORM=xcb and stops both afterwards, whatever the command's
# outcome (also when this script is interrupted or terminated).
#
#   bash tests/x11/on-desktop.sh build/dev/tests/x11_tests [gtest options]
#
# A test list request (--gtest_list_tests) needs no desktop and runs as it is.
set -euo pipefail

if [ $# -eq 0 ]; then
  echo "usage: $0 command [arguments]" >&2
  exit 2
fi
for arg in "$@"; do
  if [ "$arg" = "--gtest_list_tests" ]; then exec "$@"; fi
done

for tool in Xvfb openbox xprop; do
  if ! command -v "$tool" >/dev/null; then
    echo "$0: $tool is missing (scripts/deps.sh installs it)" >&2
    exit 2
  fi
done

# How long the server and the window manager may take to come up, in tenths
# of a second.
ready_limit=200

work="$(mktemp -d)"
xvfb_pid=""
wm_pid=""
command_pid=""
stop_desktop() {
  local pid
  for pid in $command_pid $wm_pid $xvfb_pid; do
    kill "$pid" 2>/dev/null || true
  done
  for pid in $command_pid $wm_pid $xvfb_pid; do
    # A process that ignores the polite request is ended after 5 s.
    for _ in $(seq 50); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap stop_desktop EXIT
trap 'exit 130' INT
trap 'exit 143' TERM HUP

# Polls `check` every tenth of a second until it succeeds; gives up with the
# process's log when the process ends or the time is up.
await() {
  local what="$1" pid="$2" log="$3" check="$4"
  for _ in $(seq $ready_limit); do
    if $check; then return 0; fi
    if ! kill -0 "$pid" 2>/dev/null; then break; fi
    sleep 0.1
  done
  echo "$0: $what did not start:" >&2
  cat "$log" >&2
  exit 1
}

# The server picks a free display itself and writes its number once it
# accepts connections.
Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp -noreset \
  3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
display_written() { [ -n "$(tr -dc 0-9 <"$work/display")" ]; }
await "the X server" "$xvfb_pid" "$work/xvfb.log" display_written
export DISPLAY=":$(tr -dc 0-9 <"$work/display")"

# The window manager, with its stock settings (not the user's), is ready when
# it has claimed the screen: the root window then names its check window.
XDG_CONFIG_HOME="$work" XDG_CACHE_HOME="$work" \
  openbox --sm-disable --config-file /etc/xdg/openbox/rc.xml >"$work/wm.log" 2>&1 &
wm_pid=$!
wm_claimed_screen() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
await "the window manager" "$wm_pid" "$work/wm.log" wm_claimed_screen

export QT_QPA_PLATFORM=xcb
# Sanitizer reports from inside the X libraries are not the program's.
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}suppressions=$here/asan.supp"
# In the background, so that a signal to this script stops it at once and
# the traps above end the command and the desktop.
"$@" &
command_pid=$!
status=0
wait "$command_pid" || status=$?
command_pid=""
exit $status
