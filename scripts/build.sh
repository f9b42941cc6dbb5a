#!/bin/sh
# Usage: build.sh PRESET [TARGET]. Installs what is missing, then builds.
set -eu
cd "$(dirname "$0")/.."

scripts/install-packages.sh
[ -f "build/$1/build.ninja" ] || cmake --preset "$1"
cmake --build --preset "$1" --target "${2:-all}" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
