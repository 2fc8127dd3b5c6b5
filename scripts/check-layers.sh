#!/usr/bin/env bash
# scripts/check-layers.sh REPO_ROOT LAYERS_FILE [README]
# Run by the ctest test "layers"; needs only bash, grep, awk, sed, sort and tsort.
#
# Keeps the picture of the layers true:
#  - every quoted #include under src/ names its layer ("storage/TXMLIniFile.h") and exists;
#  - no circle of includes between folders (tsort names the folders of the circle);
#  - a folder includes only from layers its library links, directly or through them, as
#    LAYERS_FILE says (written by src/CMakeLists.txt at configure time: "layer:dep dep");
#  - pugixml is named only inside src/storage, and never in the store's public header;
#  - no bare page-number list in src/editions (pages are named through the registry);
#  - a section or list path of the files is spelled only in storage/FileKeys.*;
#  - the README's layer table (between "<!-- layers -->" and "<!-- /layers -->") has one
#    row per layer, in the order of the build, whose "May use" column names exactly the
#    layers the library links.
# Exit 0 when all hold, 1 with one line per fault otherwise.
set -uo pipefail
root="${1:?usage: check-layers.sh REPO_ROOT LAYERS_FILE [README]}"
layers_file="${2:?usage: check-layers.sh REPO_ROOT LAYERS_FILE [README]}"
readme="${3:-$root/README.md}"
src="$root/src"
faults=0
fault() { echo "layers: $*"; faults=$((faults + 1)); }

declare -A deps=()
order=()
while IFS=: read -r layer list; do
  [ -n "$layer" ] || continue
  order+=("$layer")
  deps[$layer]="$list"
done <"$layers_file"
is_layer() { [ -n "${deps[$1]+x}" ]; }

# Closure of a layer's links.
declare -A closure=()
close() {
  local l="$1" seen=" " todo=(${deps[$1]}) d
  while ((${#todo[@]})); do
    d="${todo[0]}"; todo=("${todo[@]:1}")
    [[ "$seen" == *" $d "* ]] && continue
    seen+="$d "
    todo+=(${deps[$d]:-})
  done
  closure[$l]="$seen"
}
for l in "${order[@]}"; do close "$l"; done

# Every folder under src/ is a layer.
for d in "$src"/*/; do
  d="$(basename "$d")"
  is_layer "$d" || fault "src/$d is no layer of the build"
done

# Includes: named by layer, existing, allowed; edges for the circle check.
edges="$(mktemp)"
trap 'rm -f "$edges"' EXIT
while read -r rel line from name; do
  if [[ "$name" != */* ]]; then
    fault "src/$rel:$line: #include \"$name\" does not name its layer"
    continue
  fi
  to="${name%%/*}"
  if ! is_layer "$to" || [ ! -f "$src/$name" ]; then
    fault "src/$rel:$line: #include \"$name\" is no header under src/"
    continue
  fi
  [ "$from" = "$to" ] && continue
  echo "$from $to" >>"$edges"
  [[ "${closure[$from]}" == *" $to "* ]] ||
    fault "src/$rel:$line: $from includes $name but kv_$from does not link kv_$to"
done < <(grep -rnE '^\s*#\s*include\s*"' "$src" --include='*.h' --include='*.cpp' |
  awk -v src="$src/" '{
    split($0, f, ":"); rel = substr(f[1], length(src) + 1); split(rel, part, "/")
    match($0, /"[^"]+"/); print rel, f[2], part[1], substr($0, RSTART + 1, RLENGTH - 2) }')

if ! loop="$(sort -u "$edges" | tsort 2>&1 >/dev/null)"; then
  fault "include circle between folders: $(grep -v 'input contains a loop' <<<"$loop" |
    sed 's/^tsort: //' | tr '\n' ' ')"
fi

# The XML DOM stays inside storage (from the day the store's DOM helpers are private).
if [ -f "$src/storage/XmlDom.h" ]; then
  while IFS= read -r hit; do
    fault "${hit#$root/}: pugixml outside src/storage"
  done < <(grep -rn 'pugi' "$src" --include='*.h' --include='*.cpp' | grep -v "^$src/storage/")
  grep -q 'pugixml' "$src/storage/TXMLIniFile.h" &&
    fault "src/storage/TXMLIniFile.h names pugixml (keep the DOM in the store's .cpp)"
fi

# Pages are named, not numbered, in the editions (from the day the registry exists).
if [ -f "$src/pagerows/PageRegistry.h" ]; then
  while IFS= read -r hit; do
    fault "${hit#$root/}: a bare list of page numbers (name the pages)"
  done < <(grep -rnE '\{ *[0-9]+( *, *[0-9]+){2,} *\}' "$src/editions" 2>/dev/null)
fi

# A section or list path is spelled once, in the storage keys header (from the day it exists).
[ -f "$src/storage/FileKeys.h" ] && while IFS= read -r hit; do
  fault "${hit#$root/}: a section or list path outside storage/FileKeys (use its name)"
done < <(grep -rnE '"/?([A-Za-z]+(Joho|List)(_[A-Za-z%0-9]*)?/?)+"' "$src" --include='*.h' --include='*.cpp' |
  grep -vE '"(tbsht|jvstrgr|hdr|box_)' | grep -v "^$src/storage/FileKeys\.")

# The README's table of layers.
table="$(awk '/<!-- layers -->/{on=1; next} /<!-- \/layers -->/{on=0} on' "$readme" |
  grep -E '^\| *`[a-z]+` *\|')"
[ -n "$table" ] || fault "$readme has no layer table between <!-- layers --> and <!-- /layers -->"
rows=()
while IFS= read -r row; do
  [ -n "$row" ] || continue
  layer="$(awk -F'|' '{print $2}' <<<"$row" | tr -d ' `')"
  rows+=("$layer")
  if ! is_layer "$layer"; then
    fault "README names a layer the build has not: $layer"
    continue
  fi
  said="$(awk -F'|' '{print $4}' <<<"$row" | grep -oE '`[a-z]+`' | tr -d '`' |
    while read -r w; do is_layer "$w" && echo "$w"; done | sort -u | tr '\n' ' ')"
  built="$(tr ' ' '\n' <<<"${deps[$layer]}" | sed '/^$/d' | sort -u | tr '\n' ' ')"
  [ "$said" = "$built" ] ||
    fault "README: $layer may use [${said% }] but kv_$layer links [${built% }]"
done <<<"$table"
[ "${rows[*]}" = "${order[*]}" ] ||
  fault "README's layer rows [${rows[*]}] differ from the build's layers [${order[*]}]"

((faults == 0)) && { echo "layers: ${#order[@]} layers, no circle, README agrees"; exit 0; }
exit 1
