#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the media generator and the tests need.
# It never removes a package. libfluidsynth-dev needs one JACK's headers: music machines
# often carry JACK 2, and apt would swap it for JACK 1 unless JACK 2's are named. A
# machine that already has JACK 1's headers keeps them ("a|b": either one will do).
set -euo pipefail
packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev libgl-dev
  libsdl2-dev libsdl2-mixer-dev
  "libjack-jackd2-dev|libjack-dev" libfluidsynth-dev libfreetype-dev fluidr3mono-gm-soundfont lilypond-fonts
  fonts-dejavu-core poppler-utils time xvfb xauth x11-utils
)
missing=()
installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }
for entry in "${packages[@]}"; do
  IFS='|' read -ra choices <<<"$entry"
  have=
  for p in "${choices[@]}"; do installed "$p" && have=1; done
  [ -n "$have" ] || missing+=("${choices[0]}")
done
[ ${#missing[@]} -eq 0 ] && exit 0
install=(apt-get install -y --no-install-recommends --no-remove "${missing[@]}")
if [ "$(id -u)" -ne 0 ]; then
  echo "Missing Debian packages. Install them with:" >&2
  echo "  sudo apt-get update && sudo ${install[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
if ! "${install[@]}" -qq; then
  echo >&2
  echo "apt could not install the missing packages without removing others; nothing was removed." >&2
  echo "Read apt's message above. To install them anyway, run this: apt lists what it would" >&2
  echo "remove and asks before it does." >&2
  echo "  apt-get install --no-install-recommends ${missing[*]}" >&2
  exit 1
fi
