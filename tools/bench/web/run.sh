#!/bin/sh
# Usage: tools/bench/web/run.sh [RUNS]. Installs the shared browser driver, then runs the web bench
# (bench.js) on the bench build of the browser version.
set -eu
cd "$(dirname "$0")"

../../browser/install.sh
exec node bench.js "$@"
