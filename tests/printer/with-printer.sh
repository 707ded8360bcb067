#!/usr/bin/env bash
# Runs a command on a machine whose default print destination is a CUPS
# printer, as users' and CI machines often have: a private CUPS scheduler
# (cupsd), with its settings, state and socket in a temporary folder, serves
# one queue, the default, described by office-laser.ppd beside this script,
# taking PDF documents as they are and printing them into /dev/null; its
# jobs and their documents stay in its spool. The command reaches it through
# CUPS_SERVER.
# Waits until the scheduler names the queue as the default, runs the command
# and stops the scheduler afterwards, whatever the command's outcome (also
# when this script is interrupted or terminated). The machine's own printing
# system is neither used nor changed. Works as root and as any other user.
#
#   bash tests/printer/with-printer.sh build/dev/tests/ui_tests [gtest options]
#
# A test list request (--gtest_list_tests) needs no printer and runs as it is.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/../support/servers.sh"
servers_check_arguments "$@"

cupsd="$(PATH="$PATH:/usr/sbin:/sbin" command -v cupsd || true)"
if [ -z "$cupsd" ] || ! command -v lpstat >/dev/null; then
  echo "$0: cupsd or lpstat is missing (scripts/deps.sh installs them)" >&2
  exit 2
fi

# How long the scheduler may take to come up, in tenths of a second.
ready_limit=200
queue="Office_Laser"

work="$(mktemp -d)"
# A socket's path holds at most 107 bytes.
if [ ${#work} -gt 80 ]; then
  rm -rf "$work"
  work="$(mktemp -d /tmp/plexiva-printer.XXXXXX)"
fi
chmod 755 "$work"
cupsd_pid=""
stop_printer() {
  servers_stop $cupsd_pid
  rm -rf "$work"
}
trap stop_printer EXIT
trap 'exit 130' INT
trap 'exit 143' TERM HUP

mkdir -p "$work/ppd" "$work/cache" "$work/state" "$work/spool" "$work/tmp" "$work/log"
socket="$work/cups.sock"
{
  echo "ServerRoot $work"
  echo "CacheDir $work/cache"
  echo "StateDir $work/state"
  echo "RequestRoot $work/spool"
  echo "TempDir $work/tmp"
  echo "AccessLog $work/log/access_log"
  echo "ErrorLog $work/log/error_log"
  echo "PageLog $work/log/page_log"
  echo "Printcap $work/printcap"
  echo "FileDevice Yes"
  # As another user than root the scheduler runs as that user.
  if [ "$(id -u)" -ne 0 ]; then
    echo "User $(id -un)"
    echo "Group $(id -gn)"
    echo "SystemGroup $(id -gn)"
  fi
} >"$work/cups-files.conf"
cat >"$work/cupsd.conf" <<EOF
Listen $socket
Browsing No
LogLevel warn
PreserveJobHistory Yes
PreserveJobFiles Yes
DefaultAuthType None
<Policy default>
  <Limit All>
    Order allow,deny
    Allow all
  </Limit>
</Policy>
EOF
# The queue, read at the scheduler's start: no administration request is
# needed, so no user needs the rights to make one.
cp "$here/office-laser.ppd" "$work/ppd/$queue.ppd"
cat >"$work/printers.conf" <<EOF
<DefaultPrinter $queue>
Info Office laser of the tests
MakeModel Office Laser
DeviceURI file:///dev/null
State Idle
Accepting Yes
Shared No
</DefaultPrinter>
EOF

"$cupsd" -f -c "$work/cupsd.conf" -s "$work/cups-files.conf" >"$work/log/cupsd.out" 2>&1 &
cupsd_pid=$!

export CUPS_SERVER="$socket"
# The printing tests that print to this queue find it, and its spool, by
# these; without them they print to no printer at all.
export PLEXIVA_TEST_PRINT_SERVER="$socket"
export PLEXIVA_TEST_PRINT_SPOOL="$work/spool"
# Nothing of the user's own chooses another destination.
unset LPDEST PRINTER
queue_is_default() { [ "$(LC_ALL=C lpstat -d 2>/dev/null)" = "system default destination: $queue" ]; }
for _ in $(seq $ready_limit); do
  if queue_is_default; then break; fi
  if ! kill -0 "$cupsd_pid" 2>/dev/null; then break; fi
  sleep 0.1
done
if ! queue_is_default; then
  echo "$0: the printer did not come up as the default destination:" >&2
  lpstat -d >&2 || true
  cat "$work/log/cupsd.out" "$work/log/error_log" >&2 2>/dev/null || true
  exit 1
fi

servers_run "$@"
