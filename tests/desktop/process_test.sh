#!/bin/sh
# Runs the real program, which is its argument, on the display that it is given.
set -u
game=$1
home=$(mktemp -d)
pid=
trap '[ -z "$pid" ] || kill -KILL "$pid" 2>/dev/null; rm -rf "$home"' EXIT

fail() {
    echo "FAILED: $1"
    cat "$home"/*.log
    exit 1
}

# With an empty PATH the game finds no programs, so it schedules nothing on the real desktop.
set -- env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR="$home" SDL_AUDIODRIVER=dummy \
    PATH="$home" "$game" --data-dir "$home/data"

env -u DISPLAY "$@" --version | grep -q Quillop || fail "--version needs no display"
env -u DISPLAY "$@" 2>"$home/blind.log" && fail "it cannot run without a display"
grep -q "no display" "$home/blind.log" || fail "it says that there is no display"

for signal in TERM INT; do
    rm -rf "$home/data"
    "$@" 2>"$home/game.log" &
    pid=$!
    until [ -f "$home/data/bedroom.json" ]; do
        kill -0 "$pid" || fail "it starts"
        sleep 0.05
    done

    "$@" 2>"$home/second.log" && fail "a second game on the folder is refused"
    grep -q "already running" "$home/second.log" || fail "the second game says why"

    kill -"$signal" "$pid"
    wait "$pid" || fail "SIG$signal ends it with status 0"
    pid=
done
