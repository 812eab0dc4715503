#!/usr/bin/env bash
# Two runs of one run home get the same payload passphrase (the player's enciphered cache of the
# first run must read on the second); another home gets its own; the environment's one wins.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset TVX_PAYLOAD_PASSPHRASE
fail=0
first=$("$root/scripts/payload-passphrase" "$work/a/cloud")
second=$("$root/scripts/payload-passphrase" "$work/a/cloud")
other=$("$root/scripts/payload-passphrase" "$work/b/cloud")
given=$(TVX_PAYLOAD_PASSPHRASE=fixed "$root/scripts/payload-passphrase" "$work/a/cloud")
[ -n "$first" ] || { echo "no passphrase"; fail=1; }
[ "$first" = "$second" ] || { echo "a second run made a new passphrase: $first then $second"; fail=1; }
[ "$first" != "$other" ] || { echo "two homes share one passphrase"; fail=1; }
[ "$given" = fixed ] || { echo "the environment's passphrase was not used: $given"; fail=1; }
[ "$(stat -c %a "$work/a/cloud/payload-passphrase")" = 600 ] || { echo "the kept passphrase is readable by others"; fail=1; }
exit $fail
