#!/usr/bin/env bash
# scripts/play stays in the caller's folder: relative --script, --trace and --data paths, and a
# script's relative shot and dump files, are taken from there and nothing lands in the checkout.
# The build is stubbed out (cmake does nothing): BUILD already holds bin/quillamore.
# Usage: play-from-elsewhere.sh REPOSITORY BUILD
set -uo pipefail
root=$1 build=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/quillamore-play-XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/stub" "$work/caller/scripts"
printf '#!/bin/sh\nexit 0\n' >"$work/stub/cmake"
chmod +x "$work/stub/cmake"
name=play-check-$$
printf 'wait 0.1\ndump %s.json\nshot %s.png\n' "$name" "$name" >"$work/caller/scripts/run.script"

cd "$work/caller"
PATH="$work/stub:$PATH" QUILLAMORE_PLAY_BUILD="$build" SDL_AUDIODRIVER=dummy \
  "$root/scripts/play" --headless --script scripts/run.script --trace run.tsv --data data >out.txt 2>&1
status=$?

failed=0
fail() { echo "FAILED: $*"; failed=1; }
[ "$status" -eq 0 ] || fail "exit status $status"
for file in run.tsv "$name.json" "$name.png"; do
  [ -s "$file" ] || fail "$file was not written in the caller's folder"
  [ ! -e "$root/$file" ] || fail "$file was written in the checkout"
done
[ -d data ] || fail "the data folder is not in the caller's folder"
[ "$failed" -eq 0 ] || cat out.txt
exit "$failed"
