#!/bin/sh
# Usage: build.sh PRESET [TARGET]. Installs what is missing, then builds.
set -eu
cd "$(dirname "$0")/.."

scripts/install-packages.sh
scripts/configure.sh "$1" "build/$1" '"${CXX:-c++}" --version && "${CC:-cc}" --version'
cmake --build --preset "$1" --target "${2:-all}" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
