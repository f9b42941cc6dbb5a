# Sourced by the tests that run the real program, which is their first argument. They get a home
# folder of their own, removed at the end together with a game left running in `pid`, `fail`,
# `expect`, and `quillop`, which runs the game on a data folder in that home.
game=$1
home=$(mktemp -d)
data="$home/data"
pid=
trap '[ -z "$pid" ] || kill -KILL "$pid" 2>/dev/null; rm -rf "$home"' EXIT

fail() {
    echo "FAILED: $1"
    cat "$home"/*.log 2>/dev/null
    exit 1
}

# With an empty PATH the game finds no programs, so it schedules nothing on the real desktop. The
# game takes the place of the shell that calls this, so that signals reach it: call it in the
# background or in a subshell.
quillop() {
    exec env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR="$home" XDG_CACHE_HOME="$home" \
        SDL_AUDIODRIVER=dummy \
        PATH="$home" "$game" --data-dir "$data" "$@"
}

# Waits up to ten seconds for the saved file $1 to hold the pattern $2, else fails saying $3.
expect() {
    for try in $(seq 100); do
        tr -d ' \n' <"$data/$1" | grep -q "$2" && return
        sleep 0.1
    done
    fail "$3"
}

# Waits until the game has written its first save, failing if it ends first.
await_first_save() {
    until [ -f "$data/bedroom.json" ]; do
        kill -0 "$pid" || fail "it starts"
        sleep 0.05
    done
}
