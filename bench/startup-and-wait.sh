#!/usr/bin/env bash
# Start-up time to the first window and peak memory against a minimal Qt Widgets
# program, and the CPU share of a 3-second sound wait. Prints the ratios.
# Targets: start-up within 1.5x the baseline; under 2% of a core while waiting.
set -euo pipefail
build=${1:-build}
cmake --build "$build" --target bench_quavina resources >/dev/null
bin="$build/bin/bench_quavina"
runs=7
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
if command -v xvfb-run >/dev/null && [ -z "${DISPLAY:-}" ]; then
  wrap=(xvfb-run -a -s "-screen 0 1280x1024x24")
else
  export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
  wrap=()
fi

median() { sort -g | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
measure() {   # mode -> "seconds peakKiB" medians
  local times=() mems=()
  for _ in $(seq $runs); do
    times+=("$(/usr/bin/time -o "$tmp/mem" -f "%M" "${wrap[@]}" "$bin" "$1" 2>/dev/null | tail -n1)")
    mems+=("$(tail -n1 "$tmp/mem")")
  done
  echo "$(printf '%s\n' "${times[@]}" | median) $(printf '%s\n' "${mems[@]}" | median)"
}

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export XDG_RUNTIME_DIR="$tmp/xdg"
mkdir -m 700 "$XDG_RUNTIME_DIR"

read -r base_t base_m < <(measure baseline)
read -r app_t app_m < <(measure app)
echo "first window: baseline ${base_t}s, program ${app_t}s, ratio $(awk -v a="$app_t" -v b="$base_t" 'BEGIN{printf "%.2f", a/b}') (target <= 1.5)"
echo "peak memory:  baseline ${base_m} KiB, program ${app_m} KiB, ratio $(awk -v a="$app_m" -v b="$base_m" 'BEGIN{printf "%.2f", a/b}')"

sox -n -r 44100 -b 16 -c 1 "$tmp/three.wav" synth 3 sine 440 2>/dev/null ||
  python3 -c "
import math, struct, wave
w = wave.open('$tmp/three.wav', 'wb'); w.setnchannels(1); w.setsampwidth(2); w.setframerate(44100)
w.writeframes(b''.join(struct.pack('<h', int(8000*math.sin(2*math.pi*440*i/44100))) for i in range(3*44100)))"
QT_QPA_PLATFORM=offscreen "$bin" wait "$tmp/three.wav" | awk '{printf "3 s sound wait: %.2f s wall, %.2f%% of a core (target < 2%%)\n", $1, $2}'
