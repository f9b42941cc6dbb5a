#!/bin/sh
# Usage: tools/bench/web/run.sh [--phone [--openings]] [RUNS]. Installs the shared browser driver
# and builds the desktop's bench, whose slowest frame the browser's is held to, then runs the web
# bench (bench.js) on the bench build of the browser version; with --phone, the bench at a phone's
# speed beside the floor page instead (phone_speed.js), on the player's build.
set -eu
cd "$(dirname "$0")"

../../browser/install.sh
if [ "${1:-}" = --phone ]; then
    shift
    exec node phone_speed.js "$@"
fi
../../../scripts/build.sh release bench >&2
exec node bench.js "$@"
