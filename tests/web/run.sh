#!/bin/sh
# Usage: tests/web/run.sh [TEST_FILE...]. Plays the browser version in build/web/ in a headless
# Chromium as a phone, one test file after another (all of them when none is named). Installs the
# pinned driver for it into tests/web/node_modules first. The Chromium is the first one on the
# PATH, or the one that QUILLOP_CHROMIUM names. Pictures of what the tests saw go to
# build/web-test-pictures/.
set -eu
cd "$(dirname "$0")"

if ! command -v node >/dev/null; then
    echo "The browser tests need Node.js 20 or newer: install the package nodejs." >&2
    exit 1
fi
major=$(node -p 'process.versions.node.split(".")[0]')
if [ "$major" -lt 20 ]; then
    echo "The browser tests need Node.js 20 or newer, and this is $(node --version)." >&2
    exit 1
fi

# Debian's nodejs comes without npm, which is a package of its own there.
if ! command -v npm >/dev/null; then
    if ! command -v apt-get >/dev/null; then
        echo "The browser tests need npm: install it beside Node.js." >&2
        exit 1
    fi
    echo "Installing npm"
    sudo=
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    $sudo apt-get update
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends npm
fi

# The driver alone: the browser is the system's, never one that it would fetch.
# A copy of the lock file that it was installed from tells whether it is still the one pinned.
if ! cmp -s package-lock.json node_modules/.installed-lock.json 2>/dev/null; then
    PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund
    cp package-lock.json node_modules/.installed-lock.json
fi

[ "$#" -gt 0 ] || set -- *.test.js
exec node --test --test-concurrency=1 "$@"
