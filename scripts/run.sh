#!/usr/bin/env bash
# Sets up, builds and starts Vestrino in its data folder (default ~/Vestrino, or $VESTRINO_DATA).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
"$root/scripts/build.sh" "$root/build" -DVESTRINO_BENCHMARKS=OFF
data="${VESTRINO_DATA:-$HOME/Vestrino}"
"$root/scripts/prepare_data_folder.sh" "$root/build/make_skins" "$data"
cd "$data"
exec "$root/build/vestrino" "$@"
