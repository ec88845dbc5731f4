#!/bin/sh
# Builds the fuzz targets with clang (coverage and AddressSanitizer over the whole core) in
# build/fuzz and runs each target named (default: all of them) for SECONDS (default 300), seeded
# from the test fixtures and the real data files, at the lowest priority, one after the other.
#   tests/fuzz/run_fuzz.sh [SECONDS] [TARGET...]
# The data files come from $QUORVEL_DATA_DIR, else build/dev/bin/Data (make build).
set -eu
seconds=${1:-300}
[ $# -gt 0 ] && shift
targets=${*:-"qvdoc_fuzz import_rows_fuzz segmentation_fuzz dictionary_fuzz data_tables_fuzz pattern_import_fuzz ini_fuzz rom_parser_fuzz text_import_fuzz html_import_fuzz clip_lookup_fuzz epub_reader_fuzz"}
root=$(cd "$(dirname "$0")/../.." && pwd)
build="$root/build/fuzz"
data=${QUORVEL_DATA_DIR:-$root/build/dev/bin/Data}
seeds="$root/tests/fuzz/seeds"
export QUORVEL_DATA_DIR="$data"

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer" \
  -DQV_WERROR=OFF -DQV_SANITIZE=OFF >/dev/null
# shellcheck disable=SC2086
nice -n 19 cmake --build "$build" --target $targets -j 1

# Copies the named files that exist into the corpus, each with the byte $1 (an octal escape, or
# "" for none) in front.
seed() {
  prefix=$1
  shift
  for file in "$@"; do
    [ -f "$file" ] || continue
    { printf "$prefix"; cat "$file"; } >"$work/corpus/$(basename "$file")"
  done
}

for target in $targets; do
  work="$build/work/$target"
  mkdir -p "$work/corpus" "$work/crashes"
  case "$target" in
  qvdoc_fuzz)
    # Every document fixture as a document input (first byte 0), every tag field of their word
    # lines as a tag input (first byte 1).
    for file in "$root"/tests/data/documents/*.qvdoc; do
      name=$(basename "$file" .qvdoc)
      { printf '\000'; cat "$file"; } >"$work/corpus/doc-$name"
      awk 'f && /\\/ { split($0, a, "\t"); print a[1] } /^\[Words\]/ { f = 1 }' "$file" | tr -d '\r' |
        while IFS= read -r tags; do
          printf '\001%s' "$tags" >"$work/corpus/tag-$name-$(printf '%s' "$tags" | cksum | cut -d' ' -f1)"
        done
    done
    ;;
  import_rows_fuzz) seed "" "$root"/tests/data/exchange/* ;;
  segmentation_fuzz) seed '\001' "$root"/tests/data/conversion/paragraph.txt ;;
  # The real dictionary is too large to mutate quickly: a small one written by the program.
  dictionary_fuzz) seed "" "$seeds"/dictionary/* ;;
  data_tables_fuzz)
    seed "" "$data"/MandChar.qv2 "$data"/CantChar.qv2 "$data"/Radicals.qv1 "$data"/CharInfo.qv1 \
      "$data"/CustSgmt.qv2 "$data"/RomPatts.qv2
    ;;
  pattern_import_fuzz) seed "" "$root"/data/patterns/*.tsv ;;
  ini_fuzz) seed "" "$seeds"/ini/* ;;
  clip_lookup_fuzz) seed "" "$seeds"/clip_lookup/* ;;
  text_import_fuzz | html_import_fuzz)
    # The import fixtures (text or HTML) and the conversion paragraph, each in modes 0, 1 and 3
    # (the first byte), HTML also with formatting and alt text (0xC0), text also with its layout
    # kept (0x80).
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
  rom_parser_fuzz) seed "" "$seeds"/rom_parser/* ;;
  # Whole archives (first byte even) and archives packed from their parts (odd).
  epub_reader_fuzz)
    seed '\000' "$root"/tests/data/documents/import/*.epub
    seed '\001' "$seeds"/epub_reader/*.parts
    ;;
  esac
  (cd "$work" && nice -n 19 "$build/fuzz/$target" -max_total_time="$seconds" -timeout=10 \
    -rss_limit_mb=2048 -artifact_prefix="$work/crashes/" -print_final_stats=1 corpus)
done
