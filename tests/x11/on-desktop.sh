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
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/../support/servers.sh"
servers_check_arguments "$@"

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
stop_desktop() {
  servers_stop $wm_pid $xvfb_pid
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
# The tests of the tests' own helpers stop and continue the window manager.
export PLEXIVA_TEST_WINDOW_MANAGER="$wm_pid"
# Sanitizer reports from inside the X libraries are not the program's.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}suppressions=$here/asan.supp"
servers_run "$@"
