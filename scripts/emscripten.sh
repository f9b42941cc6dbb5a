# Sourced by the scripts that run emscripten: its environment, set in this one place.
# shellcheck shell=sh

command -v emcc >/dev/null || {
    echo "emscripten is missing: run scripts/install-packages.sh" >&2
    exit 1
}

# emcc finds its JavaScript dependencies only through NODE_PATH.
export NODE_PATH=/usr/share/nodejs

# The compiler's identity: emscripten's version and the clang beneath it. Whatever was built or
# configured under another identity is built or configured again.
emscripten_identity() {
    emcc -v 2>&1
}
