#!/usr/bin/env bash
# Starts the program from the release build.
set -euo pipefail
cd "$(dirname "$0")/.."
BIN=build/release/bin
if [ -x "$BIN/quorvel" ]; then
  if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec "$BIN/quorvel" "$@"
  fi
  echo "No display is available to show the Quorvel window; the command-line tool works without one."
fi
CLI="$BIN/quorvel-cli"
echo "Quorvel command-line tool: $CLI"
echo
demo() {
  echo "\$ quorvel-cli $*"
  "$CLI" "$@" || true
  echo
}
demo --help
for group in $("$CLI" --help | awk '/^Commands:/{on=1; next} on && NF {print $1}'); do
  [ "$group" = version ] && continue
  demo "$group" --help
done
