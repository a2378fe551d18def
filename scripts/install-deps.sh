#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the media generator and the tests need.
# It never removes a package, and when apt fails it says why in apt's own words.
set -euo pipefail

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }

# libfluidsynth-dev needs one JACK's headers, and apt would swap the machine's JACK for
# the other one's to get them. Ask for those of the JACK that is here: JACK 1's where its
# library is, else JACK 2's (Debian's default). Either set, once installed, will do.
if installed libjack0; then
  jack="libjack-dev|libjack-jackd2-dev"
else
  jack="libjack-jackd2-dev|libjack-dev"
fi

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev libgl-dev
  libsdl2-dev libsdl2-mixer-dev
  "$jack" libfluidsynth-dev libfreetype-dev fluidr3mono-gm-soundfont lilypond-fonts
  fonts-dejavu-core poppler-utils time xvfb xauth x11-utils
  adwaita-qt6
)
missing=()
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

# apt speaks English here so that its reason can be read off its message.
export DEBIAN_FRONTEND=noninteractive LC_ALL=C
log=$(mktemp)
trap 'rm -f "$log"' EXIT
package_states() { dpkg-query -W -f='${Package}:${Architecture} ${Version} ${Status}\n' 2>/dev/null || true; }

if ! apt-get update -qq; then
  echo >&2
  echo "apt could not update its package lists (its message is above); nothing was installed." >&2
  exit 1
fi
before=$(package_states)
# apt's errors still reach the terminal; a copy is kept to tell a refused removal apart.
if ! { "${install[@]}" -qq 2>&1 1>&3 | tee "$log" >&2; } 3>&1; then
  echo >&2
  if grep -qF "E: Packages need to be removed but remove is disabled." "$log"; then
    echo "apt could install the missing packages only by removing others, so it stopped;" >&2
    echo "nothing was removed. To install them anyway, run this: apt lists what it would" >&2
    echo "remove and asks before it does." >&2
    echo "  apt-get install --no-install-recommends ${missing[*]}" >&2
  elif [ "$(package_states)" = "$before" ]; then
    echo "apt could not install the missing packages (its message is above); nothing was changed." >&2
  else
    echo "apt could not install all the missing packages (its message is above); it had" >&2
    echo "changed some packages before it stopped. Mend the cause, then run this again." >&2
  fi
  exit 1
fi
