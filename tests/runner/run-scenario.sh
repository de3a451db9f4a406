#!/usr/bin/env bash
# Runs bin/quillamore on one script in a fresh folder (the script's relative files land there) and
# checks how it ended.
# Usage: run-scenario.sh PROGRAM EXPECTED_EXIT STDERR_PATTERN SCRIPT [CHECK…] [-- RUNNER_OPTION…]
#   CHECK: --file F (F was written)  --no-file F (F was not)  --png CHECKER F WxH (F is a real picture)
#          --trace KIND (the trace has a line of that kind)  --trace-match PCRE (a trace line matches)
#          --file-match F PCRE (F, read whole, matches: for dumps, whose values span lines)
#          --no-trace-match PCRE (no trace line matches)  --stderr-lacks ERE (no error output line matches)
#          --stdout-match PCRE (a line of the program's standard output matches)
#          --stdout-lacks PCRE (no line of the program's standard output matches)
#          --same-trace (a second run, with a fresh data folder, writes the very same trace)
#          --env NAME=VALUE (the run has that environment variable)
#          --http SERVER STATUS VAR (the run has VAR set to the base URL of a loopback server,
#            runner_loopback_http, answering STATUS, or "closed"; it writes http-requests.txt)
#          --http-body FILE (the server answers with that body)
#          --request-match ERE (a line of the requests the server received matches)
# STDERR_PATTERN (an extended regex, may be empty) must match a line of the program's error output.
set -uo pipefail
program=$1 expected=$2 pattern=$3 script=$4
shift 4

work=$(mktemp -d "${TMPDIR:-/tmp}/quillamore-scenario-XXXXXX")
server_pid=
cleanup() {
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

export SDL_AUDIODRIVER=dummy  # unless --env says otherwise
kinds=() values=() sizes=() checkers=()
http_server= http_status= http_var= http_body=() same_trace=0
while [ $# -gt 0 ] && [ "$1" != -- ]; do
  case $1 in
    --png) kinds+=(png) checkers+=("$2") values+=("$3") sizes+=("$4"); shift 4 ;;
    --file-match) kinds+=(file-match) checkers+=("$2") values+=("$3") sizes+=(""); shift 3 ;;
    --http) http_server=$2 http_status=$3 http_var=$4; shift 4 ;;
    --http-body) http_body=(--body "$2"); shift 2 ;;
    --same-trace) same_trace=1; shift ;;
    --env) export "${2?}"; shift 2 ;;
    *) kinds+=("${1#--}") checkers+=("") values+=("$2") sizes+=(""); shift 2 ;;
  esac
done
[ "${1:-}" = -- ] && shift

if [ -n "$http_server" ]; then
  coproc SERVER { exec "$http_server" "$http_status" "${http_body[@]}" --requests "$work/http-requests.txt"; }
  server_pid=$SERVER_PID
  server_in=${SERVER[1]}
  if ! read -r url <&"${SERVER[0]}"; then echo "FAILED: the loopback server did not start"; exit 1; fi
  export "$http_var=$url"
fi

# run DATA TRACE OUTPUT_PREFIX: one run of the script from the work folder.
run() {
  local data=$1 trace=$2 prefix=$3
  shift 3
  (cd "$work" && "$program" --script "$script" --data "$work/$data" --trace "$work/$trace" "$@") \
    >"$work/${prefix}stdout.txt" 2>"$work/${prefix}stderr.txt"
}
run data trace.tsv "" "$@"
status=$?
[ "$same_trace" -eq 1 ] && run data-again trace-again.tsv again- "$@"

if [ -n "$server_pid" ]; then
  # Its input closed, the server writes what it received and stops.
  eval "exec $server_in>&-"
  wait "$server_pid"
  server_pid=
fi

failed=0
fail() { echo "FAILED: $*"; failed=1; }
[ "$status" -eq "$expected" ] || fail "exit status $status, expected $expected"
if [ -n "$pattern" ] && ! grep -Eq -- "$pattern" "$work/stderr.txt"; then
  fail "no error line matches '$pattern'"
fi
if [ "$same_trace" -eq 1 ] && ! cmp -s "$work/trace.tsv" "$work/trace-again.tsv"; then
  fail "a second run wrote another trace:"
  diff "$work/trace.tsv" "$work/trace-again.tsv" | head -20
fi
for i in "${!kinds[@]}"; do
  value=${values[$i]}
  case ${kinds[$i]} in
    file) [ -s "$work/$value" ] || fail "$value was not written" ;;
    no-file) [ ! -e "$work/$value" ] || fail "$value was written" ;;
    png) "${checkers[$i]}" "$work/$value" "${sizes[$i]}" || fail "$value is not the picture expected" ;;
    trace) grep -Pq "^[0-9]+\.[0-9]{3}\t$value(\t|\$)" "$work/trace.tsv" || fail "no '$value' line in the trace" ;;
    trace-match) grep -Pq -- "$value" "$work/trace.tsv" || fail "no trace line matches '$value'" ;;
    file-match) grep -Pzq -- "$value" "$work/${checkers[$i]}" || fail "${checkers[$i]} does not match '$value'" ;;
    no-trace-match) ! grep -Pq -- "$value" "$work/trace.tsv" || fail "a trace line matches '$value'" ;;
    stderr-lacks) ! grep -Eq -- "$value" "$work/stderr.txt" || fail "an error output line matches '$value'" ;;
    stdout-match) grep -Pq -- "$value" "$work/stdout.txt" || fail "no output line matches '$value'" ;;
    stdout-lacks) ! grep -Pq -- "$value" "$work/stdout.txt" || fail "an output line matches '$value'" ;;
    request-match) grep -Eq -- "$value" "$work/http-requests.txt" 2>/dev/null || fail "no request line matches '$value'" ;;
    *) fail "unknown check --${kinds[$i]}" ;;
  esac
done

if [ "$failed" -ne 0 ]; then
  echo "--- stdout"; head -20 "$work/stdout.txt"
  # A long run's log ends with what matters (a sanitizer's report).
  echo "--- stderr (the last 400 lines)"; tail -400 "$work/stderr.txt"
  echo "--- trace"; head -50 "$work/trace.tsv" 2>/dev/null
fi
exit "$failed"
