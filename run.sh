#!/usr/bin/env bash
# Installs what is missing, builds, lays out a program folder for one edition and
# starts the program there.
#   ./run.sh                 Velmar
#   ./run.sh quell           (or: KV_EDITION=darnow ./run.sh)
set -euo pipefail
cd "$(dirname "$0")"
root="$(pwd)"
source scripts/setup.sh

edition="${1:-${KV_EDITION:-velmar}}"
edition="${edition,,}"
case "$edition" in
  velmar | quell | darnow) ;;
  *) echo "Unknown edition '$edition' (velmar, quell or darnow)" >&2; exit 64 ;;
esac

kv_install_packages
kv_build
kv_start_print_service

# The program keeps its system data and user data beside its executable, so each
# edition gets a program folder of its own; user data survives between runs. Every
# edition's system data is laid out, so that 「他の自治体用に作成」 finds the other
# municipalities in the program folders beside this one.
for e in velmar quell darnow; do
  mkdir -p "$root/out/$e/systemdata"
  for f in sys mst; do
    install -m 444 "$root/data/$e/systemdata/$f" "$root/out/$e/systemdata/$f"
  done
done
prog="$root/out/$edition"
install -m 755 "$root/build/src/app/KV_QX9" "$prog/KV_QX9"
[ -f "$root/build/src/tool/KV_QX9Tool" ] && install -m 755 "$root/build/src/tool/KV_QX9Tool" "$prog/KV_QX9Tool"
# Japan Post's postcodes, compiled by the build when the set-up could fetch them.
if [ -f "$root/build/postcodes.kvpc" ]; then
  install -m 444 "$root/build/postcodes.kvpc" "$prog/postcodes.kvpc"
fi

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display found. Start it under a virtual display:"
  echo "  xvfb-run -a -s '-screen 0 1280x1024x24' ./run.sh $edition"
  exit 1
fi

echo "Starting $edition in $prog"
cd "$prog"
exec ./KV_QX9
