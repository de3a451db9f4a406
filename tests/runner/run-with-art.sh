#!/usr/bin/env bash
# Runs run-scenario.sh over an asset folder made for the run: the generated art with one picture
# replaced (runner_art_folder), handed to the runner as --assets.
# Usage: run-with-art.sh ART_TOOL GENERATED_ASSETS NAME SIDE CLAIM RUN_SCENARIO… -- RUNNER_OPTION…
set -uo pipefail
tool=$1 generated=$2 name=$3 side=$4 claim=$5
shift 5
art=$(mktemp -d "${TMPDIR:-/tmp}/quillamore-art-XXXXXX")
trap 'rm -rf "$art"' EXIT
"$tool" "$generated" "$art/assets" "$name" "$side" "$claim" || exit 1
"$@" --assets "$art/assets"
