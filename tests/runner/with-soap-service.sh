#!/usr/bin/env bash
# Starts the loopback feedback service answering STATUS (or finds a closed port), points the feedback
# endpoint at it, attaches the shake detector to every scene, and runs run-scenario.sh with the rest.
# Usage: with-soap-service.sh SERVICE STATUS|closed RUN_SCENARIO_ARGUMENT…
set -uo pipefail
service=$1 status=$2
shift 2

portfile=$(mktemp "${TMPDIR:-/tmp}/quillamore-soap-XXXXXX")
rm -f "$portfile"
"$service" "$portfile" "$status" 100 &
pid=$!
trap 'kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; rm -f "$portfile"' EXIT
for _ in $(seq 200); do
  [ -s "$portfile" ] && break
  sleep 0.05
done
[ -s "$portfile" ] || { echo "FAILED: the service gave no port"; exit 1; }

export QUILLAMORE_FEEDBACK_ENDPOINT="http://127.0.0.1:$(cat "$portfile")/Feedback.asmx"
export QUILLAMORE_FEEDBACK_SHAKE=1
bash "$(dirname "$0")/run-scenario.sh" "$@"
