#!/bin/sh
# Usage: tools/browser/install.sh. Installs the pinned browser driver that the web tests and the
# web bench share into tools/browser/node_modules, and npm first where it is missing. Does nothing
# when the one installed is still the one pinned.
set -eu
cd "$(dirname "$0")"

if ! command -v node >/dev/null; then
    echo "The browser driver needs Node.js 20 or newer: install the package nodejs." >&2
    exit 1
fi
major=$(node -p 'process.versions.node.split(".")[0]')
if [ "$major" -lt 20 ]; then
    echo "The browser driver needs Node.js 20 or newer, and this is $(node --version)." >&2
    exit 1
fi

# A copy of the lock file that it was installed from tells whether it is still the one pinned.
if cmp -s package-lock.json node_modules/.installed-lock.json 2>/dev/null; then
    exit 0
fi

# Debian's nodejs comes without npm, which is a package of its own there.
if ! command -v npm >/dev/null; then
    if ! command -v apt-get >/dev/null; then
        echo "The browser driver needs npm: install it beside Node.js." >&2
        exit 1
    fi
    echo "Installing npm"
    sudo=
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    $sudo apt-get update
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends npm
fi

# The driver alone: the browser is the system's, never one that it would fetch.
PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund
cp package-lock.json node_modules/.installed-lock.json
