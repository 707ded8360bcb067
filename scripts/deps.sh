#!/usr/bin/env bash
# Installs the Debian packages that building and testing Plexiva need,
# but only those that are missing. Sourced by scripts/run and scripts/test.
set -euo pipefail

plexiva_need_packages() {
  local missing=()
  local p
  for p in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing missing packages: ${missing[*]}"
  local SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# What the program needs to build and run. fonts-urw-base35 gives the
# printouts' "Helvetica" a metric-compatible font; xdg-utils gives Qt the
# xdg-open through which Help opens the read me and the web page.
PLEXIVA_RUN_PACKAGES=(cmake make g++ qt6-base-dev libgl-dev fonts-dejavu-core fonts-urw-base35 xdg-utils)
# What the tests need on top: GoogleTest, clang for the sanitizer and fuzz
# builds (libFuzzer ships in clang's runtime package), poppler for reading
# printed PDFs back; a virtual X server with a window manager, and the X
# tools that drive and read it, and libxcb's headers, through which the tests
# ask the server itself where its input focus is, for the tests on a real
# desktop;
# desktop-file-validate for the installed desktop entry; a CUPS scheduler and
# its client programs, for the printing tests with a printer as the default
# destination.
PLEXIVA_TEST_PACKAGES=(clang libclang-rt-14-dev libgtest-dev poppler-utils xvfb openbox xdotool x11-utils libxcb1-dev
  desktop-file-utils cups-daemon cups-client)
