#!/bin/sh
# Installs what is missing, builds the game and starts it. Try ./play.sh --help for the options.
# ./play.sh --web [--host ADDR] [--port N] builds the browser version and serves it instead.
set -eu
root=$(dirname "$(readlink -f "$0")")

if [ "${1:-}" = "--web" ]; then
    shift
    "$root/scripts/build-web.sh" >&2
    exec node "$root/scripts/serve-web.js" "$root/build/web" "$@"
fi

"$root/scripts/build.sh" release quillop >&2
exec "$root/build/release/quillop" "$@"
