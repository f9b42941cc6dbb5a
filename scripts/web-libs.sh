#!/bin/sh
# Usage: web-libs.sh [FOLDER]. Builds the libraries that the browser version links, for
# WebAssembly, from Debian's own source packages of the versions that the desktop build uses.
# The system's apt sources and state are left alone: apt reads a private copy of the source
# list and keeps its lists in FOLDER. A second run reuses what the first one built, and builds
# again a library whose source, options or compiler changed, and those built on it. Two runs on
# one FOLDER take turns.
set -eu
cd "$(dirname "$0")/.."
root=$(pwd)
out=$(realpath -m "${1:-build/web-libs}")
prefix=$out/prefix
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
. scripts/emscripten.sh
compiler=$(emscripten_identity)

# A second run would unpack and build into the same folders as the first: it waits for it.
mkdir -p "$out"
exec 9>"$out/.lock"
flock -n 9 || {
    echo "Another build is using $out: waiting for it" >&2
    flock 9
}

# Runs apt-get or apt-cache on the private source list.
apt_private() {
    tool=$1
    shift
    "$tool" -q -o Dir::Etc::SourceList="$out/apt/sources.list" \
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

# Downloads the source package NAME of VERSION into the current folder. A security update takes
# the source of the version it replaces off the archive; then the newest source that is still
# published stands in for it, the same upstream release with later fixes.
download() {
    apt_private apt-get source --download-only "$1=$2" >&2 && return 0
    for other in $(apt_private apt-cache showsrc "$1" | sed -n 's/^Version: //p' | sort -rV); do
        [ "$other" != "$2" ] || continue
        echo "The source of $1 $2 is no longer published: trying $other" >&2
        rm -f ./*
        apt_private apt-get source --download-only "$1=$other" >&2 && return 0
    done
    return 1
}

# Unpacks the source of a development package into src/NAME-VERSION and prints that folder. The
# source package and its version are those of the installed development package.
fetch() {
    package=$1
    name=$(dpkg-query -W -f '${source:Package}' "$package")
    version=$(dpkg-query -W -f '${source:Version}' "$package")
    folder="$out/src/$name-${version#*:}"
    if [ ! -f "$folder/.unpacked" ]; then
        if [ ! -f "$out/apt/.updated" ]; then
            write_source_list
            apt_private apt-get update >&2
            touch "$out/apt/.updated"
        fi
        rm -rf "$out/download/$name" "$folder"
        mkdir -p "$out/download/$name" "$out/src"
        (cd "$out/download/$name" && download "$name" "$version")
        dpkg-source --no-check -x "$out/download/$name"/*.dsc "$folder" >&2
        touch "$folder/.unpacked"
    fi
    echo "$folder"
}

# What a library is built from: its source, how, by which compiler, with which of the headers that
# configure it here (scripts/web-libs/NAME/), and what the libraries that it needs were built
# from, as one checksum.
recipe() {
    name=$1
    tree=$2
    needs=$3
    shift 3
    {
        basename "$tree"
        echo "$compiler"
        printf '%s\n' "$@"
        cat "$root/scripts/web-libs/$name"/* 2>/dev/null || true
        for need in $needs; do cat "$prefix/.built-$need"; done
    } | md5sum | cut -d' ' -f1
}

# The download is what a phone waits for, so the libraries whose code runs now and then (to open
# a font, set a text, save a picture) are built for size; those that decode pictures and sound,
# blit or simulate while the game plays keep CMake's optimisation for speed.
size_flags='-Oz -DNDEBUG'
for_size_c="-DCMAKE_C_FLAGS_RELEASE=$size_flags"
for_size_cxx="-DCMAKE_CXX_FLAGS_RELEASE=$size_flags"

# Usage: build NAME SOURCE NEEDS [OPTION...]. Configures, builds and installs one CMake project
# into the prefix, unless it already is from the same recipe. NEEDS names the libraries built
# before that it is built on.
build() {
    name=$1
    tree=$2
    needs=$3
    shift 3
    set -- -G Ninja -Wno-dev -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
        -DBUILD_SHARED_LIBS=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=OFF "$@"
    stamp="$prefix/.built-$name"
    made=$(recipe "$name" "$tree" "$needs" "$@")
    [ "$(cat "$stamp" 2>/dev/null)" = "$made" ] && return 0
    echo "Building $name for the web" >&2
    rm -rf "$out/obj/$name" "$stamp"
    emcmake cmake -S "$tree" -B "$out/obj/$name" "$@" >&2
    cmake --build "$out/obj/$name" --parallel "$jobs" >&2
    cmake --install "$out/obj/$name" >&2
    echo "$made" >"$stamp"
}

# zlib's CMake build wants a Windows resource that Debian's source leaves out; its own configure
# script builds the static library alone. It builds in a copy, as it writes into its tree.
build_zlib() {
    tree=$1
    stamp="$prefix/.built-zlib"
    made=$(recipe zlib "$tree" "" --static "$size_flags")
    [ "$(cat "$stamp" 2>/dev/null)" = "$made" ] && return 0
    echo "Building zlib for the web" >&2
    rm -rf "$out/obj/zlib" "$stamp"
    mkdir -p "$out/obj"
    cp -r "$tree" "$out/obj/zlib"
    (cd "$out/obj/zlib" &&
        CFLAGS="$size_flags" emconfigure ./configure --static --prefix="$prefix" &&
        emmake make -j"$jobs" install) >&2
    echo "$made" >"$stamp"
}

mkdir -p "$prefix"

# Sources first, one after the other, as they share apt's private lists.
zlib=$(fetch zlib1g-dev)
libpng=$(fetch libpng-dev)
freetype=$(fetch libfreetype-dev)
harfbuzz=$(fetch libharfbuzz-dev)
sdl2=$(fetch libsdl2-dev)
sdl2_image=$(fetch libsdl2-image-dev)
sdl2_mixer=$(fetch libsdl2-mixer-dev)
sdl2_ttf=$(fetch libsdl2-ttf-dev)
box2d=$(fetch libbox2d-dev)
fmt=$(fetch libfmt-dev)
json=$(fetch nlohmann-json3-dev)

# SDL's configure checks take minutes on one core, so SDL builds beside the libraries that do not
# need it. The game draws through OpenGL ES alone, onto its own surfaces of full colour that it
# blits without blending (any other blit takes SDL's one general way), and reads no game pad,
# sensor, battery, locale or path of SDL's: the parts for the rest are left out.
build sdl2 "$sdl2" "" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
    -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF \
    -DSDL_SENSOR=OFF -DSDL_POWER=OFF -DSDL_LOCALE=OFF -DSDL_MISC=OFF -DSDL_FILESYSTEM=OFF \
    -DSDL_DISKAUDIO=OFF -DSDL_DUMMYAUDIO=OFF -DSDL_DUMMYVIDEO=OFF -DSDL_OFFSCREEN=OFF \
    "-DCMAKE_C_FLAGS=-DSDL_VIDEO_RENDER_SW=0 -DSDL_HAVE_YUV=0 -DSDL_HAVE_RLE=0 \
-DSDL_HAVE_BLIT_0=0 -DSDL_HAVE_BLIT_1=0 -DSDL_HAVE_BLIT_A=0 -DSDL_HAVE_BLIT_AUTO=0" &
sdl_build=$!

# FreeType decodes the colour emoji, which are PNG pictures, through libpng and zlib; HarfBuzz
# joins the letters that make one emoji into one picture. FreeType uses no HarfBuzz itself: it
# would only better the hinting, which the game turns off. Its modules and options are the game's
# own (scripts/web-libs/freetype/).
build_zlib "$zlib"

build libpng "$libpng" zlib -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_EXECUTABLES=OFF \
    -DPNG_TESTS=OFF -DPNG_HARDWARE_OPTIMIZATIONS=OFF "$for_size_c"

ft_config=$root/scripts/web-libs/freetype
build freetype "$freetype" "zlib libpng" \
    -DFT_REQUIRE_ZLIB=ON -DFT_REQUIRE_PNG=ON -DFT_DISABLE_BZIP2=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON "$for_size_c" \
    "-DCMAKE_C_FLAGS=-DFT_CONFIG_MODULES_H='\"$ft_config/ftmodule.h\"' \
-DFT_CONFIG_OPTIONS_H='\"$ft_config/ftoption.h\"'"

# Its checks link FreeType, which needs libpng and zlib beside it. It shapes through FreeType's
# fonts alone, one thread, with OpenType's tables: its own font functions, drawing, colour,
# variations, Apple's tables and the other extras are left out, and so are the names of its
# functions, which only its tracing prints and which would come as text with the code.
hb_flags="-DHB_LEAN -DHB_MINI -DHB_NO_MT -DHB_NO_OT_FONT '-D__PRETTY_FUNCTION__=\"\"'"
build harfbuzz "$harfbuzz" "zlib libpng freetype" -DHB_HAVE_FREETYPE=ON -DHB_BUILD_SUBSET=OFF \
    -DHB_BUILD_UTILS=OFF -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF -DHB_HAVE_GOBJECT=OFF \
    "-DCMAKE_CXX_FLAGS=$hb_flags" "$for_size_cxx" \
    "-DCMAKE_REQUIRED_LIBRARIES=$prefix/lib/libpng16.a;$prefix/lib/libz.a"

build box2d "$box2d" "" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF

build fmt "$fmt" "" -DFMT_DOC=OFF -DFMT_TEST=OFF "$for_size_cxx"

build nlohmann-json "$json" "" -DJSON_BuildTests=OFF

wait "$sdl_build" || {
    echo "SDL2 did not build for the web" >&2
    exit 1
}

# The game's pictures are PNG, but for one JPEG background, and its photographs are saved as
# JPEG: the other loaders would only add to the download.
build sdl2-image "$sdl2_image" sdl2 -DSDL2IMAGE_SAMPLES=OFF \
    -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
    -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
    -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF \
    -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF \
    -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF

build sdl2-mixer "$sdl2_mixer" sdl2 -DSDL2MIXER_SAMPLES=OFF \
    -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_CMD=OFF \
    -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF \
    -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_MP3=ON -DSDL2MIXER_MP3_DRMP3=ON \
    -DSDL2MIXER_MP3_MPG123=OFF -DSDL2MIXER_WAVE=ON

build sdl2-ttf "$sdl2_ttf" "sdl2 freetype harfbuzz" -DSDL2TTF_SAMPLES=OFF \
    -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON

# utfcpp is headers only, and its source package is not always published.
mkdir -p "$prefix/include"
cp -r /usr/include/utf8cpp "$prefix/include/"

echo "$prefix"
