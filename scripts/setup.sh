#!/bin/sh
# Installs the Debian packages that are missing, then configures and builds.
#   scripts/setup.sh            the programs (build/)
#   scripts/setup.sh --tests    also the tests, and a second build with the address and
#                               undefined-behaviour sanitizers (build-sanitize/)
set -eu
cd "$(dirname "$0")/.."

packages="g++ cmake make pkg-config liballegro4-dev"
if [ "${1:-}" = "--tests" ]; then
  packages="$packages libgtest-dev libgmock-dev libbenchmark-dev xvfb xdotool imagemagick strace"
fi

missing=
for p in $packages; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
  echo "Installing:$missing"
  sudo=
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq $missing >/dev/null
fi

jobs=$(nproc 2>/dev/null || echo 2)
if [ "${1:-}" = "--tests" ]; then
  cmake -S . -B build -DBUILD_TESTS=ON >/dev/null
  cmake --build build -j "$jobs"
  cmake -S . -B build-sanitize -DBUILD_TESTS=ON -DSANITIZE=ON >/dev/null
  cmake --build build-sanitize -j "$jobs"
else
  cmake -S . -B build >/dev/null
  cmake --build build -j "$jobs"
fi
