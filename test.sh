#!/bin/sh
# Installs what is missing, builds everything and runs every test. It needs no display or sound
# card. Arguments go to ctest.
set -eu
cd "$(dirname "$(readlink -f "$0")")"

scripts/build.sh release
exec ctest --preset release --parallel "$(nproc)" "$@"
