#!/bin/sh
# Installs what is missing, builds everything and runs every test: the desktop's, then the browser
# version's in a headless Chromium, and its key paths in WebKit and Firefox on displays of their own.
# It needs no display or sound card. Arguments go to ctest.
set -eu
cd "$(dirname "$(readlink -f "$0")")"

scripts/build.sh release
ctest --preset release --parallel "$(nproc)" "$@" ||
    { echo "FAILED: the desktop tests (above)" >&2; exit 1; }
scripts/build-web.sh || { echo "FAILED: building the browser version (above)" >&2; exit 1; }
tests/web/run.sh ||
    { echo "FAILED: the browser tests (above; pictures in build/web-test-pictures)" >&2; exit 1; }
