#!/bin/bash
# Checks the layering of the game's code: every include of a game header points to the file's own
# folder or to a lower layer (order.txt), and no files include each other round in a loop (a file
# and its header count as one). Usage: check-layers.sh [source root] [order table]
set -u
root=${1:-$(cd "$(dirname "$0")/../.." && pwd)}
order=${2:-$(dirname "$0")/order.txt}
declare -A rank
while read -r r folder; do
  [[ -z "$r" || "$r" == \#* ]] && continue
  rank[$folder]=$r
done < "$order"

faults=0
edges=$(mktemp)
trap 'rm -f "$edges"' EXIT
for folder in "${!rank[@]}"; do
  [ -d "$root/$folder" ] || continue
  for file in "$root/$folder"/*.h "$root/$folder"/*.cpp; do
    [ -f "$file" ] || continue
    unit="$folder/$(basename "${file%.*}")"
    while IFS= read -r target; do
      to=${target%%/*}
      [[ "$target" == */* ]] || continue
      if [ -z "${rank[$to]+set}" ]; then
        [ -d "$root/$to" ] || continue  # not a game folder (a library's own header)
        echo "$folder/$(basename "$file") includes $target, from $to/, which is not a layer"
        faults=$((faults + 1))
      elif [ "$to" != "$folder" ] && [ "${rank[$to]}" -ge "${rank[$folder]}" ]; then
        echo "$folder/$(basename "$file") includes $target: $to/ is not below $folder/"
        faults=$((faults + 1))
      fi
      [ "${target%.h}" != "$unit" ] && echo "${target%.h} $unit" >> "$edges"
    done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
  done
done
if ! loop=$(tsort < "$edges" 2>&1 >/dev/null) || [ -n "$loop" ]; then
  echo "files include each other in a loop:"
  echo "$loop" | sed -e "s/^tsort: //" -e "s/^-: input contains a loop:/a loop:/"
  faults=$((faults + 1))
fi
if [ "$faults" -gt 0 ]; then
  echo "layering broken: $faults fault(s)"
  exit 1
fi
echo "layering holds: every include points down, no loop of files"
