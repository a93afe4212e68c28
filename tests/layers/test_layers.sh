#!/bin/bash
# The layer check passes on the game's code, and fails on a small tree that breaks each of its rules:
# an include from a higher layer, one between two folders of the same rank, and a loop of files.
set -u
here=$(cd "$(dirname "$0")" && pwd)
check=$here/check-layers.sh
fail() { echo "FAIL: $*"; exit 1; }

out=$("$check" "$here/../..") || fail "the game's code breaks its layering: $out"
echo "$out"

tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
printf '0 low\n1 mid\n1 side\n2 high\n' > "$tree/order.txt"
mkdir -p "$tree/low" "$tree/mid" "$tree/side" "$tree/high"
printf '#include "low/Base.h"\n' > "$tree/mid/Middle.h"
printf '#include "mid/Middle.h"\n#include <vector>\n' > "$tree/high/Top.cpp"
: > "$tree/low/Base.h"
: > "$tree/side/Side.h"
out=$("$check" "$tree" "$tree/order.txt") || fail "a tree that keeps the rules is refused: $out"

expect_refused() {  # what, the text the report must hold
  local out
  if out=$("$check" "$tree" "$tree/order.txt"); then fail "$1 passes the check: $out"; fi
  grep -qF "$2" <<<"$out" || fail "$1: the report does not say \"$2\": $out"
}

printf '#include "high/Top.h"\n' > "$tree/low/Base.cpp"
expect_refused "an include from a higher layer" "low/Base.cpp includes high/Top.h: high/ is not below low/"
rm "$tree/low/Base.cpp"

printf '#include "side/Side.h"\n' > "$tree/mid/Middle.cpp"
expect_refused "an include between folders of one rank" "mid/Middle.cpp includes side/Side.h: side/ is not below mid/"
rm "$tree/mid/Middle.cpp"

printf '#include "mid/Other.h"\n' > "$tree/mid/Middle.cpp"
printf '#include "mid/Middle.h"\n' > "$tree/mid/Other.cpp"
expect_refused "two files including each other" "files include each other in a loop"
echo "the check refuses each broken rule"
