#!/usr/bin/env bash
# Starts the game: in a window when a display is there; otherwise one run played by the autoplay,
# headless, which prints its result line.
set -euo pipefail
game=$1; shift
if [[ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
  exec "$game" --headless --autoplay --runs 1 "$@"
fi
exec "$game" "$@"
