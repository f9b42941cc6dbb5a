#!/bin/sh
# Plays the real program's first run with the mouse and the keyboard, on the display that it is
# given: the eight tutorial pages, the pet's name, a walk to the market, a bowl of cereal bought
# and fed. The saved files must then say so. Positions are those of the default 500 x 800 window.
set -u
. "$(dirname "$0")/real_game.sh"

quillop 2>"$home/game.log" &
pid=$!

window=$(xdotool search --sync --onlyvisible --name Quillop | head -n 1)
[ -n "$window" ] || fail "the window opens"
await_first_save
sleep 2

click() {
    kill -0 "$pid" || fail "it is still running before the click at $1,$2"
    xdotool mousemove --window "$window" "$1" "$2" click 1
    sleep "${3:-1}"
}

drag() {
    xdotool mousemove --window "$window" "$1" "$2" mousedown 1
    for step in 1 2 3 4 5 6 7 8 9 10; do
        xdotool mousemove --window "$window" $(($1 + ($3 - $1) * step / 10)) \
            $(($2 + ($4 - $2) * step / 10))
        sleep 0.05
    done
    xdotool mouseup 1
    sleep 2
}

# The tutorial's eight pages, then the naming alert, answered with Enter.
for page in 1 2 3 4 5 6 7 8; do click 250 750; done
xdotool key Return
sleep 1
xdotool type --delay 120 "Pip"
click 250 595 2
expect pet.json '"name":"Pip"' "the typed name is saved"
expect pet.json '"sawTutorial":true' "the tutorial is marked as seen"

# Two rooms to the right is the market; its basket opens the shop and Meals its first list.
click 460 395 2
click 460 395 2
click 60 736 2
click 140 300 2
click 407 293 2
expect pet.json '"coins":985' "a bowl of cereal costs 15 coins"
expect kitchen.json '"inventory":\[{' "the cereal is in the market's bar"

click 450 147 2
drag 415 695 250 510
expect kitchen.json '"inventory":\[\]' "the cereal is eaten"
expect pet.json '"currentExp":2' "eating earns experience"

kill -TERM "$pid"
wait "$pid" || fail "it ends cleanly"
pid=
