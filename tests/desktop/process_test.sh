#!/bin/sh
# Runs the real program, which is its argument, on the display that it is given.
set -u
. "$(dirname "$0")/real_game.sh"

(unset DISPLAY; quillop --version) | grep -q Quillop || fail "--version needs no display"
(unset DISPLAY; quillop) 2>"$home/blind.log" && fail "it cannot run without a display"
grep -q "no display" "$home/blind.log" || fail "it says that there is no display"

for signal in TERM INT; do
    rm -rf "$data"
    quillop 2>"$home/game.log" &
    pid=$!
    await_first_save

    (quillop) 2>"$home/second.log" && fail "a second game on the folder is refused"
    grep -q "already running" "$home/second.log" || fail "the second game says why"

    kill -"$signal" "$pid"
    wait "$pid" || fail "SIG$signal ends it with status 0"
    pid=
done
