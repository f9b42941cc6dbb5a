#!/bin/sh
# Usage: tests/web/run.sh [TEST_FILE...]. Plays the browser version in build/web/ in a headless
# Chromium as a phone, and its key paths in WebKit and Firefox too, one test file after another (all
# of them when none is named), through the shared driver in tools/browser/, which it installs first.
# The Chromium is the first one on the PATH, or the one that QUILLOP_CHROMIUM names; the Firefox
# likewise with QUILLOP_FIREFOX. Pictures of what the tests saw go to build/web-test-pictures/.
set -eu
cd "$(dirname "$0")"

../../tools/browser/install.sh
[ "$#" -gt 0 ] || set -- *.test.js
exec node --test --test-concurrency=1 "$@"
