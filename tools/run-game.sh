#!/usr/bin/env bash
# Starts the game: in a window when a display is there, otherwise headless.
set -euo pipefail
game=$1; shift
if [[ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
  exec "$game" --headless --frames 600 "$@"
fi
exec "$game" "$@"
