#!/usr/bin/env bash
# Runs quorvel-cli annotate (every output form, three settings) and segment over both bench corpora
# with two builds and compares the outputs byte for byte; prints the wall time and peak memory of
# each run. Usage: bench/peers/compare_cli_outputs.sh OLD_CLI NEW_CLI [WORK_DIR]
# (the corpora are built by make_corpus.py into WORK_DIR, default build/bench-peers; corpora already
# there are used as they are, so a small pair gives a quick check). OLD is a build from before the
# streaming (main at 6371d67 or older), with its whole-text output forms; give both builds the
# same Data folder (QUORVEL_DATA_DIR).
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
OLD=$1
NEW=$2
WORK=${3:-$ROOT/build/bench-peers}
mkdir -p "$WORK/old" "$WORK/new"
[ -f "$WORK/corpus_zh_CN.txt" ] || python3 "$ROOT/bench/peers/make_corpus.py" "$WORK" >/dev/null

# Compares two outputs byte for byte; where they differ, compares again with the C0 control
# characters of the old output (TAB, LF and CR aside) written as U+FFFD, as the new HTML and RTF
# forms write them.
same() { # old new
  cmp -s "$1" "$2" && return 0
  python3 - "$1" "$2" <<'PY'
import re, sys
old, new = (open(name, 'rb').read() for name in sys.argv[1:3])
old = re.sub(rb'[\x00-\x08\x0b\x0c\x0e-\x1f]', '\ufffd'.encode(), old)
old = re.sub(rb'\\u([0-8]|1[124-9]|2[0-9]|3[01])\?', rb'\\u-3?', old)
sys.exit(0 if old == new else 1)
PY
}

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
    same "$WORK/old/$corpus.$name" "$WORK/new/$corpus.$name" || { echo "DIFFERENT: $corpus $name"; status=1; }
  done
  run "old $corpus segment" "$OLD" "$WORK/old/$corpus.segment" segment --charset $charset - <"$input"
  run "new $corpus segment" "$NEW" "$WORK/new/$corpus.segment" segment --charset $charset --file "$input"
  same "$WORK/old/$corpus.segment" "$WORK/new/$corpus.segment" || { echo "DIFFERENT: $corpus segment"; status=1; }
done
[ $status = 0 ] && echo "all outputs identical (control characters written as U+FFFD aside)"
exit $status
