#!/usr/bin/env bash
# Times our segmentation and full annotation and the peer tools on the same corpus, in one run:
# the Chinese message catalogues installed on this machine (zh_CN simplified, zh_TW traditional).
# First the work alone (each tool's own clock), then whole processes with their peak memory, then
# quorvel-cli annotate over 13 MB in every output form.
# Usage: bench/peers/run_peers.sh [BUILD_DIR]   (default build/release; run "make build" first)
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
BUILD=${1:-$ROOT/build/release}
WORK=$ROOT/build/bench-peers
mkdir -p "$WORK"

# The npm peers, pinned, installed locally.
if [ ! -d "$WORK/node_modules/pinyin-pro" ] || [ ! -d "$WORK/node_modules/@napi-rs/pinyin" ] ||
   [ ! -d "$WORK/node_modules/to-jyutping" ]; then
  (cd "$WORK" && npm init -y >/dev/null &&
   npm install --no-audit --no-fund --loglevel=error pinyin-pro@3 @napi-rs/pinyin@1 to-jyutping@3 >/dev/null)
fi
python3 "$ROOT/bench/peers/make_corpus.py" "$WORK" >/dev/null
CN=$WORK/corpus_zh_CN.txt
TW=$WORK/corpus_zh_TW.txt
bytes=$(( $(stat -c %s "$CN") + $(stat -c %s "$TW") ))
echo "corpus: $(wc -l <"$CN") + $(wc -l <"$TW") lines, $bytes bytes"

# Seconds of a command's work, as the command itself reports it (first field).
first() { awk '{print $1}'; }
results=()
add() { results+=("$1|$2"); printf '%-58s %8.3f s\n' "$1" "$2"; }

ours() { # benchmark name -> seconds (one pass over both corpora)
  QV_BENCH_CORPUS_CN=$CN QV_BENCH_CORPUS_TW=$TW "$BUILD/bench/conversion_bench" \
    --benchmark_filter="^$1(/|\$)" --benchmark_format=csv 2>/dev/null |
    awk -F, -v name="$1" '{n = $1; gsub(/"/, "", n); sub(/\/.*/, "", n)} n == name {
      scale = $5 == "ns" ? 1e9 : $5 == "us" ? 1e6 : $5 == "ms" ? 1e3 : 1; printf "%.3f\n", $3 / scale}'
}
add "quorvel segmentation (both corpora)" "$(ours BM_SegmentCorpus)"
add "quorvel annotation: both readings + first definition" "$(ours BM_AnnotateCorpus)"

sum() { awk '{s += $1} END {printf "%.3f\n", s}'; }
add "jieba (python3-jieba) segmentation" \
  "$( { /usr/bin/python3 "$ROOT/bench/peers/jieba_peer.py" "$CN"; /usr/bin/python3 "$ROOT/bench/peers/jieba_peer.py" "$TW"; } | first | sum)"
for tool in pinyin-pro napi-pinyin to-jyutping; do
  add "$tool readings" \
    "$( { (cd "$WORK" && NODE_PATH="$WORK/node_modules" node "$ROOT/bench/peers/peers.js" $tool "$CN"); (cd "$WORK" && NODE_PATH="$WORK/node_modules" node "$ROOT/bench/peers/peers.js" $tool "$TW"); } | first | sum)"
done
start=$(date +%s.%N)
opencc -c s2t.json -i "$CN" -o "$WORK/opencc_out.txt"
add "OpenCC simplified to traditional (zh_CN, whole process)" "$(echo "$(date +%s.%N) - $start" | bc -l | awk '{printf "%.3f\n", $1}')"

ours_full=$(echo "${results[1]}" | cut -d'|' -f2)
echo
echo "ratio = peer time / our full annotation time"
for r in "${results[@]:2}"; do
  name=${r%%|*}; t=${r##*|}
  printf '%-58s %6.2fx\n' "$name" "$(echo "$t / $ours_full" | bc -l)"
done

# Whole processes, as a user runs them: start, loading, the work over both corpora and writing the
# output (to /dev/null). Wall seconds summed over the two corpora, and the larger peak memory.
CLI=$BUILD/bin/quorvel-cli
whole_results=()
whole() { # label command... (the corpus file is appended; CHARSET stands for 1 or 2)
  local label=$1 total=0 peak=0 secs kb charset args
  shift
  for corpus in "$CN" "$TW"; do
    charset=1
    [ "$corpus" = "$TW" ] && charset=2
    args=("${@/#CHARSET/$charset}")
    /usr/bin/time -f "%e %M" -o "$WORK/whole.txt" "${args[@]}" "$corpus" >/dev/null
    read -r secs kb <"$WORK/whole.txt"
    total=$(echo "$total + $secs" | bc -l)
    [ "$kb" -gt "$peak" ] && peak=$kb
  done
  whole_results+=("$label|$total")
  printf '%-58s %8.3f s %6d MB\n' "$label" "$total" $((peak / 1024))
}
echo
echo "whole processes (both corpora)"
whole "quorvel-cli annotate --format tsv" "$CLI" annotate --charset CHARSET --format tsv --file
whole "quorvel-cli segment" "$CLI" segment --charset CHARSET --file
whole "jieba (python3-jieba) segmentation" /usr/bin/python3 "$ROOT/bench/peers/jieba_peer.py"
for tool in pinyin-pro napi-pinyin to-jyutping; do
  whole "$tool readings" env NODE_PATH="$WORK/node_modules" node "$ROOT/bench/peers/peers.js" $tool
done
ours_whole=$(echo "${whole_results[0]}" | cut -d'|' -f2)
echo
echo "ratio = peer whole process / quorvel-cli annotate --format tsv whole process"
for r in "${whole_results[@]:2}"; do
  name=${r%%|*}; t=${r##*|}
  printf '%-58s %6.2fx\n' "$name" "$(echo "$t / $ours_whole" | bc -l)"
done

# Peak memory of annotate over 13 MB of text (zh_CN ten times), every form.
BIG=$WORK/corpus_zh_CN_x10.txt
[ -f "$BIG" ] || for _ in 1 2 3 4 5 6 7 8 9 10; do cat "$CN"; done >"$BIG"
echo
echo "annotate over $(stat -c %s "$BIG") bytes (zh_CN ten times)"
for format in tsv json html rtf text; do
  /usr/bin/time -f "%e %M" -o "$WORK/whole.txt" "$CLI" annotate --format $format --file "$BIG" >/dev/null
  read -r secs kb <"$WORK/whole.txt"
  printf '%-58s %8.3f s %6d MB\n' "--format $format" "$secs" $((kb / 1024))
done
