#!/usr/bin/env bash
# Times the command-line tool of two builds on the large Velmar construction entry, the two
# run alternately so that both see the same load of the machine:
#
#     bench/documents/compare_tool.sh BASE/KV_QX9Tool build/src/tool/KV_QX9Tool [ROUNDS=10]
#
# Cases: `render --doc 6` (K0800, the record of works, 87 pages) and `render --all` (the
# construction set, 102 pages), each written as a PDF. Prints, per case and build, the least
# and the median wall and CPU (user + sys) seconds over the rounds, and new / base of the
# medians. On a shared machine only the ratio of a side-by-side run means anything.
# The large entry is written by bench_write_entry of this build (KV_BENCH_WRITER to choose
# another).
set -euo pipefail

if (($# < 2)); then
  echo "usage: $0 BASE_TOOL NEW_TOOL [ROUNDS]" >&2
  exit 64
fi
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
declare -A tool=([base]="$(realpath "$1")" [new]="$(realpath "$2")")
declare -A wall_median cpu_median
rounds="${3:-10}"
writer="${KV_BENCH_WRITER:-$root/build/bench/documents/bench_write_entry}"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/rt"
export XDG_RUNTIME_DIR="$work/rt" QT_QPA_PLATFORM=offscreen

# A program folder per build: the tool beside the sample installation's system data.
for side in base new; do
  mkdir -p "$work/$side/systemdata"
  cp "${tool[$side]}" "$work/$side/KV_QX9Tool"
  cp "$root/data/velmar/systemdata/sys" "$root/data/velmar/systemdata/mst" "$work/$side/systemdata/"
done
"$writer" "$work/large.qx9" velmar

# Least and median of a column of numbers.
stats() {
  sort -g | awk '{ v[NR] = $1 } END {
    m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    printf "%.3f %.3f\n", v[1], m }'
}

printf '%-12s %-5s %17s %17s\n' case build 'wall min/median' 'CPU min/median'
for case in doc6 all; do
  args=(--doc 6)
  [[ $case == all ]] && args=(--all)
  for ((r = 1; r <= rounds; r++)); do
    for side in base new; do
      /usr/bin/time -f '%e %U %S' -o "$work/time" \
        "$work/$side/KV_QX9Tool" render "$work/large.qx9" "${args[@]}" -o "$work/$side.pdf" \
        >/dev/null 2>"$work/err" || { cat "$work/err" >&2; exit 1; }
      read -r wall user sys <"$work/time"
      echo "$wall" >>"$work/$side-$case.walls"
      awk -v u="$user" -v s="$sys" 'BEGIN { print u + s }' >>"$work/$side-$case.cpus"
    done
  done
  for side in base new; do
    read -r wmin wmed < <(stats <"$work/$side-$case.walls")
    read -r cmin cmed < <(stats <"$work/$side-$case.cpus")
    printf '%-12s %-5s %8s/%-8s %8s/%-8s\n' "render $case" "$side" "$wmin" "$wmed" "$cmin" "$cmed"
    wall_median[$side]=$wmed
    cpu_median[$side]=$cmed
  done
  awk -v bw="${wall_median[base]}" -v nw="${wall_median[new]}" \
    -v bc="${cpu_median[base]}" -v nc="${cpu_median[new]}" -v c="$case" \
    'BEGIN { printf "%-12s new/base: wall %.3f, CPU %.3f\n", "render " c, nw / bw, nc / bc }'
done
