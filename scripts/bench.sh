#!/usr/bin/env bash
# Runs every benchmark program of the release build against the generated Data folder.
set -euo pipefail
cd "$(dirname "$0")/.."
export QUORVEL_DATA_DIR="$PWD/build/release/bin/Data"
shopt -s nullglob
for exe in build/release/bench/*; do
  [ -x "$exe" ] || continue
  echo "== $(basename "$exe")"
  "$exe" "$@"
done
