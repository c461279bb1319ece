#!/usr/bin/env bash
# The soak: FRAMES headless frames of varied scripted play (running both ways,
# jumping, pausing, menus after a game over) starting on the busiest built
# stage, with the game's memory sampled along the way. Prints the samples
# (seconds, resident and virtual KiB) and fails if the game does not end
# normally or its resident memory after the first samples grows by more than
# GROWTH_KIB.
#   tools/soak.sh BUILD FRAMES
set -euo pipefail
build=$(cd "${1:?build tree}" && pwd)
frames=${2:?frames}
growth_kib=${GROWTH_KIB:-2048}
dir=$(mktemp -d /tmp/petrica-soak-XXXXXX)
trap 'rm -rf "$dir"' EXIT
mkdir -p "$dir/Data"
for sub in texture bgm sound map; do ln -s "$build/game/Data/$sub" "$dir/Data/$sub"; done

# The stage file with the most objects (non-zero bytes of its object layer).
busiest=$(python3 - "$build/game/Data/map" <<'PY'
import os, struct, sys
best, name = -1, "map111.fmf"
for f in sorted(os.listdir(sys.argv[1])):
    if not f.startswith("map") or f == "map000.fmf":
        continue
    b = open(os.path.join(sys.argv[1], f), "rb").read()
    size, w, h = struct.unpack_from("<iii", b, 4)
    n = sum(1 for x in b[20 + w * h:20 + 2 * w * h] if x)
    if n > best:
        best, name = n, f
print(name)
PY
)
difficulty=$(( ${busiest:3:1} - 1 ))
world=${busiest:4:1}
stage=$(( (world - 1) * 5 + ${busiest:5:1} ))

# A script that keeps changing what is held: one block of 3000 frames,
# repeated to the end, with small shifts so that no two blocks line up.
python3 - "$frames" > "$dir/in.txt" <<'PY'
import sys
frames = int(sys.argv[1])
block = [(0, "RIGHT"), (400, "RIGHT Z"), (430, "RIGHT"), (700, ""), (760, "LEFT"), (900, "LEFT Z"),
         (925, "LEFT"), (1100, "RIGHT"), (1500, "TAB"), (1502, ""), (1560, "TAB"), (1562, "RIGHT Z"),
         (1800, "RIGHT"), (2200, "Z"), (2210, ""), (2400, "ENTER"), (2402, ""), (2500, "DOWN"),
         (2502, ""), (2600, "ENTER"), (2602, "RIGHT")]
start, shift, last = 0, 0, -1
while start < frames:
    for at, keys in block:
        f = start + at + shift
        if f > last:
            print(f, keys)
            last = f
    start += 3000
    shift = (shift + 7) % 50
PY

cd "$dir"
"$build/game/petrica" --headless --keyboard --windowed --difficulty "$difficulty" --stage "$stage" \
  --frames "$frames" --input in.txt 2>"$dir/err.txt" &
pid=$!
started=$(date +%s%N)
echo "soak: $frames frames from $busiest (difficulty $difficulty, stage $stage)"
echo "seconds rss_kib vm_kib"
samples=()
while kill -0 "$pid" 2>/dev/null; do
  if rss=$(awk '/^VmRSS/ {print $2}' /proc/$pid/status 2>/dev/null) && [ -n "$rss" ]; then
    vm=$(awk '/^VmSize/ {print $2}' /proc/$pid/status 2>/dev/null || echo 0)
    ms=$(( ($(date +%s%N) - started) / 1000000 ))
    printf '%d.%d %s %s\n' $((ms / 1000)) $((ms % 1000 / 100)) "$rss" "$vm"
    samples+=("$rss")
  fi
  sleep 5
done
status=0
wait "$pid" || status=$?
echo "soak: status $status after $(( ($(date +%s%N) - started) / 1000000000 )) s"
[ $status -eq 0 ] || { cat "$dir/err.txt"; exit 1; }
# Flat after the start: compare the later samples with the third one.
if [ ${#samples[@]} -gt 3 ]; then
  base=${samples[2]}
  max=$base
  for s in "${samples[@]:2}"; do [ "$s" -gt "$max" ] && max=$s; done
  echo "soak: resident memory from sample 3 on: $base KiB at first, $max KiB at most"
  [ $((max - base)) -le "$growth_kib" ] || { echo "soak: memory grew by $((max - base)) KiB"; exit 1; }
fi
