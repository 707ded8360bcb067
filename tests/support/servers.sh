# What the scripts that run a command beside servers of their own share
# (tests/x11/on-desktop.sh, tests/printer/with-printer.sh); sourced by them.
# `command_pid` is the command's process while it runs.

command_pid=""

# A usage message for no command; a test list request, which needs no
# server, runs as it is.
servers_check_arguments() {
  if [ $# -eq 0 ]; then
    echo "usage: $0 command [arguments]" >&2
    exit 2
  fi
  local arg
  for arg in "$@"; do
    if [ "$arg" = "--gtest_list_tests" ]; then exec "$@"; fi
  done
}

# Ends the processes named (the command's among them, while it runs): asked
# first, ended for good when still there after 5 s.
servers_stop() {
  local pid
  for pid in $command_pid "$@"; do
    kill "$pid" 2>/dev/null || true
  done
  for pid in $command_pid "$@"; do
    for _ in $(seq 50); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
}

# Runs the command and exits with its status. In the background, so that a
# signal to the script stops it at once and the script's traps end the
# command and the servers.
servers_run() {
  "$@" &
  command_pid=$!
  local status=0
  wait "$command_pid" || status=$?
  command_pid=""
  exit $status
}
