#!/bin/sh
# Installs what is missing, builds the game and starts it. Try ./play.sh --help for the options.
set -eu
root=$(dirname "$(readlink -f "$0")")

"$root/scripts/build.sh" release quillop >&2
exec "$root/build/release/quillop" "$@"
