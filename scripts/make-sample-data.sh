#!/usr/bin/env bash
# Builds KV_MkData and regenerates the sample installations' systemdata/sys and
# systemdata/mst of every edition from their readable sources under data/src.
# Usage: scripts/make-sample-data.sh [BUILD_DIR]   (default: build-data)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build-data}"

# Configure every time, so that files added since the last run are built.
if [ -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" >/dev/null
else
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug >/dev/null
fi
if ! cmake --build "$build" --target KV_MkData; then
  echo "make-sample-data: KV_MkData could not be built" >&2
  exit 1
fi
mkdata="$(find "$build" -type f -name KV_MkData -perm -u+x | head -n 1)"
[ -n "$mkdata" ] || { echo "make-sample-data: KV_MkData not found in $build" >&2; exit 1; }

for edition in velmar quell darnow; do
  for file in sys mst; do
    "$mkdata" "$root/data/src/$edition/$file.txt" "$root/data/$edition/systemdata/$file"
    echo "data/$edition/systemdata/$file"
  done
done
