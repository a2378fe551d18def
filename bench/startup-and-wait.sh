#!/usr/bin/env bash
# Start-up time to the first window and peak memory against a minimal Qt Widgets
# program; memory with every asset loaded; the time from a click to the device's
# first samples of its sound; the CPU share of a 3-second sound wait. Prints each
# figure against its target.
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
maximum() { sort -g | tail -n1; }
measure() {   # mode -> "seconds peakKiB" medians
  local times=() mems=()
  for _ in $(seq $runs); do
    times+=("$(/usr/bin/time -o "$tmp/mem" -f "%M" "${wrap[@]}" "$bin" "$1" 2>/dev/null | tail -n1)")
    mems+=("$(tail -n1 "$tmp/mem")")
  done
  echo "$(printf '%s\n' "${times[@]}" | median) $(printf '%s\n' "${mems[@]}" | median)"
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN{printf "%.2f", a/b}'; }
verdict() { awk -v v="$1" -v t="$2" 'BEGIN{print (v <= t ? "ok" : "MISSED")}'; }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export XDG_RUNTIME_DIR="$tmp/xdg"
mkdir -m 700 "$XDG_RUNTIME_DIR"

read -r base_t base_m < <(measure baseline)
read -r app_t app_m < <(measure app)
r=$(ratio "$app_t" "$base_t")
echo "first window:       baseline ${base_t}s, program ${app_t}s, ratio $r (target <= 1.5) $(verdict "$r" 1.5)"
echo "start-up memory:    baseline ${base_m} KiB, program ${app_m} KiB, ratio $(ratio "$app_m" "$base_m")"

# Every accessor called once, as after practising every drill.
"${wrap[@]}" "$bin" assets 2>/dev/null | tail -n1 >"$tmp/assets"
read -r rss hwm <"$tmp/assets"
echo "all assets loaded:  resident ${rss} KiB (target <= 100000) $(verdict "$rss" 100000)," \
  "peak ${hwm} KiB (target <= 110000) $(verdict "$hwm" 110000)"

# A fresh run per first click; the later clicks of every run together.
: >"$tmp/clicks"
for _ in $(seq $runs); do "${wrap[@]}" "$bin" clicks 2>/dev/null | tail -n1 >>"$tmp/clicks"; done
first_med=$(awk '{print $1}' "$tmp/clicks" | median)
first_max=$(awk '{print $1}' "$tmp/clicks" | maximum)
later_max=$(awk '{print $2}' "$tmp/clicks" | maximum)
ready=$(awk '{print $3}' "$tmp/clicks" | median)
echo "click to sound:     first click median ${first_med} ms, worst ${first_max} ms (target <= 30) $(verdict "$first_max" 30);" \
  "later clicks worst ${later_max} ms (target <= 30) $(verdict "$later_max" 30)"
chooser=$(awk '{print $4}' "$tmp/clicks" | median)
echo "                    (the device was ready ${ready} ms after the first window, in idle time;" \
  "resident then ${chooser} KiB, before any click)"

sox -n -r 44100 -b 16 -c 1 "$tmp/three.wav" synth 3 sine 440 2>/dev/null ||
  python3 -c "
import math, struct, wave
w = wave.open('$tmp/three.wav', 'wb'); w.setnchannels(1); w.setsampwidth(2); w.setframerate(44100)
w.writeframes(b''.join(struct.pack('<h', int(8000*math.sin(2*math.pi*440*i/44100))) for i in range(3*44100)))"
: >"$tmp/wait"
for _ in 1 2 3 4 5; do QT_QPA_PLATFORM=offscreen "$bin" wait "$tmp/three.wav" pause 2>/dev/null >>"$tmp/wait"; done
col() { awk -v c="$2" "$1"' {print $c}' "$tmp/wait" | median; }   # median of a column of the sound or pause lines
wait_cpu=$(col '!/pause/' 2)
echo "3 s sound wait:     $(col '!/pause/' 1) s wall, ${wait_cpu}% of a core (target < 0.5%) $(verdict "$wait_cpu" 0.5);" \
  "the waiting thread $(col '!/pause/' 3)%, the rest the audio device's mixing thread"
echo "2800-yield pause:   $(col '/pause/' 2) s wall, $(col '/pause/' 3)% of a core (counted in yields, about 1 ms each, as before)"
