#!/usr/bin/env bash
# Installs every Debian package the build and the tests need. On a machine that
# has them all it changes nothing and asks for no root rights: the run and test
# commands call it every time.
set -euo pipefail

# The cross compiler in its POSIX-threads flavour (std::mutex and friends are
# absent from the win32 one); the toolchain files name it, so the machine's
# default flavour stays as it is.
packages=(
  cmake ninja-build googletest
  g++-mingw-w64-i686-posix binutils-mingw-w64-i686
  wine wine32:i386 fonts-wine xvfb xauth x11-utils
  x11-apps imagemagick librsvg2-bin python3 locales
)

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi

# Installs those of the named packages that are missing, with fresh package lists.
install_missing() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ "${#missing[@]}" -gt 0 ] || return 0
  # wine32:i386 is missing as long as the architecture is, so this is the only
  # place that adds it.
  if ! dpkg --print-foreign-architectures | grep -qx i386; then
    "${sudo_cmd[@]}" dpkg --add-architecture i386
  fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -q
  "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
}

install_missing "${packages[@]}"

# Where 32-bit Wine cannot run (wine-env.sh says when), the tests take a 64-bit
# build under 64-bit Wine: its loader and the 64-bit cross compiler.
. "$(dirname "$0")/wine-env.sh"
runs_32_bit_wine || install_missing wine64 g++-mingw-w64-x86-64-posix
echo "set-up: all packages present"
