#!/usr/bin/env bash
# Runs quorvel-cli annotate (every output form, three settings) and segment over both bench corpora
# with two builds and compares the outputs byte for byte; prints the wall time and peak memory of
# each run. Usage: bench/peers/compare_cli_outputs.sh OLD_CLI NEW_CLI [WORK_DIR]
# (the corpora are built by make_corpus.py into WORK_DIR, default build/bench-peers).
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
OLD=$1
NEW=$2
WORK=${3:-$ROOT/build/bench-peers}
mkdir -p "$WORK/old" "$WORK/new"
[ -f "$WORK/corpus_zh_CN.txt" ] || python3 "$ROOT/bench/peers/make_corpus.py" "$WORK" >/dev/null

run() { # label cli output-file args...
  local label=$1 cli=$2 out=$3
  shift 3
  /usr/bin/time -f "%e s %M KB" -o "$WORK/time.txt" "$cli" "$@" >"$out"
  printf '%-40s %s\n' "$label" "$(cat "$WORK/time.txt")"
}
status=0
for corpus in zh_CN zh_TW; do
  charset=1
  [ $corpus = zh_TW ] && charset=2
  input=$WORK/corpus_$corpus.txt
  jobs=("tsv:--format tsv" "json:--format json" "html:--format html" "rtf:--format rtf" "text:--format text"
        "json21all:--format json --scheme 21 --defs all" "text26:--scheme 26")
  for job in "${jobs[@]}"; do
    name=${job%%:*}
    read -r -a options <<<"${job#*:}"
    run "old $corpus $name" "$OLD" "$WORK/old/$corpus.$name" annotate --charset $charset "${options[@]}" - <"$input"
    run "new $corpus $name" "$NEW" "$WORK/new/$corpus.$name" annotate --charset $charset "${options[@]}" --file "$input"
    cmp -s "$WORK/old/$corpus.$name" "$WORK/new/$corpus.$name" || { echo "DIFFERENT: $corpus $name"; status=1; }
  done
  run "old $corpus segment" "$OLD" "$WORK/old/$corpus.segment" segment --charset $charset - <"$input"
  run "new $corpus segment" "$NEW" "$WORK/new/$corpus.segment" segment --charset $charset --file "$input"
  cmp -s "$WORK/old/$corpus.segment" "$WORK/new/$corpus.segment" || { echo "DIFFERENT: $corpus segment"; status=1; }
done
[ $status = 0 ] && echo "all outputs identical"
exit $status
