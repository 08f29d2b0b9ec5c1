#!/usr/bin/env bash
# Runs every benchmark program of a folder and prints its table.
set -euo pipefail
status=0
for program in "$1"/*; do
  [[ -x "$program" && -f "$program" ]] || continue
  echo "== $(basename "$program")"
  "$program" --benchmark_min_time=0.2 || status=1
done
exit $status
