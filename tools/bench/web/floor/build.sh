#!/bin/sh
# Usage: tools/bench/web/floor/build.sh OUT. Builds the floor page into the folder OUT with the
# same emscripten and the same static libraries as the game's browser build, and puts a gzip copy
# beside each file as the game's build does, so that scripts/serve-web.js serves both alike.
set -eu
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../../../.." && pwd)"
out="$1"
libs="$root/build/web-libs/prefix"
# A picture of the size of a room backdrop; file_packager reads "@@" as a plain "@".
picture="$root/build/release/resources/assets/images/lessons/rooms@@2x.png"
. "$root/scripts/emscripten.sh"
mkdir -p "$out"
cp "$here/index.html" "$out/"
em++ -O2 -std=c++20 -I"$libs/include/SDL2" "$here/floor.cpp" -o "$out/floor.js" \
    "$libs/lib/libSDL2_image.a" "$libs/lib/libSDL2.a" \
    --preload-file "$picture@/picture.png" -sALLOW_MEMORY_GROWTH
for file in "$out"/*; do
    case "$file" in *.gz) ;; *) gzip -9 -k -f "$file" ;; esac
done
