#!/usr/bin/env bash
# check_install.sh BUILD_DIR SAMPLE.qx9: installs into a temporary prefix and checks what a
# desktop and a user would meet there. Exit 77 (skipped) when a checking tool is missing.
set -euo pipefail
build="$1"
sample="$2"
for tool in desktop-file-validate update-mime-database gio pdfinfo; do
  command -v "$tool" >/dev/null || { echo "missing $tool"; exit 77; }
done
work="$(mktemp -d)"
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
prefix="$work/prefix"
fail() { echo "FAIL: $*"; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null
[ -x "$prefix/bin/KV_QX9" ] || fail "no program"
[ -x "$prefix/bin/KV_QX9Tool" ] || fail "no tool"
# The postcode data goes beside the editions' data when the build compiled it.
if [ -f "$build/postcodes.kvpc" ]; then
  cmp -s "$build/postcodes.kvpc" "$prefix/share/kv_qx9/postcodes.kvpc" || fail "no postcode data"
fi
for e in velmar quell darnow; do
  for f in sys mst; do
    [ -f "$prefix/share/kv_qx9/$e/systemdata/$f" ] || fail "no $e/$f"
  done
  entry="$prefix/share/applications/kv_qx9-$e.desktop"
  desktop-file-validate "$entry" || fail "invalid $entry"
  grep -qx "Exec=$prefix/bin/KV_QX9 --edition $e %f" "$entry" || fail "Exec of $entry"
done
desktop-file-validate "$prefix/share/applications/kv_qx9.desktop" || fail "invalid kv_qx9.desktop"
grep -q '^MimeType=application/x-kv-qx9;' "$prefix/share/applications/kv_qx9.desktop" ||
  fail "the file entry does not take .qx9 files"

# The desktop's file type database knows .qx9 files, with their icon.
mkdir -p "$work/home"
cp "$sample" "$work/home/sample.qx9"
export HOME="$work/home" XDG_DATA_HOME="$work/home/.local/share"
export XDG_DATA_DIRS="$prefix/share:/usr/share" TMPDIR="$work/home"
info="$(gio info -a standard::content-type,standard::icon "$work/home/sample.qx9")"
grep -q "content-type: application/x-kv-qx9" <<<"$info" || fail "type: $info"
grep -q "application-x-kv-qx9" <<<"$info" || fail "icon: $info"
apps="$(gio mime application/x-kv-qx9)"
grep -q "kv_qx9.desktop" <<<"$apps" || fail "no application for .qx9: $apps"

# The installed tool serves the file's edition from the read-only install tree and
# leaves it as it was.
chmod -R a-w "$prefix"
before="$(find "$prefix" | sort | md5sum)"
"$prefix/bin/KV_QX9Tool" render "$work/home/sample.qx9" --all -o "$work/home/set.pdf" >/dev/null
pages="$(pdfinfo "$work/home/set.pdf" | awk '/^Pages:/ {print $2}')"
[ "$pages" -gt 1 ] || fail "set of $pages pages"
after="$(find "$prefix" | sort | md5sum)"
[ "$before" = "$after" ] || fail "the install tree changed"
echo "install layout ok ($pages pages in the set)"
