#!/usr/bin/env bash
# The weak player: the automatic player with small search widths at a
# person's paces, twelve runs a stage (beam 2, 4, 8, 16 times pace 16, 20,
# 24 frames), counted by clears. It prints a table of the clears by stage and
# difficulty with each world's mean, then checks the curve:
#   - within a difficulty each world's mean is at most the world's before;
#   - no stage but a boss stage lies more than 3 clears below both its
#     neighbours (the stages before and after it on that difficulty);
#   - on every stage normal clears no more than easy, hard no more than normal.
# The status is 0 when the curve holds, 1 when a rule is broken, 2 for a bad
# command line.
#
#   tools/weak_player.sh [--worlds 1,2] [--difficulties 0,1,2] [--jobs 4]
#                        [--data build/game] [--results FILE] [--budget FRAMES]
#
# Each run searches at most --budget simulated frames (2 000 000 unless
# told), so the counts do not depend on the machine or its load.
#
# --results keeps one line per run ("D STAGE BEAM PACE STATUS"); runs already
# in the file are not run again, so a cut-off run goes on where it stopped and
# the table can be printed again at no cost (--table-only). Delete the lines
# of the stages whose maps changed.
set -euo pipefail

here="$(cd "$(dirname "$0")/.." && pwd)"
data="$here/build/game"
autoplay="$here/build/tools/autoplay/petrica-autoplay"
worlds="1,2,3,4"
difficulties="0,1,2"
jobs=4
results=""
budget=2000000
table_only=0
beams=(2 4 8 16)
paces=(16 20 24)

usage() { echo "usage: $0 [--worlds LIST] [--difficulties LIST] [--jobs N] [--data DIR] [--autoplay FILE] [--results FILE] [--budget FRAMES] [--table-only]" >&2; exit 2; }

while [ $# -gt 0 ]; do
  case "$1" in
    --worlds) worlds="${2:?}"; shift 2 ;;
    --difficulties) difficulties="${2:?}"; shift 2 ;;
    --jobs) jobs="${2:?}"; shift 2 ;;
    --data) data="${2:?}"; shift 2 ;;
    --autoplay) autoplay="${2:?}"; shift 2 ;;
    --results) results="${2:?}"; shift 2 ;;
    --budget) budget="${2:?}"; shift 2 ;;
    --table-only) table_only=1; shift ;;
    *) usage ;;
  esac
done
[[ "$worlds" =~ ^[1-4](,[1-4])*$ ]] || usage
[[ "$difficulties" =~ ^[0-2](,[0-2])*$ ]] || usage
[[ "$jobs" =~ ^[1-9][0-9]*$ ]] || usage
[[ "$budget" =~ ^[1-9][0-9]*$ ]] || usage
[ -x "$autoplay" ] || { echo "$0: no automatic player at $autoplay (make build)" >&2; exit 2; }

if [ -z "$results" ]; then
  results="$(mktemp /tmp/weak_player.XXXXXX)"
fi
touch "$results"

# The runs still to make, one "D STAGE BEAM PACE" a line.
todo="$(mktemp /tmp/weak_player_todo.XXXXXX)"
trap 'rm -f "$todo"' EXIT
IFS=, read -ra ws <<<"$worlds"
IFS=, read -ra ds <<<"$difficulties"
for d in "${ds[@]}"; do
  for w in "${ws[@]}"; do
    for s in 1 2 3 4 5; do
      stage=$(( (w - 1) * 5 + s ))
      for b in "${beams[@]}"; do
        for p in "${paces[@]}"; do
          grep -q "^$d $stage $b $p " "$results" || echo "$d $stage $b $p" >>"$todo"
        done
      done
    done
  done
done

if [ "$table_only" = 0 ] && [ -s "$todo" ]; then
  echo "weak player: $(wc -l <"$todo") runs on $jobs jobs, results in $results" >&2
  export autoplay data results budget
  # Each run appends its line whole (one short write), so parallel runs do not mix.
  xargs -P "$jobs" -L 1 bash -c '
    status=0
    "$autoplay" --data "$data" --difficulty "$0" --stage "$1" --beam "$2" --pace "$3" \
      --budget "$budget" --quiet >/dev/null 2>&1 || status=$?
    echo "$0 $1 $2 $3 $status" >>"$results"
  ' <"$todo"
fi

awk -v worlds="$worlds" -v difficulties="$difficulties" '
  BEGIN {
    nw = split(worlds, W, ","); nd = split(difficulties, D, ",")
    name[0] = "easy"; name[1] = "normal"; name[2] = "hard"
  }
  { runs[$1, $2] += 1; if ($5 == 0) clears[$1, $2] += 1 }
  END {
    printf "%-6s", "stage"
    for (i = 1; i <= nd; i++) printf " %7s", name[D[i]]
    printf "\n"
    bad = 0
    for (j = 1; j <= nw; j++) {
      w = W[j]
      for (s = 1; s <= 5; s++) {
        st = (w - 1) * 5 + s
        printf "%-6s", w "-" s
        for (i = 1; i <= nd; i++) {
          d = D[i]
          if (runs[d, st] < 12) printf " %4s/12", (runs[d, st] ? "(" (clears[d, st] + 0) ")" : "-")
          else printf " %4d/12", clears[d, st]
        }
        printf "\n"
      }
      printf "%-6s", "mean"
      for (i = 1; i <= nd; i++) {
        d = D[i]; sum = 0
        for (s = 1; s <= 5; s++) sum += clears[d, (w - 1) * 5 + s]
        mean[d, w] = sum / 5
        printf " %7.1f", mean[d, w]
      }
      printf "\n"
    }
    # The rules, over the stages measured in full.
    for (i = 1; i <= nd; i++) {
      d = D[i]
      for (j = 2; j <= nw; j++) {
        if (W[j] == W[j - 1] + 1 && mean[d, W[j]] > mean[d, W[j - 1]] + 1e-9) {
          printf "curve: %s world %d clears %.1f on average, more than world %d (%.1f)\n", name[d], W[j], mean[d, W[j]], W[j - 1], mean[d, W[j - 1]]
          bad = 1
        }
      }
      for (st = 1; st <= 20; st++) {
        if (st % 5 == 0 || runs[d, st] < 12) continue
        if (st == 1 || runs[d, st - 1] < 12 || runs[d, st + 1] < 12) continue
        c = clears[d, st] + 0
        if (c + 3 < clears[d, st - 1] && c + 3 < clears[d, st + 1]) {
          printf "spike: %s %d-%d clears %d, more than 3 below both neighbours (%d and %d)\n", name[d], int((st - 1) / 5) + 1, (st - 1) % 5 + 1, c, clears[d, st - 1], clears[d, st + 1]
          bad = 1
        }
      }
      if (d == 0) continue
      for (st = 1; st <= 20; st++) {
        if (runs[d, st] < 12 || runs[d - 1, st] < 12) continue
        if (clears[d, st] > clears[d - 1, st]) {
          printf "order: %d-%d clears %d on %s, more than %d on %s\n", int((st - 1) / 5) + 1, (st - 1) % 5 + 1, clears[d, st], name[d], clears[d - 1, st], name[d - 1]
          bad = 1
        }
      }
    }
    if (!bad) print "the curve holds"
    exit bad
  }
' "$results"
