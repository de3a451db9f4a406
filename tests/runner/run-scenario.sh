#!/usr/bin/env bash
# Runs bin/quillamore on one script in a fresh folder (the script's relative files land there) and
# checks how it ended.
# Usage: run-scenario.sh PROGRAM EXPECTED_EXIT STDERR_PATTERN SCRIPT [CHECK…] [-- RUNNER_OPTION…]
#   CHECK: --file F (F was written)  --no-file F (F was not)  --png CHECKER F WxH (F is a real picture)
#          --trace KIND (the trace has a line of that kind)  --trace-match PCRE (a trace line matches)
#          --no-trace-match PCRE (no trace line matches)
# STDERR_PATTERN (an extended regex, may be empty) must match a line of the program's error output.
set -uo pipefail
program=$1 expected=$2 pattern=$3 script=$4
shift 4

work=$(mktemp -d "${TMPDIR:-/tmp}/quillamore-scenario-XXXXXX")
trap 'rm -rf "$work"' EXIT

kinds=() values=() sizes=() checkers=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do
  kinds+=("${1#--}")
  if [ "$1" = --png ]; then
    checkers+=("$2") values+=("$3") sizes+=("$4"); shift 4
  else
    checkers+=("") values+=("$2") sizes+=(""); shift 2
  fi
done
[ "${1:-}" = -- ] && shift

export SDL_AUDIODRIVER=dummy
(cd "$work" && "$program" --script "$script" --data "$work/data" --trace "$work/trace.tsv" "$@") \
  >"$work/stdout.txt" 2>"$work/stderr.txt"
status=$?

failed=0
fail() { echo "FAILED: $*"; failed=1; }
[ "$status" -eq "$expected" ] || fail "exit status $status, expected $expected"
if [ -n "$pattern" ] && ! grep -Eq -- "$pattern" "$work/stderr.txt"; then
  fail "no error line matches '$pattern'"
fi
for i in "${!kinds[@]}"; do
  value=${values[$i]}
  case ${kinds[$i]} in
    file) [ -s "$work/$value" ] || fail "$value was not written" ;;
    no-file) [ ! -e "$work/$value" ] || fail "$value was written" ;;
    png) "${checkers[$i]}" "$work/$value" "${sizes[$i]}" || fail "$value is not the picture expected" ;;
    trace) grep -Pq "^[0-9]+\.[0-9]{3}\t$value(\t|\$)" "$work/trace.tsv" || fail "no '$value' line in the trace" ;;
    trace-match) grep -Pq -- "$value" "$work/trace.tsv" || fail "no trace line matches '$value'" ;;
    no-trace-match) ! grep -Pq -- "$value" "$work/trace.tsv" || fail "a trace line matches '$value'" ;;
    *) fail "unknown check --${kinds[$i]}" ;;
  esac
done

if [ "$failed" -ne 0 ]; then
  echo "--- stderr"; cat "$work/stderr.txt"
  echo "--- trace"; head -50 "$work/trace.tsv" 2>/dev/null
fi
exit "$failed"
