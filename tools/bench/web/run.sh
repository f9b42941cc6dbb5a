#!/bin/sh
# Usage: tools/bench/web/run.sh [RUNS]. Installs the shared browser driver and builds the desktop's
# bench, whose slowest frame the browser's is held to, then runs the web bench (bench.js) on the
# bench build of the browser version.
set -eu
cd "$(dirname "$0")"

../../browser/install.sh
../../../scripts/build.sh release bench >&2
exec node bench.js "$@"
