#!/bin/sh
# Builds the fuzz targets with clang (coverage and AddressSanitizer over the whole core) in
# build/fuzz and runs one of them, seeded from the test fixtures, at the lowest priority.
#   tests/fuzz/run_fuzz.sh [SECONDS] [TARGET]     (defaults: 1800 qvdoc_fuzz)
set -eu
seconds=${1:-1800}
target=${2:-qvdoc_fuzz}
root=$(cd "$(dirname "$0")/../.." && pwd)
build="$root/build/fuzz"
work="$build/work/$target"

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer" \
  -DQV_WERROR=OFF -DQV_SANITIZE=OFF >/dev/null
nice -n 19 cmake --build "$build" --target "$target" -j 1

mkdir -p "$work/corpus" "$work/crashes"
case "$target" in
qvdoc_fuzz)
  # Seeds: every document fixture as a document input (first byte 0), every tag field of their
  # word lines as a tag input (first byte 1).
  for file in "$root"/tests/data/documents/*.qvdoc; do
    name=$(basename "$file" .qvdoc)
    { printf '\000'; cat "$file"; } >"$work/corpus/doc-$name"
    awk 'f && /\\/ { split($0, a, "\t"); print a[1] } /^\[Words\]/ { f = 1 }' "$file" | tr -d '\r' |
      while IFS= read -r tags; do
        printf '\001%s' "$tags" >"$work/corpus/tag-$name-$(printf '%s' "$tags" | cksum | cut -d' ' -f1)"
      done
  done
  ;;
import_rows_fuzz)
  # Seeds: the exchange file fixtures (an own-format file with its header, CEDICT lines).
  cp "$root"/tests/data/exchange/* "$work/corpus/"
  ;;
text_import_fuzz | html_import_fuzz)
  # Seeds: the import fixtures and the conversion paragraph, each in modes 0, 1 and 3 (the first
  # byte), HTML also with formatting and alt text (0xC0), text also with its layout kept (0x80).
  if [ "$target" = text_import_fuzz ]; then
    inputs="$root/tests/data/documents/import/*.txt $root/tests/data/conversion/*.txt"
  else
    inputs="$root/tests/data/documents/import/*.html"
  fi
  for file in $inputs; do
    name=$(basename "$file")
    for mode in 000 001 003 300; do
      { printf "\\$mode"; cat "$file"; } >"$work/corpus/$name-$mode"
    done
  done
  ;;
esac

cd "$work"
exec nice -n 19 "$build/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  -artifact_prefix="$work/crashes/" -print_final_stats=1 corpus
