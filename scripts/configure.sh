#!/bin/sh
# Usage: configure.sh PRESET FOLDER COMPILER [WRAPPER...]. Configures the build folder of a preset
# when it has none yet, or when the presets or the compiler changed since it was configured: CMake
# reads a preset only when it configures, and it never looks at its compiler again afterwards.
# COMPILER prints its identity; WRAPPER (such as emcmake) runs cmake.
set -eu
cd "$(dirname "$0")/.."
preset=$1
folder=$2
compiler=$3
shift 3

presets=$(cat CMakePresets.json CMakeUserPresets.json 2>/dev/null | md5sum | cut -d' ' -f1)
identity=$(sh -c "$compiler" 2>&1 | md5sum | cut -d' ' -f1)
stamp=$folder/.configured

if [ -f "$folder/build.ninja" ] && [ -f "$stamp" ]; then
    [ "$(sed -n 1p "$stamp")" != "$presets" ] || [ "$(sed -n 2p "$stamp")" != "$identity" ] ||
        exit 0
fi

# Ninja does not know that its objects depend on the compiler, so a new compiler builds afresh.
if [ -f "$stamp" ] && [ "$(sed -n 2p "$stamp")" != "$identity" ]; then
    echo "The compiler changed since $folder was configured: building it afresh" >&2
    [ ! -f "$folder/build.ninja" ] || cmake --build "$folder" --target clean >/dev/null
fi
rm -f "$stamp"
"$@" cmake --preset "$preset" --fresh
printf '%s\n%s\n' "$presets" "$identity" >"$stamp"
