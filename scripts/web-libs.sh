#!/bin/sh
# Usage: web-libs.sh [FOLDER]. Builds the libraries that the browser version links, for
# WebAssembly, from Debian's own source packages of the versions that the desktop build uses.
# The system's apt sources and state are left alone: apt reads a private copy of the source
# list and keeps its lists in FOLDER. A second run reuses what the first one built.
set -eu
cd "$(dirname "$0")/.."
root=$(pwd)
out=$(realpath -m "${1:-build/web-libs}")
prefix=$out/prefix
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}

# emcc finds its JavaScript dependencies only through NODE_PATH.
export NODE_PATH=/usr/share/nodejs

# Each library of the desktop build, by its development package; the source package and its
# version come from what is installed.
libraries="libfreetype-dev libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev
           libbox2d-dev libfmt-dev nlohmann-json3-dev"

apt_private() {
    apt-get -q -o Dir::Etc::SourceList="$out/apt/sources.list" \
        -o Dir::Etc::SourceParts="$out/apt/sources.list.d" \
        -o Dir::State="$out/apt/state" -o Dir::Cache="$out/apt/cache" \
        -o Dir::State::status=/var/lib/dpkg/status \
        -o APT::Sandbox::User="$(id -un)" -o Debug::NoLocking=1 "$@"
}

# The system's binary sources, turned into source entries.
write_source_list() {
    mkdir -p "$out/apt/sources.list.d" "$out/apt/state/lists/partial" \
        "$out/apt/cache/archives/partial"
    : >"$out/apt/sources.list"
    if [ -f /etc/apt/sources.list ]; then
        sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' /etc/apt/sources.list \
            >"$out/apt/sources.list"
    fi
    rm -f "$out/apt/sources.list.d/"*
    for list in /etc/apt/sources.list.d/*.list; do
        [ -f "$list" ] || continue
        sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$list" \
            >"$out/apt/sources.list.d/$(basename "$list")"
    done
    for list in /etc/apt/sources.list.d/*.sources; do
        [ -f "$list" ] || continue
        sed 's/^Types:.*/Types: deb-src/' "$list" >"$out/apt/sources.list.d/$(basename "$list")"
    done
}

# Unpacks the source of a development package into src/NAME and prints that folder.
fetch() {
    package=$1
    name=$(dpkg-query -W -f '${source:Package}' "$package")
    version=$(dpkg-query -W -f '${source:Version}' "$package")
    folder="$out/src/$name-$version"
    if [ ! -f "$folder/.unpacked" ]; then
        if [ ! -f "$out/apt/.updated" ]; then
            write_source_list
            apt_private update >&2
            touch "$out/apt/.updated"
        fi
        rm -rf "$out/download/$name" "$folder"
        mkdir -p "$out/download/$name" "$out/src"
        (cd "$out/download/$name" && apt_private source --download-only "$name=$version" >&2)
        dpkg-source --no-check -x "$out/download/$name"/*.dsc "$folder" >&2
        touch "$folder/.unpacked"
    fi
    echo "$folder"
}

# Configures, builds and installs one CMake project into the prefix, unless it already is.
build() {
    name=$1
    tree=$2
    shift 2
    stamp="$prefix/.built-$name-$(basename "$tree")"
    [ -f "$stamp" ] && return 0
    echo "Building $name for the web" >&2
    rm -rf "$out/obj/$name"
    emcmake cmake -S "$tree" -B "$out/obj/$name" -G Ninja -Wno-dev \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
        -DBUILD_SHARED_LIBS=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=OFF "$@" >&2
    cmake --build "$out/obj/$name" --parallel "$jobs" >&2
    cmake --install "$out/obj/$name" >&2
    touch "$stamp"
}

command -v emcmake >/dev/null || {
    echo "emscripten is missing: run scripts/install-packages.sh" >&2
    exit 1
}
mkdir -p "$prefix"

source=$(fetch libfreetype-dev)
build freetype "$source" \
    -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON

source=$(fetch libsdl2-dev)
build sdl2 "$source" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
    -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF

source=$(fetch libsdl2-image-dev)
build sdl2-image "$source" -DSDL2IMAGE_SAMPLES=OFF \
    -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
    -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF

source=$(fetch libsdl2-mixer-dev)
build sdl2-mixer "$source" -DSDL2MIXER_SAMPLES=OFF \
    -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_CMD=OFF \
    -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF \
    -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_MP3=ON -DSDL2MIXER_MP3_DRMP3=ON \
    -DSDL2MIXER_MP3_MPG123=OFF -DSDL2MIXER_WAVE=ON

source=$(fetch libsdl2-ttf-dev)
build sdl2-ttf "$source" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF \
    -DSDL2TTF_HARFBUZZ=OFF

source=$(fetch libbox2d-dev)
build box2d "$source" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF

source=$(fetch libfmt-dev)
build fmt "$source" -DFMT_DOC=OFF -DFMT_TEST=OFF

source=$(fetch nlohmann-json3-dev)
build nlohmann-json "$source" -DJSON_BuildTests=OFF

# utfcpp is headers only, and its source package is not always published.
mkdir -p "$prefix/include"
cp -r /usr/include/utf8cpp "$prefix/include/"

echo "$prefix"
