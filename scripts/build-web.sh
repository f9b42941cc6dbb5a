#!/bin/sh
# Usage: build-web.sh. Builds the browser version into build/web/, a folder of static files that
# any web server can host. The desktop build bakes the resources that it takes, and lists the
# pictures of its first screen.
set -eu
cd "$(dirname "$0")/.."

scripts/install-packages.sh
scripts/build.sh release first_screen_list
scripts/web-libs.sh >/dev/null
. scripts/emscripten.sh
scripts/configure.sh web build/web-obj '. scripts/emscripten.sh && emscripten_identity' emcmake
cmake --build --preset web --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
