#!/usr/bin/env bash
# Installs the Debian packages Fluvane needs to build, test and run, skipping
# those already installed (quick when everything is there). Debian 12 or later.
set -euo pipefail

packages=(
  g++ make cmake ninja-build pkg-config            # compiler and build
  clang libclang-rt-14-dev                         # libFuzzer targets
  libgtest-dev libgmock-dev libbenchmark-dev       # tests and benchmarks
  libcli11-dev                                     # command-line options
  libnlopt-cxx-dev                                 # the design optimiser (NLopt)
  nlohmann-json3-dev                               # JSON output and case files
  libboost-dev                                     # Odeint steppers of the general model
  qt6-base-dev libgl-dev                           # the window
  qt6-charts-dev libqt6opengl6-dev qt6-svg-dev     # result plots, their SVG export
  fonts-liberation2 fonts-dejavu-core              # Latin and Greek text with narrow metrics
  fonts-ipafont-gothic                             # Japanese messages
  fonts-symbola                                    # the symbols for control characters in file names
  xvfb xauth                                       # the window without a display
  locales                                          # decimal-comma locale for the tests
  python3                                          # the include-graph check
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "Run as root, or install sudo, to install: ${missing[*]}" >&2; exit 1; }
  as_root=(sudo)
fi
echo "Installing: ${missing[*]}"
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
