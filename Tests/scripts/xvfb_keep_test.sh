#!/usr/bin/env bash
# scripts/xvfb-keep keeps its X server while a restarted player runs: a stand-in named QV-Player
# starts its successor with --restarted and exits; the successor, two seconds later, must still
# reach the display. Then the server ends with the last player, and the first one's code is kept.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The keeper knows a player by its program's name: a shell under that name runs the stand-in.
cp "$(command -v bash)" "$work/QV-Player"
cat >"$work/player.sh" <<'PLAYER'
if [ "${1:-}" = --restarted ]; then
  sleep 2
  if xdpyinfo >/dev/null 2>&1; then echo reached >"$2"; else echo lost >"$2"; fi
  exit 0
fi
setsid "$BASH" "$0" --restarted "$1" </dev/null >/dev/null 2>&1 &
# As the player does, it exits once its successor runs.
sleep 0.5
exit 3
PLAYER
start=$SECONDS
code=0
TVX_XVFB_SCREEN=320x240x24 timeout 30 "$root/scripts/xvfb-keep" "$work/QV-Player" "$work/player.sh" "$work/result" ||
  code=$?
fail=0
result=$(cat "$work/result" 2>/dev/null || echo "nothing")
[ "$result" = reached ] || { echo "the restarted player did not reach the display: $result"; fail=1; }
[ "$code" = 3 ] || { echo "exit code $code, not the first player's 3"; fail=1; }
[ $((SECONDS - start)) -lt 20 ] || { echo "the server outlived the players"; fail=1; }
exit $fail
