#!/usr/bin/env bash
# Sets up, builds and starts Vestrino. Its data folder is ~/Vestrino, or $VESTRINO_DATA, or
# the one given with --data-folder; arguments are passed on to the program.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh" run
"$root/scripts/build_program.sh" "$root/build"
exec "$root/build/vestrino" "$@"
