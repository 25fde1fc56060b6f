#!/usr/bin/env bash
# Installs the Debian packages that building, playing and testing need, skipping those present.
# Usage: scripts/install-deps.sh [play|test]
set -euo pipefail

want=(cmake g++ make pkg-config libsdl2-dev libfreetype-dev libfontconfig-dev fonts-dejavu-core)
if [ "${1:-play}" = test ]; then
  # xfonts-base: the X core fonts that message boxes on X11 draw with; evilwm: a small window
  # manager, so that a new window (a message box) takes the keyboard as on a desktop.
  want+=(libgtest-dev libbenchmark-dev xvfb xauth xdotool imagemagick x11-utils libx11-dev
    xfonts-base evilwm python3)
  # clang-tidy: the static checks of the sources in the test command (scripts/tidy.sh).
  want+=(clang-tidy)
  # The install and package checks: the desktop entry's and AppStream validators, the package's
  # dependencies (dpkg-shlibdeps; cpack finds programs with file) and lintian.
  want+=(desktop-file-utils appstream dpkg-dev file lintian)
fi

missing=()
for p in "${want[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
# Without recommended packages the set of installed fonts stays fixed, so text renders the same.
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
